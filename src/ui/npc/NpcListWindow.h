#pragma once

#include "ui/npc/NpcCardsWindow.h"

namespace orvo {

// The directory of the farm's villagers, by their seq: a tap on a card brings it to the middle and
// opens that villager's order window over the list.
class NpcListWindow : public NpcCardsWindow {
public:
    static constexpr int SIDE_MARGIN = 40;

    NpcListWindow(int pw, int ph);

protected:
    void addCards() override;
    void onCardTapped(NpcCard& card) override;
};

}  // namespace orvo
