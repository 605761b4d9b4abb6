#pragma once

namespace orvo {

// What a goal counts, by its logType code.
struct LogType {
    // Goods gathered: harvested from fields, trees and animals or collected from factories and co-ops.
    static constexpr unsigned GAIN = 1;
    // Blocks placed.
    static constexpr unsigned BLOCK = 2;
    // Goods sold to shop guests and in truck deliveries.
    static constexpr unsigned SALE = 3;
    // Whether the player has a record of the target map preset.
    static constexpr unsigned OPEN_PRESET = 7;
    static constexpr unsigned FRIEND_COUNT = 11;
    static constexpr unsigned SHOP_ORDER = 103;
    static constexpr unsigned GARAGE_ORDER = 104;
    // Train-station boards completed.
    static constexpr unsigned STATION_ORDER = 106;
    // The player's level (achievement steps only).
    static constexpr unsigned LEVEL_UP = 107;
};

}  // namespace orvo
