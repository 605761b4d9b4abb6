/*
 * Draws the liking stars on a villager card. NpcRoster rates the villager against the building
 * once, when the details are added; two unlit stars are laid down first and the lit ones then go
 * over them from the left.
 */
#include "ui/npc/NpcSelectSymbol.h"

#include "data/block/Npc.h"
#include "platform/display/Image.h"
#include "ui/npc/NpcRoster.h"

namespace orvo {

namespace {
constexpr double kStarXs[] = {60, 150};
constexpr double kStarY = 300;
}  // namespace

std::shared_ptr<NpcSelectSymbol> NpcSelectSymbol::make(const TextureAssetHelper* assetHelper,
                                                       std::shared_ptr<NpcLog> npcLog, std::shared_ptr<Coop> coop) {
    return std::make_shared<NpcSelectSymbol>(assetHelper, std::move(npcLog), std::move(coop));
}

NpcSelectSymbol::NpcSelectSymbol(const TextureAssetHelper* assetHelper, std::shared_ptr<NpcLog> npcLog,
                                 std::shared_ptr<Coop> coop)
    : NpcCard(assetHelper, std::move(npcLog)), coop_(std::move(coop)) {}

void NpcSelectSymbol::addDetails() {
    const auto villager = npc();
    // Without a villager or a building there is nothing to rate, and both stars stay unlit.
    litStars_ = villager && coop_ ? NpcRoster::starsFor(*villager, *coop_) : 0;
    for (const double x : kStarXs) addStar(STAR_OFF, x);
    // A rating of 1 lights the star at x 60, a rating of 2 also the one at 150. The rating indexes
    // kStarXs, so it must never exceed its two entries.
    for (int i = 0; i < litStars_; ++i) addStar(STAR_ON, kStarXs[i]);
}

void NpcSelectSymbol::addStar(const char* pictureName, double x) {
    // A missing picture only leaves its star out; litStars_ keeps the rating.
    if (auto texture = picture(pictureName)) {
        auto star = std::make_shared<platform::Image>(texture);
        star->setScale(STAR_SCALE);
        star->setPosition(x, kStarY);
        star->setTouchable(false);
        addChild(star);
    }
}

}  // namespace orvo
