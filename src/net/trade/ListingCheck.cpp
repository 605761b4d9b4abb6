/*
 * Decides whether a stored stall listing may be used and builds a SellingLog only from a record
 * that passes. read() asks problem(), which checks the key, then the record's shape, its goods and
 * its numbers; later checks lean on earlier ones, so their order matters. The price bound comes
 * from the game's own goods data, not from the record.
 */
#include "net/trade/ListingCheck.h"

#include "data/DataManager.h"
#include "data/item/Coupon.h"
#include "data/item/Fruit.h"
#include "data/item/Product.h"
#include "net/DatabaseKey.h"
#include "platform/core/Log.h"

namespace orvo {
namespace {

// contains() goes first because operator[] on a const object with a missing key is undefined. A
// number written as 3.0 is a float and does not pass.
bool isIntegerMember(const nlohmann::json& record, const char* member) {
    return record.contains(member) && record[member].is_number_integer();
}

}  // namespace

bool ListingCheck::isTradeGoods(const std::string& itemKey) {
    const DataPtr data = DataManager::current().getDataByKey(itemKey);
    return std::dynamic_pointer_cast<Product>(data) || std::dynamic_pointer_cast<Fruit>(data) ||
           std::dynamic_pointer_cast<Coupon>(data);
}

std::int64_t ListingCheck::maxCoin(const std::string& itemKey, std::int64_t qty) {
    const auto goods = std::dynamic_pointer_cast<Item>(DataManager::current().getDataByKey(itemKey));
    // Unknown goods or a negative worth allow no price above 0.
    if (!goods || goods->coin() < 0) return 0;
    const std::int64_t units = qty == 0 ? MAX_QTY : qty;
    // Goods worth 5 with a quantity of 3 allow 4 x 5 x 3 = 60; with a quantity of 0 they allow 4 x
    // 5 x 10 = 200.
    return MAX_PRICE_RATIO * static_cast<std::int64_t>(goods->coin()) * units;
}

std::string ListingCheck::problem(const std::string& listingKey, const nlohmann::json& record) {
    if (!DatabaseKey::isValid(listingKey)) return DatabaseKey::problem(listingKey);
    if (!record.is_object()) return "the listing is no object";
    if (!record.contains("itemKey") || !record["itemKey"].is_string()) return "the listing names no goods";
    const std::string itemKey = record["itemKey"].get<std::string>();
    if (!isTradeGoods(itemKey)) return "the listing offers no goods a stall can sell";
    if (!isIntegerMember(record, "qty") || !isIntegerMember(record, "coin") || !isIntegerMember(record, "startTime")) {
        return "the listing's quantity, price or start time is no integer";
    }
    const std::int64_t qty = record["qty"].get<std::int64_t>();
    // Checked before maxCoin(), which multiplies by the quantity and does not limit it itself.
    if (!isTradeQty(qty)) return "the listing's quantity lies outside 0 to 10";
    const std::int64_t coin = record["coin"].get<std::int64_t>();
    if (coin < 0 || coin > maxCoin(itemKey, qty)) return "the listing's price lies outside what its goods allow";
    // The buyer may be missing, but when present it has to be text.
    if (record.contains("buyer") && !record["buyer"].is_string()) return "the listing's buyer is no text";
    return {};
}

SellingLogPtr ListingCheck::read(const std::string& listingKey, const std::string& owner, const nlohmann::json& record) {
    if (const std::string why = problem(listingKey, record); !why.empty()) {
        platform::logWarning("listing " + DatabaseKey::printable(listingKey) + " of " + DatabaseKey::printable(owner) +
                             " is left out: " + why);
        return nullptr;
    }
    return SellingLog::fromRecord(listingKey, owner, record);
}

}  // namespace orvo
