/*
 * Turns a co-op record's seat selection into villager cards and places cells of possibly different
 * widths in a centred row.
 */
#include "ui/coop/CoopRowLayout.h"

#include "data/DataManager.h"
#include "data/block/Npc.h"
#include "log/object/CoopLog.h"
#include "platform/core/Log.h"
#include "ui/coop/CoopNpcSelectSymbol.h"

namespace orvo {

std::vector<std::shared_ptr<GridSymbol>> CoopRowLayout::helperCards(const CoopLog& coopLog) {
    std::vector<std::shared_ptr<GridSymbol>> cards;
    for (const auto& [seat, npcKey] : coopLog.npcSelection().items()) {
        // A seat whose value is not a string is passed over without a warning.
        if (!npcKey.is_string()) continue;
        auto npc = DataManager::current().getDataByKeyAs<Npc>(npcKey.get<std::string>());
        if (!npc) {
            platform::logWarning("co-op " + coopLog.key() + ": the villager " + npcKey.get<std::string>() + " of " +
                                 seat + " has no definition; no card shows it");
            continue;
        }
        cards.push_back(CoopNpcSelectSymbol::make(npc));
    }
    return cards;
}

void CoopRowLayout::addCentredRow(platform::DisplayObjectContainer& parent,
                                  const std::vector<std::shared_ptr<GridSymbol>>& cells, double centreX, double y,
                                  double gap) {
    double width = 0;
    for (const auto& cell : cells) width += cell->pw();
    // The size is unsigned, so an empty row must not reach the subtraction, which would wrap
    // round.
    if (!cells.empty()) width += gap * double(cells.size() - 1);
    // Three cells 140 wide with a gap of 10 take 440. Centred on 400, their left edges fall at
    // 180, 330 and 480.
    double x = centreX - width / 2;
    for (const auto& cell : cells) {
        cell->setPosition(x, y);
        parent.addChild(cell);
        x += cell->pw() + gap;
    }
}

}  // namespace orvo
