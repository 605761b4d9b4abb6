#pragma once

#include <cstdint>

#include "ui/gage/BarGageBody.h"

namespace orvo {

class NpcLog;

// A villager's favour gauge: a yellow bar in a dark pill from the threshold of the villager's
// friendship level to the next one, labelled with the favour gained within the level. It keeps the
// thresholds it was made with: favour beyond the level fills the bar and runs the label on.
class NpcXpPanel : public BarGageBody {
public:
    static constexpr std::int32_t WIDTH = 128;
    static constexpr std::int32_t HEIGHT = 38;
    static constexpr std::uint32_t FRAME_COLOR = 0x111111;
    static constexpr std::uint32_t BAR_COLOR = 0xFFE400;
    static constexpr double BAR_INSET = 4;

    // Without a record: level 1 and no favour.
    explicit NpcXpPanel(const NpcLog* npcLog);

    // Moves bar and label to that favour.
    void update(std::int64_t value) { updateValue(value); }

private:
    // The favour and the thresholds of its level.
    struct Span {
        std::int64_t value, min, max;
    };
    static Span spanOf(const NpcLog* npcLog);
    explicit NpcXpPanel(const Span& span);
};

}  // namespace orvo
