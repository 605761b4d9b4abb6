/*
 * Lays out one goal row the first time it reaches the stage. Both right-hand states, the check
 * mark and the progress text with its hint button, are built each time, and isEnough then decides
 * which is visible. The texts are made before the name is narrowed, since that step measures the
 * drawn count. The state is read once during the build, so a later change of the record does not
 * alter the row. A press of the hint button leaves the row as a bubbling event, which carries the
 * row as its target.
 */
#include "ui/quest/QuestGoalLogSymbol.h"

#include <string>

#include "conf/UIConfig.h"
#include "data/meta/QuestGoal.h"
#include "manager/AssetHelperManager.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/manager/EventManager.h"
#include "ui/dialog/DialogAtlas.h"
#include "ui/quest/QuestWindowEventType.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
// The name's box ends at 100 + 300 = 400, while the progress box below starts at 360;
// keepNameLeftOfProgress settles this overlap of 40.
constexpr double kNameX = 100, kNameY = 10, kNameWidth = 300, kNameHeight = 80, kNameGap = 8;
constexpr double kIconX = 50, kIconY = 50, kIconScale = 0.8;
constexpr double kProgressX = 360, kProgressY = 30, kProgressWidth = 80, kProgressHeight = 40;
constexpr int kStandInHintSize = 64;
constexpr std::uint32_t kStandInHintColor = 0xFF2C86D6;
}  // namespace

// The base class is initialised before the members, so it gets its copy of the pointer before the
// parameter is moved from.
QuestGoalLogSymbol::QuestGoalLogSymbol(const DialogAtlas& atlas, QuestGoalLogPtr questGoalLog)
    : GridSymbol(WIDTH, HEIGHT, questGoalLog), atlas_(atlas), questGoalLog_(std::move(questGoalLog)) {}

std::shared_ptr<QuestGoalLogSymbol> QuestGoalLogSymbol::make(const DialogAtlas& atlas, QuestGoalLogPtr questGoalLog) {
    return std::make_shared<QuestGoalLogSymbol>(atlas, std::move(questGoalLog));
}

void QuestGoalLogSymbol::addedToStage() {
    // hintBtn_ is the last part made and so marks a built row. A row without a record stays empty.
    if (hintBtn_ || !questGoalLog_) return;
    build();
}

void QuestGoalLogSymbol::build() {
    const auto goal = questGoalLog_->questGoal();
    auto icon = AssetHelperManager::current().iconAsset().makeIconImageByIcon(goal ? goal->icon().get() : nullptr);
    // With the pivot at the picture's centre, scaling keeps the icon centred on (50, 50), whatever
    // the size of its picture.
    if (const auto& texture = icon->texture()) icon->setPivot(texture->width() / 2, texture->height() / 2);
    icon->setScale(kIconScale);
    icon->setPosition(kIconX, kIconY);
    addChild(icon);
    addTexts();
    addRightEdgeParts();
    const bool enough = questGoalLog_->isEnough();
    checkMark_->setVisible(enough);
    progressTF_->setVisible(!enough);
    hintBtn_->setVisible(!enough);
    if (!enough) keepNameLeftOfProgress();
}

// The name's box reaches into the progress text's, which is right aligned: a long name wraps before
// the count begins instead of running into it.
void QuestGoalLogSymbol::keepNameLeftOfProgress() {
    // textBounds().x is where the count starts inside its own box. If that is 30, the count begins
    // at 390 and the name gets 390 - 8 - 100 = 282 instead of 300; if it is 50, there is room for
    // 302 and the width stays as it is.
    const double progressLeft = kProgressX + progressTF_->textBounds().x;
    const double nameRoom = progressLeft - kNameGap - kNameX;
    if (nameRoom < kNameWidth) nameTF_->setWidth(nameRoom);
}

void QuestGoalLogSymbol::addTexts() {
    const auto goal = questGoalLog_->questGoal();
    nameTF_ = SymbolHelper::makeText(kNameWidth, kNameHeight, goal ? goal->localName() : "",
                                     SymbolHelper::format(FontEmbed::KOR_HEAD, UIConfig::LARGE_KOR_SIZE(),
                                                          UIConfig::DEFAULT_FONT_COLOR()));
    nameTF_->setPosition(kNameX, kNameY);
    nameTF_->setTouchable(false);
    addChild(nameTF_);
    // Only what was gained since the quest was received counts: a quantity of 8 with 5 at the
    // start and a goal of 5 reads "3/5". Without a goal the second number is 0.
    const std::int64_t done = questGoalLog_->qty() - questGoalLog_->initialQty();
    const std::string progress = std::to_string(done) + "/" + std::to_string(goal ? goal->qty() : 0);
    progressTF_ = SymbolHelper::makeText(kProgressWidth, kProgressHeight, progress,
                                         SymbolHelper::format(SymbolHelper::faceFor(FontEmbed::ENG_STROKE),
                                                              PROGRESS_SIZE, PROGRESS_COLOR,
                                                              platform::TextHAlign::Right));
    SymbolHelper::fitInBox(*progressTF_, PROGRESS_SIZE / 2);
    progressTF_->setPosition(kProgressX, kProgressY);
    progressTF_->setTouchable(false);
    addChild(progressTF_);
}

// The check mark and the hint button stand centred on the row's height, their right edges on the
// row's right edge.
void QuestGoalLogSymbol::addRightEdgeParts() {
    checkMark_ = SymbolHelper::makeCheckMark();
    checkMark_->setPosition(pw() - checkMark_->width() / 2, ph() / 2.0);
    addChild(checkMark_);
    auto texture = atlas_.texture(HINT_BUTTON);
    // Without its picture a plain square stands in, so that the hint can still be asked for.
    if (!texture) texture = platform::Texture::fromColor(kStandInHintSize, kStandInHintSize, kStandInHintColor);
    hintBtn_ = std::make_shared<platform::Button>(texture);
    hintBtn_->setPivot(hintBtn_->width() / 2, hintBtn_->height() / 2);
    hintBtn_->setPosition(pw() - hintBtn_->width() / 2, ph() / 2.0);
    addChild(hintBtn_);
    // The row holds its button; the button's handler reaches the row only while it lives.
    auto self = std::weak_ptr<QuestGoalLogSymbol>(std::static_pointer_cast<QuestGoalLogSymbol>(shared_from_this()));
    EventManager::current().addButtonTriggerEvent(*hintBtn_, [self](platform::Event&) {
        // The event bubbles, so the window needs just one listener for its rows.
        if (auto row = self.lock()) row->dispatchEventWith(QuestWindowEventType::HINT_TRIGGERED, true);
    });
}

}  // namespace orvo
