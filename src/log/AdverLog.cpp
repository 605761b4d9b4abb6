/*
 * Builds adverts from stored records and gives back their saved form. A record goes through
 * fromRecord, which reads its members leniently, then create, which filters the selling entries,
 * then the constructor. The constructor and both setters pass the texts through PlayerText::plain,
 * so name_ and intro_ hold nothing that skipped it.
 */
#include "log/AdverLog.h"

#include <utility>

#include "data/DataQty.h"
#include "log/LogJson.h"
#include "net/DatabaseKey.h"
#include "net/trade/ListingCheck.h"
#include "helper/PlayerText.h"
#include "platform/core/Log.h"

namespace orvo {
namespace {

DataQtyList readSellings(const std::string& owner, const nlohmann::json& sellings) {
    DataQtyList entries;
    if (!sellings.is_object()) return entries;
    for (const auto& [listingKey, entry] : sellings.items()) {
        // The order of the checks matters: presence and kind are tested before get, which throws
        // on a wrong kind. The quantity is range-checked in 64 bits, so a huge number is refused
        // here instead of being narrowed by the get<int> below.
        const bool usable = DatabaseKey::isValid(listingKey) && entry.is_object() && entry.contains("k") &&
                            entry["k"].is_string() && ListingCheck::isTradeGoods(entry["k"].get<std::string>()) &&
                            entry.contains("q") && entry["q"].is_number_integer() &&
                            ListingCheck::isTradeQty(entry["q"].get<std::int64_t>());
        if (!usable) {
            platform::logWarning("advert of " + DatabaseKey::printable(owner) + ": a selling entry is no goods; left out");
            continue;
        }
        entries.push_back(DataQty::make(entry["k"].get<std::string>(), entry["q"].get<int>()));
    }
    return entries;
}

}  // namespace

AdverLog::AdverLog(std::string key, std::int64_t endTime, DataQtyList sellings, std::string name, std::string intro)
    : Log(std::move(key)),
      sellings_(std::move(sellings)),
      name_(PlayerText::plain(name)),
      intro_(PlayerText::plain(intro)),
      endTime_(endTime) {}

std::shared_ptr<AdverLog> AdverLog::create(std::string key, std::int64_t endTime, const nlohmann::json& sellings,
                                           std::string name, std::string intro) {
    // Must run before key is moved into the new advert, because the warnings name the owner.
    DataQtyList entries = readSellings(key, sellings);
    return std::make_shared<AdverLog>(std::move(key), endTime, std::move(entries), std::move(name), std::move(intro));
}

std::shared_ptr<AdverLog> AdverLog::fromRecord(std::string key, const nlohmann::json& record) {
    // A missing member becomes null, which readSellings turns into an empty list, so the advert is
    // still made.
    const nlohmann::json sellings = record.is_object() && record.contains("sellings") ? record["sellings"] : nullptr;
    return create(std::move(key), LogJson::readInteger(record, "endTime"), sellings,
                  LogJson::readText(record, "name"), LogJson::readText(record, "intro"));
}

void AdverLog::setName(std::string name) { name_ = PlayerText::plain(name); }

void AdverLog::setIntro(std::string intro) { intro_ = PlayerText::plain(intro); }

nlohmann::json AdverLog::toJSON() const {
    return nlohmann::json{{"name", name_}, {"intro", intro_}, {"endTime", endTime_}};
}

}  // namespace orvo
