/*
 * Fills the row from the roster's directory and turns a tap into a scroll followed by the
 * villager's window. Without a signed-in player the row stays empty.
 */
#include "ui/npc/NpcListWindow.h"

#include "app/SuperManager.h"
#include "log/Me.h"
#include "log/object/NpcLog.h"
#include "manager/WindowManager.h"
#include "toolkit/ui/GridScroller.h"
#include "ui/npc/NpcListSymbol.h"
#include "ui/npc/NpcRoster.h"

namespace orvo {

NpcListWindow::NpcListWindow(int pw, int ph) : NpcCardsWindow(pw, ph, SIDE_MARGIN, true) {}

void NpcListWindow::addCards() {
    Me* me = SuperManager::me();
    if (!me) return;
    for (const auto& log : NpcRoster::directory(*me)) addCard(NpcListSymbol::make(assetHelper(), log));
}

void NpcListWindow::onCardTapped(NpcCard& card) {
    Me* me = SuperManager::me();
    scroller()->goTo(card);
    // The card's record dates from the list's start, so its key is looked up again; if it is gone,
    // the list only scrolls.
    if (!me || !me->npcLogger().findAs<NpcLog>(card.npcKey())) return;
    SuperManager::windowManager().openNpcWindow(card.npcLog());
}

}  // namespace orvo
