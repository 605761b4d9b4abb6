/*
 * Fills the card window with one card for each co-op helper and hands the villager of a tapped
 * card to the callback given at construction. Without a player no cards are added.
 */
#include "ui/npc/NpcSelectWindow.h"

#include "app/SuperManager.h"
#include "log/Me.h"
#include "ui/npc/NpcRoster.h"
#include "ui/npc/NpcSelectSymbol.h"

namespace orvo {

NpcSelectWindow::NpcSelectWindow(int pw, int ph, SelectFunc selectFunc, std::shared_ptr<Coop> coop)
    : NpcCardsWindow(pw, ph, 0, false), selectFunc_(std::move(selectFunc)), coop_(std::move(coop)) {}

void NpcSelectWindow::addCards() {
    Me* me = SuperManager::me();
    if (!me) return;
    for (const auto& log : NpcRoster::coopHelpers(*me)) addCard(NpcSelectSymbol::make(assetHelper(), log, coop_));
}

void NpcSelectWindow::onCardTapped(NpcCard& card) {
    // With an empty callback, or a card that has no villager, the tap does nothing.
    if (selectFunc_ && card.npc()) selectFunc_(card.npc());
}

}  // namespace orvo
