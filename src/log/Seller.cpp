/*
 * Converts a market stall between its JSON record and a list of slots, where each slot has a phase
 * and a goods record under keys built from its number. A phase or slot of the wrong form is logged
 * and replaced by a locked phase or by no goods, so the other slots are still read. The
 * constructor and reset both hand their slots to setSellings, which numbers them from 1, and
 * toJSON builds its keys from those numbers.
 */
#include "log/Seller.h"

#include <utility>

#include "log/LogJson.h"
#include "platform/core/Log.h"

namespace orvo {
namespace {

bool isPhase(std::int64_t phase) { return phase >= Selling::LOCKED_PHASE && phase <= Selling::SOLD_PHASE; }

// The phase under the slot's phase key; a missing one is a locked slot, a value that is no phase is
// logged and read as locked too.
int readPhase(const nlohmann::json& json, int idx) {
    const std::string key = Seller::phaseKey(idx);
    if (!LogJson::has(json, key.c_str())) return Selling::LOCKED_PHASE;
    const nlohmann::json& value = json.at(key);
    // The range is tested on the 64-bit value, before the cast to int that could cut 4294967296
    // down to 0. A number with a fraction part, even 1.0, is no integer here and reads as locked.
    if (!value.is_number_integer() || !isPhase(value.get<std::int64_t>())) {
        platform::logWarning("market seller: \"" + key + "\" holds " + value.dump(-1, ' ', true) +
                             ", which is no slot phase; the slot reads as locked");
        return Selling::LOCKED_PHASE;
    }
    return static_cast<int>(value.get<std::int64_t>());
}

const nlohmann::json& readSlot(const nlohmann::json& json, int idx) {
    // The function returns a reference, so the null value must outlive the call. The other result
    // points into json, which the caller must keep alive while using it.
    static const nlohmann::json none;
    const std::string key = Seller::slotKey(idx);
    if (!LogJson::has(json, key.c_str())) return none;
    const nlohmann::json& value = json.at(key);
    if (!value.is_object() && !value.is_null()) {
        platform::logWarning("market seller: \"" + key + "\" is no slot record; the slot reads as empty of goods");
        return none;
    }
    return value;
}

}  // namespace

Seller::Seller(std::string playerID, std::vector<SellingPtr> sellings, std::int64_t startTime, std::string objectId)
    : ParseLog(std::move(objectId)), playerID_(std::move(playerID)), startTime_(startTime) {
    setSellings(std::move(sellings));
}

std::shared_ptr<Seller> Seller::makeFirst(std::string playerID, int defaultOpenSlotNum, int maxSlotNum) {
    std::vector<SellingPtr> sellings;
    for (int idx = 1; idx <= maxSlotNum; ++idx) {
        // With 2 open slots of 5, slots 1 and 2 start empty and slots 3 to 5 locked.
        const int phase = idx <= defaultOpenSlotNum ? Selling::EMPTY_PHASE : Selling::LOCKED_PHASE;
        sellings.push_back(std::make_shared<Selling>(nullptr, nullptr, 0, phase));
    }
    return std::make_shared<Seller>(std::move(playerID), std::move(sellings), 0);
}

std::shared_ptr<Seller> Seller::create(const nlohmann::json& json) {
    // The ids go in through the constructor because reset does not read them; the slot list starts
    // empty because reset fills it.
    auto seller = std::make_shared<Seller>(LogJson::readText(json, "playerID"), std::vector<SellingPtr>{},
                                           LogJson::readInteger(json, "startTime"), LogJson::readText(json, "objectId"));
    seller->reset(json);
    return seller;
}

void Seller::reset(const nlohmann::json& json) {
    if (!json.is_object()) platform::logWarning("market seller: the record is no object; every slot reads as locked");
    std::vector<SellingPtr> sellings;
    // A missing slot is passed on as locked and without goods, not skipped here, because
    // setSellings numbers the slots by position.
    for (int idx = 1; idx <= MAX_SLOT_NUM; ++idx)
        sellings.push_back(Selling::create(readSlot(json, idx), readPhase(json, idx), idx));
    setSellings(std::move(sellings));
    startTime_ = LogJson::readInteger(json, "startTime");
}

void Seller::setSellings(std::vector<SellingPtr> sellings) {
    sellings_.clear();
    for (auto& selling : sellings) {
        if (!selling) continue;
        sellings_.push_back(std::move(selling));
        // Numbering after the push counts only the slots kept: A, null, B gives A number 1 and B
        // number 2. The number is written into the shared object itself, so other holders of it
        // see the change.
        sellings_.back()->setIdx(static_cast<int>(sellings_.size()));
    }
}

// Searches in slot order, so the lowest slot on sale wins; null means that none is.
SellingPtr Seller::findAvaSelling() const {
    for (const auto& selling : sellings_) {
        if (selling->isSelling()) return selling;
    }
    return nullptr;
}

nlohmann::json Seller::toJSON() const {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& selling : sellings_) {
        json[phaseKey(selling->idx())] = selling->phase();
        json[slotKey(selling->idx())] = selling->toJSON();
    }
    // An unset player id is written as empty text, so the key is present either way.
    json["playerID"] = playerID_.value_or("");
    json["startTime"] = startTime_;
    return json;
}

}  // namespace orvo
