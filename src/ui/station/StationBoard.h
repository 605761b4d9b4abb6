#pragma once

#include <cstdint>
#include <memory>

#include "data/IDataQty.h"

namespace orvo {

class GameConfig;
class LocalNotificationManager;
class Me;
class StationLog;
class StationOrder;

// The rules of the train station's board of six orders: filling an order with its goods or with
// diamonds, the completion bonus with its reminders, and the developer's skip of the running
// phase. Each change of the record is journalled in the same step as the payment or reward that
// goes with it.
class StationBoard {
public:
    // What an order costs without its goods.
    static constexpr int DIA_PER_ORDER = 10;
    static constexpr std::int32_t LEAVE_WARNING_SECONDS = 1800;

    StationBoard() = delete;

    // An order saved without the good it asks for cannot be filled: its pay would come for nothing.
    static bool canBeFilled(const StationOrder& order);
    // Whether the goods the player can use cover the order (goods set aside count as used).
    static bool hasGoods(const Me& me, const StationOrder& order);
    // The single cost offered in the cost dialog for an order whose goods are missing.
    static DataQtyList diamondCost();

    // Fills the order with the cost (its goods, or what the cost dialog charged): the order is
    // complete, its experience and coins are given and the cost taken, both shown on the HUD, and
    // the record is journalled. An order already complete, or one that cannot be filled, takes
    // nothing, and false is answered.
    static bool fill(Me& me, const std::shared_ptr<StationLog>& stationLog, StationOrder& order,
                     const IDataQtyPtr& cost);
    // All six orders filled, those that cannot be filled left out (but not all of them).
    static bool isComplete(const StationLog& stationLog);

    // The completed board: the count of boards grows, the running phase ends now and the next
    // cycle's orders and bonus are made (with the settings' duration and delay), the lifetime count
    // grows, and the bonus of the finished board is given without showing it on the HUD (the reward
    // dialog does), all journalled together; then the reminders of the train's return (31), its
    // departure warning (33) and its departure (32) are scheduled from now. Answers the bonus given.
    static DataQtyList complete(Me& me, const std::shared_ptr<StationLog>& stationLog, const GameConfig& config,
                                LocalNotificationManager& reminders);

    // The developer's skip: new orders, the running phase ends now with the settings' delay ahead,
    // and the record is journalled. Nothing is paid.
    static void skipRunning(Me& me, const std::shared_ptr<StationLog>& stationLog, const GameConfig& config);
};

}  // namespace orvo
