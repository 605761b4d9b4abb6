/*
 * Adds the directory's own lines to the shared card and keeps its countdown current. The texts are
 * made once in addDetails, while the card is registered with the ticker on each arrival and taken
 * off on each departure. Only the countdown changes on a tick.
 */
#include "ui/npc/NpcListSymbol.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "conf/NpcLevel.h"
#include "data/block/Npc.h"
#include "helper/TimeStringHelper.h"
#include "log/object/NpcLog.h"
#include "platform/display/Image.h"

namespace orvo {

namespace {
constexpr double kTextX = 40;
constexpr double kNickY = 310;
constexpr double kHobbyY = 350;
constexpr double kTitleY = 380;
constexpr double kWheelX = 60, kWheelY = 450;
constexpr double kLuckyX = 120;
// 295 less 40 on either side leaves 215.
constexpr double kLineWidth = NpcCard::WIDTH - 2 * kTextX;
}  // namespace

std::shared_ptr<NpcListSymbol> NpcListSymbol::make(const TextureAssetHelper* assetHelper,
                                                   std::shared_ptr<NpcLog> npcLog) {
    return std::make_shared<NpcListSymbol>(assetHelper, std::move(npcLog));
}

NpcListSymbol::NpcListSymbol(const TextureAssetHelper* assetHelper, std::shared_ptr<NpcLog> npcLog)
    : NpcCard(assetHelper, std::move(npcLog)) {}

void NpcListSymbol::addDetails() {
    const auto villager = npc();
    addLine(kTextX, kNickY, kLineWidth, NICK_LABEL + (villager ? villager->nick() : std::string()), false);
    addLine(kTextX, kHobbyY, kLineWidth, HOBBY_LABEL + (villager ? villager->hobby() : std::string()), false);
    // A card without a record is looked up with favour 0, and a favour without a level leaves the
    // title blank.
    const NpcLevel* level = Npc::findLv(static_cast<int>(npcLog() ? npcLog()->favor() : 0));
    titleTF_ = addLine(0, kTitleY, WIDTH, level ? level->title() : std::string(), true);
    if (auto texture = picture(WHEEL_ICON)) {
        auto icon = std::make_shared<platform::Image>(texture);
        icon->setPosition(kWheelX, kWheelY);
        addChild(icon);
    }
    // Left empty here; tick writes the time.
    luckyTF_ = addLine(kLuckyX, kWheelY, WIDTH - kLuckyX, "", false);
}

void NpcListSymbol::addedToStage() {
    // The base call makes luckyTF_ on the first arrival, so it goes before the ticker can call
    // tick.
    NpcCard::addedToStage();
    // shared_from_this needs a card already owned by a shared_ptr, as make provides.
    SuperManager::ticker().add(std::static_pointer_cast<NpcListSymbol>(shared_from_this()));
}

void NpcListSymbol::tick() {
    if (!luckyTF_ || !npcLog()) return;
    const std::int64_t left = npcLog()->calcLuckyLeftTime(SuperManager::ticker().currentTime());
    // At 0 or below the line is emptied, so no negative time shows.
    luckyTF_->setText(left > 0 ? TimeStringHelper::makeKorDurationStr(static_cast<int>(left)) : "");
}

void NpcListSymbol::removedFromStage() {
    SuperManager::ticker().remove(this);
    NpcCard::removedFromStage();
}

}  // namespace orvo
