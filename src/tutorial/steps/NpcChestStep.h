#pragma once

#include <memory>
#include <string>

#include "tutorial/TFunc.h"

namespace orvo {

// A chest a villager leaves on the ground: placed near the villager, pointed at, and opened by the
// player's tap, which gives its gains and takes it away (the map's own tap handling). The chest has
// no record, so it never comes back after a restart. The step completes a moment after the tap.
class NpcChestStep : public TFunc {
public:
    NpcChestStep(std::string npcKey, std::string chestKey, GridPoint besideNpc, double openedDelay)
        : npcKey_(std::move(npcKey)), chestKey_(std::move(chestKey)), besideNpc_(besideNpc), openedDelay_(openedDelay) {}

    // Places the chest and waits for its tap; without the villager or the chest it completes.
    void afterShowWords() override;

protected:
    std::shared_ptr<BlockView> npcView() const;
    // The chest's view on the map beside the villager; null without either.
    std::shared_ptr<BlockView> placeChest();
    void waitForChestTap(const std::shared_ptr<BlockView>& chest);

private:
    std::string npcKey_;
    std::string chestKey_;
    GridPoint besideNpc_;
    double openedDelay_;
};

}  // namespace orvo
