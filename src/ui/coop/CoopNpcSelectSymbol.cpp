/*
 * Builds a villager's card in two steps: the constructor finds the villager's record and creates
 * the gauge from it, and the first arrival on stage lays out disc, face, name and gauge, each
 * above the one before. A card without a villager still gets its disc, an empty name and the
 * gauge.
 */
#include "ui/coop/CoopNpcSelectSymbol.h"

#include "app/SuperManager.h"
#include "data/block/Npc.h"
#include "log/Me.h"
#include "log/object/NpcLog.h"
#include "toolkit/helper/ShapeHelper.h"
#include "ui/dialog/DialogParts.h"
#include "ui/gnb/HudPicture.h"
#include "ui/npc/NpcXpPanel.h"

namespace orvo {

namespace {
constexpr double kDiscAlpha = 0.6;
constexpr int kNameHeight = 30;
constexpr int kNameSize = 24;
constexpr double kGaugeY = 8;
}  // namespace

std::shared_ptr<CoopNpcSelectSymbol> CoopNpcSelectSymbol::make(std::shared_ptr<Npc> npc) {
    return std::make_shared<CoopNpcSelectSymbol>(std::move(npc));
}

CoopNpcSelectSymbol::CoopNpcSelectSymbol(std::shared_ptr<Npc> npc) : GridSymbol(SIZE, SIZE, npc), npc_(std::move(npc)) {
    // The body must use npc_, because the parameter has been moved from by now. Without a player,
    // villager or record the gauge is given null.
    Me* me = SuperManager::me();
    const auto npcLog = me && npc_ ? me->npcLogger().findAs<NpcLog>(npc_->key()) : nullptr;
    xpGage_ = std::make_shared<NpcXpPanel>(npcLog.get());
}

void CoopNpcSelectSymbol::addedToStage() {
    GridSymbol::addedToStage();
    if (built_) return;
    built_ = true;
    addChild(ShapeHelper::makeRoundRect(SIZE, SIZE, SIZE / 2.0, 0x000000, kDiscAlpha));
    if (npc_) {
        if (auto face = HudPicture::npcFace(npc_->id())) {
            face->setScale(FACE_SCALE);
            face->setPosition(SIZE / 2.0, SIZE / 2.0);
            addChild(face);
        }
    }
    auto name = DialogParts::makeText(SIZE, kNameHeight, npc_ ? npc_->name() : "", kNameSize, DialogParts::WHITE);
    name->setPosition(0, SIZE - kNameHeight);
    addChild(name);
    xpGage_->setPosition((SIZE - NpcXpPanel::WIDTH) / 2.0, kGaugeY);
    addChild(xpGage_);
}

}  // namespace orvo
