/*
 * Turns a villager's record into the three numbers a bar gauge needs: the favour and the
 * thresholds where its level begins and ends. The public constructor works them out once through
 * spanOf and delegates to the private one, which hands them to the base together with the frame
 * and bar shapes. Levels serve as indexes into the NpcLevel table.
 */
#include "ui/npc/NpcXpPanel.h"

#include <algorithm>
#include <vector>

#include "conf/NpcLevel.h"
#include "conf/TextManager.h"
#include "data/block/Npc.h"
#include "log/object/NpcLog.h"
#include "toolkit/helper/ShapeHelper.h"

namespace orvo {

namespace {

constexpr int kLevelWithoutRecord = 1;

// A level's gauge runs up to the level's own threshold from the one of the level below; level 0 has
// none below and starts at 0.
std::int64_t thresholdOf(int level) {
    const std::vector<NpcLevel>& levels = NpcLevel::npcLevels();
    if (level < 0 || levels.empty()) return 0;
    // A level past the table takes the last entry: with 5 entries, level 5 starts and ends at
    // entry 4, which makes an empty span.
    return levels[std::min<std::size_t>(static_cast<std::size_t>(level), levels.size() - 1)].favor();
}

std::shared_ptr<platform::DisplayObject> makeFrame() {
    return ShapeHelper::makeRoundRect(NpcXpPanel::WIDTH, NpcXpPanel::HEIGHT, NpcXpPanel::HEIGHT / 2.0,
                                      NpcXpPanel::FRAME_COLOR);
}

std::shared_ptr<platform::DisplayObject> makeBar() {
    // The inset counts at top and bottom: 38 - 2 * 4 leaves a height of 30, hence round ends of
    // radius 15.
    const double height = NpcXpPanel::HEIGHT - 2 * NpcXpPanel::BAR_INSET;
    return ShapeHelper::makeRoundRect(NpcXpPanel::WIDTH - 2 * NpcXpPanel::BAR_INSET, height, height / 2,
                                      NpcXpPanel::BAR_COLOR);
}

}  // namespace

NpcXpPanel::NpcXpPanel(const NpcLog* npcLog) : NpcXpPanel(spanOf(npcLog)) {}

NpcXpPanel::NpcXpPanel(const Span& span)
    : BarGageBody(WIDTH, HEIGHT, makeFrame(), TextManager::FORMAT_BITMAP_FONT_NATIVE_WHITE(), makeBar(), span.value, span.min,
                  span.max) {
    barHolder()->setPosition(BAR_INSET, BAR_INSET);
}

NpcXpPanel::Span NpcXpPanel::spanOf(const NpcLog* npcLog) {
    const std::int64_t favour = npcLog ? npcLog->favor() : 0;
    const NpcLevel* found = npcLog ? Npc::findLv(static_cast<int>(favour)) : nullptr;
    const int level = found ? found->lv() : kLevelWithoutRecord;
    return {favour, level > 0 ? thresholdOf(level - 1) : 0, thresholdOf(level)};
}

}  // namespace orvo
