/*
 * Draws one quest cell when it first reaches the stage and keeps its two marks in step with the
 * quest. Pictures are stacked in the icon holder in the order they are added: balloon, quest icon,
 * face, then the marks on top. The marks start hidden, and the show methods make them visible and
 * start their pulses. A picture the atlas lacks is left out, so the mark pointers may be null even
 * after building.
 */
#include "ui/gnb/QuestLogSymbol.h"

#include "data/DataManager.h"
#include "data/meta/Icon.h"
#include "data/meta/Quest.h"
#include "manager/AssetHelperManager.h"
#include "platform/core/Log.h"
#include "toolkit/asset/AssetError.h"
#include "toolkit/asset/InstantTextureAtlas.h"
#include "ui/gnb/HudPicture.h"

namespace orvo {

QuestLogSymbol::QuestLogSymbol(std::int32_t pw, std::int32_t ph, InstantTextureAtlas& atlas, QuestLogPtr questLog)
    : GridSymbol(pw, ph, questLog),
      atlas_(atlas),
      questLog_(std::move(questLog)),
      iconHolder_(std::make_shared<platform::Sprite>()) {
    // Scaled about the cell's centre by the column's pop-in and pop-out, also before it is built.
    iconHolder_->setPivot(pw / 2.0, ph / 2.0);
    // Position and pivot are the same point, (60, 60) in a 120 cell, so at scale 1 the holder's
    // coordinates match the cell's.
    iconHolder_->setPosition(pw / 2.0, ph / 2.0);
    addChild(iconHolder_);
}

QuestLogSymbol::~QuestLogSymbol() = default;

std::shared_ptr<QuestLogSymbol> QuestLogSymbol::make(std::int32_t pw, std::int32_t ph, InstantTextureAtlas& atlas,
                                                     QuestLogPtr questLog) {
    return std::make_shared<QuestLogSymbol>(pw, ph, atlas, std::move(questLog));
}

// Built once: the column's cells may reach the stage again with the HUD.
void QuestLogSymbol::addedToStage() {
    if (built_) return;
    built_ = true;
    build();
    if (!questLog_) return;
    if (!questLog_->isOpened()) showNewQuestImg();
    showEnoughQuestTip();
}

void QuestLogSymbol::build() {
    const double centreX = pw() / 2.0;
    const double centreY = ph() / 2.0;
    if (auto balloon = HudPicture::centred(atlas_, BALLOON)) {
        balloon->setPosition(centreX, centreY);
        iconHolder_->addChild(balloon);
    }
    addQuestIcon();
    const auto quest = questLog_ ? questLog_->quest() : nullptr;
    // The face is drawn only when the game data knows the quest's villager.
    if (quest && DataManager::current().getDataByKey(quest->npcKey())) {
        if (auto face = HudPicture::npcFace(atlas_, quest->npcID())) {
            face->setScale(FACE_SCALE);
            face->setPosition(FACE_X, FACE_Y);
            iconHolder_->addChild(face);
        }
    }
    addMark(enoughMark_, ENOUGH_MARK);
    // hideNewQuestImg() may have been called before the cell was built; the mark is then not made
    // at all.
    if (!newMarkTaken_) addMark(newMark_, NEW_MARK);
}

void QuestLogSymbol::addQuestIcon() {
    const auto quest = questLog_ ? questLog_->quest() : nullptr;
    const Icon* icon = quest ? Icon::find(quest->iconID()).get() : nullptr;
    std::shared_ptr<platform::Image> image;
    try {
        image = atlas_.addIcon(icon, AssetHelperManager::current().iconAsset());
    } catch (const AssetError& error) {
        // A full HUD atlas leaves the quest without its icon; the balloon and the marks still show.
        platform::logError(std::string("quest column: no room for a quest icon: ") + error.what());
    }
    if (!image) return;
    if (const auto& texture = image->texture()) image->setPivot(texture->width() / 2, texture->height() / 2);
    image->setScale(ICON_SCALE);
    image->setPosition(pw() / 2.0, ph() / 2.0);
    iconHolder_->addChild(image);
}

// Sets the member passed in by reference, to null when the picture is lacking; the show methods
// then return without doing anything.
void QuestLogSymbol::addMark(std::shared_ptr<platform::Image>& mark, const char* name) {
    mark = HudPicture::centred(atlas_, name);
    if (!mark) return;
    mark->setPosition(MARK_X, MARK_Y);
    mark->setVisible(false);
    iconHolder_->addChild(mark);
}

void QuestLogSymbol::showNewQuestImg() {
    if (!newMark_) return;
    newMark_->setVisible(true);
    newPulse_.start(newMark_);
}

// The flag outlasts the mark, so a later build() does not bring it back. Calling this twice, or
// with no mark made, does no harm.
void QuestLogSymbol::hideNewQuestImg() {
    newMarkTaken_ = true;
    newPulse_.stop();
    if (newMark_) newMark_->removeFromParent(true);
    newMark_.reset();
}

// Can be called again at each new measuring: the mark also goes away, and its pulse stops, if the
// goals are no longer met. Before the cell is built there is no mark and the call does nothing;
// addedToStage() catches up by calling it after build().
void QuestLogSymbol::showEnoughQuestTip() {
    if (!enoughMark_) return;
    const bool enough = questLog_ && questLog_->isEnough();
    enoughMark_->setVisible(enough);
    if (enough) {
        enoughPulse_.start(enoughMark_);
    } else {
        enoughPulse_.stop();
    }
}

// The pulses stop first, while the marks they work on have not yet been disposed of with the cell.
void QuestLogSymbol::dispose() {
    newPulse_.stop();
    enoughPulse_.stop();
    GridSymbol::dispose();
}

}  // namespace orvo
