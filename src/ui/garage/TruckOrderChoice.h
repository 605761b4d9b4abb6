#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/IDataQty.h"
#include "log/object/TruckGuestLog.h"

namespace orvo {

class GarageLog;
class KeyLogger;
class Me;

// The orders chosen in a garage's order window, in the order of choosing, and the goods they set
// aside: while a choice stands, the chosen orders' costs are held in the player's keepItemLogger,
// so every cost check and every owned count treats those goods as used. The truck's capacity and
// trip time are read from the garage's present truck at each question, so a truck bought meanwhile
// counts from the next choice on. Ending the choice frees the goods.
class TruckOrderChoice {
public:
    enum class Refusal { None, TruckFull, ItemsShort, CropRunsOut };

    static constexpr const char* TRUCK_FULL_TEXT = "더 많은 곳으로 배달하기 위해선 더 나은 배달차를 구매해야 합니다.";
    static constexpr const char* ITEMS_SHORT_TEXT = "아이템이 부족해 더 배달할 수 없습니다.";
    static constexpr const char* CROP_RUNS_OUT_TEXT =
        "재료중에 사용하면 더 이상 생산할 수 없는 곡식이 있습니다. 곡식을 심어 늘린 후 만들어주세요.";

    // The player and the garage record outlive the choice.
    TruckOrderChoice(Me& me, std::shared_ptr<GarageLog> garageLog);
    ~TruckOrderChoice();
    TruckOrderChoice(const TruckOrderChoice&) = delete;
    TruckOrderChoice& operator=(const TruckOrderChoice&) = delete;

    // The customer records whose order can be taken at `now`: the latest start first, then the
    // highest display order. Every one is listed, whatever the truck takes.
    static std::vector<TruckGuestLogPtr> availableOrders(const KeyLogger& truckGuestLogger, std::int64_t now);
    // The alert text of a refusal; empty for None.
    static const char* textOf(Refusal refusal);

    // The first failing test refuses, in this order: the truck is full, the goods are short (those
    // already set aside count as used), a field crop would run out. A refusal changes nothing.
    Refusal choose(const TruckGuestLogPtr& order);
    // Nothing for an order that is not chosen.
    void unchoose(const TruckGuestLogPtr& order);
    bool isChosen(const TruckGuestLogPtr& order) const;

    const std::vector<TruckGuestLogPtr>& chosen() const { return chosen_; }
    // The chosen orders' costs, concatenated in the order of choosing.
    const DataQtyList& chosenCosts() const { return chosenCosts_; }
    // One entry per key, summed over the chosen orders' gains; experience and coin always, 0 when
    // nothing is chosen.
    DataQtyList gains() const;
    // The present truck's guestNum (0 without a truck).
    int capacity() const;
    // The present truck's duration for each chosen order.
    std::int64_t tripTime() const;

    // Forgets every chosen order and frees their goods.
    void clear();

private:
    void rebuildCosts();
    void reserve();

    Me& me_;
    std::shared_ptr<GarageLog> garageLog_;
    std::vector<TruckGuestLogPtr> chosen_;
    DataQtyList chosenCosts_;
};

}  // namespace orvo
