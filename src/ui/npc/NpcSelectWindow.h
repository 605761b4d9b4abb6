#pragma once

#include <functional>
#include <memory>

#include "ui/npc/NpcCardsWindow.h"

namespace orvo {

class Coop;
class Npc;

// The picker with which a co-op building chooses a helper: the farm's villagers aged 15 or younger
// in the records' order, each with its stars for the building. A tap hands the villager to the
// caller; the picker stays open until the caller closes it or the player does.
class NpcSelectWindow : public NpcCardsWindow {
public:
    using SelectFunc = std::function<void(const std::shared_ptr<Npc>&)>;

    NpcSelectWindow(int pw, int ph, SelectFunc selectFunc, std::shared_ptr<Coop> coop);

    const std::shared_ptr<Coop>& coop() const { return coop_; }

protected:
    void addCards() override;
    void onCardTapped(NpcCard& card) override;

private:
    SelectFunc selectFunc_;
    std::shared_ptr<Coop> coop_;
};

}  // namespace orvo
