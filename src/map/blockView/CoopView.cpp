/*
 * Fills the seats of a building's armature by showing slots and posing a head nested inside each
 * seat's own child armature. added() blanks the seats once the base has run, and tick() then shows
 * those named in the log's selection. tick() never hides a seat.
 */
#include "map/blockView/CoopView.h"

#include "data/block/Coop.h"
#include "log/object/CoopLog.h"
#include "platform/skeleton/Armature.h"

namespace orvo {

std::shared_ptr<Coop> CoopView::coop() const { return std::dynamic_pointer_cast<Coop>(block()); }

void CoopView::added() {
    AnimatableArmatureBodyBlockView::added();
    hideAllSlot();
}

bool CoopView::isSeat(const std::string& slotName) {
    return slotName.find("npc") != std::string::npos || slotName.find("pet") != std::string::npos;
}

// Takes the part between the first two underscores, or all after the first if there is no second:
// "8_19_2" has them at 1 and 4 and gives "19". A key without an underscore gives "".
std::string CoopView::villagerId(const std::string& npcKey) {
    const std::size_t first = npcKey.find('_');
    if (first == std::string::npos) return "";
    const std::size_t second = npcKey.find('_', first + 1);
    return npcKey.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

void CoopView::hideAllSlot() {
    if (!armature()) return;
    for (const auto& slot : armature()->slots()) {
        if (isSeat(slot->name())) slot->setVisible(false);
    }
}

void CoopView::tick() {
    if (isDisposed() || !coopLog_ || coopLog_->isReady() || !armature()) return;
    for (const auto& [slotName, npcKey] : coopLog_->npcSelection().items()) {
        // The selection holds JSON values; one that is not a string is skipped, as get() would
        // throw on it.
        if (npcKey.is_string()) seat(slotName, npcKey.get<std::string>());
    }
}

void CoopView::seat(const std::string& slotName, const std::string& npcKey) {
    platform::Slot* slot = armature()->getSlot(slotName);
    if (!slot) return;
    slot->setVisible(true);
    const auto worker = slot->childArmature();
    platform::Slot* head = worker ? worker->getSlot(HEAD_SLOT) : nullptr;
    const auto face = head ? head->childArmature() : nullptr;
    if (face) face->animation().gotoAndStop(villagerId(npcKey), 0);
}

}  // namespace orvo
