/*
 * Builds one recipe card and moves it between its small and its selected look. The constructor
 * decides once whether the card is locked and makes the parts of both looks up front, so selecting
 * makes nothing new: it only switches visibility and tweens the scale of the back. The back's
 * scaled size is the source of the card's size, which followBack() copies into the card at every
 * step before it tells the list. Callbacks of the tween and the button are wrapped by lifetime_,
 * since they capture the bare this.
 */
#include "ui/factory/RecipeSymbol.h"

#include <cmath>
#include <string>

#include "app/SuperManager.h"
#include "conf/UIConfig.h"
#include "data/meta/Recipe.h"
#include "helper/TimeStringHelper.h"
#include "log/Me.h"
#include "platform/core/Transitions.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/helper/EasedTween.h"
#include "toolkit/helper/ShapeHelper.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/FactoryGridContainer.h"
#include "ui/dialog/DialogParts.h"
#include "ui/factory/FactoryWindowEventType.h"
#include "ui/symbol/HorDataQtyLogSymbol.h"
#include "ui/symbol/RecipeCostSymbol.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBrown = 0x4D2E1E;
constexpr std::uint32_t kStripColor = 0x3B2615;
constexpr double kStripAlpha = 0.85;
constexpr double kStripRadius = 10;
constexpr int kTextSize = 26;
constexpr int kLargeNameSize = 34;
constexpr int kLevelSize = 24;

// The top row, the same in both sizes: the product on the left, then the name and the duration.
constexpr double kIconX = 70, kIconY = 53, kIconScale = 1.25;
// The count's pill ends at x 140, where the name strip begins, but it lies lower: the strip covers
// y 10 to 46, the pill y 72 to 100.
constexpr double kOwnedX = 96, kOwnedY = 72, kOwnedWidth = 44, kOwnedHeight = 28;
// The strip runs from x 140 to 330 and the duration's pill from 336 to 416, so both fit side by
// side on a card 426 wide.
constexpr double kNameX = 140, kNameY = 10, kNameWidth = 190, kNameHeight = 36, kNameInset = 10;
constexpr double kDurationX = 336, kDurationWidth = 80;
// The duration stays on one line: at this size the widest a recipe takes, "23h59m", fits its pill.
constexpr int kDurationSize = 20;
// The small inputs of the unselected card, icons only, below the name.
constexpr std::int32_t kInputCell = 40;
constexpr double kInputScale = 0.6;
// The inputs start at x 150, 210, 270 and so on. A fifth would start at 390 and have only 36 left
// before the edge of a card 426 wide.
constexpr double kInputX = 150, kInputY = 58, kInputStep = 60;
// The lock of a locked card, in the middle of the room beside the product.
constexpr double kLockX = 278, kLockY = 76;
// The selected card's inputs with their counts, and its make button in the lower right corner.
constexpr double kCostScale = 0.8;
constexpr int kCostFontSize = 36;
// The counted inputs start at x 15, 103, 191 and 279, in a row below the top parts that only the
// grown card has room for.
constexpr double kCostX = 15, kCostY = 100, kCostStep = 88;
constexpr double kMakeX = 440, kMakeY = 182;
constexpr int kMakeStandInWidth = 120, kMakeStandInHeight = 64;
constexpr int kMakeTextSize = 30;

std::shared_ptr<platform::TextField> makeText(double width, double height, const std::string& text, int size,
                                              std::uint32_t color, platform::TextHAlign hAlign) {
    auto field = SymbolHelper::makeText(width, height, text,
                                        SymbolHelper::format(FontEmbed::KOR_HEAD, size, color, hAlign));
    field->setTouchable(false);
    return field;
}

// A dark rounded pill with a white text on it, so that the text reads on any card.
std::shared_ptr<platform::Sprite> makePill(double x, double y, double width, double height, const std::string& text,
                                           platform::TextHAlign hAlign, double inset,
                                           std::shared_ptr<platform::TextField>& field) {
    // The text field goes back through the last parameter, for callers that change it later. The
    // inset is taken off both sides: a strip 190 wide with inset 10 gives a text 170 wide,
    // starting at 10.
    auto pill = std::make_shared<platform::Sprite>();
    auto back = ShapeHelper::makeRoundRect(width, height, kStripRadius, kStripColor, kStripAlpha);
    pill->addChild(back);
    field = makeText(width - 2 * inset, height, text, kTextSize, kWhite, hAlign);
    field->setX(inset);
    pill->addChild(field);
    pill->setPosition(x, y);
    pill->setTouchable(false);
    return pill;
}

std::shared_ptr<platform::Image> centredImage(const std::shared_ptr<platform::Texture>& texture) {
    auto image = std::make_shared<platform::Image>(texture);
    // With the pivot in the middle, the image's position names its centre, and whatever is laid
    // over it has to count from there.
    image->setPivot(texture->width() / 2, texture->height() / 2);
    image->setTouchable(false);
    return image;
}

// The small row names the inputs only; their counts and marks are the selected card's.
void showIconOnly(HorDataQtyLogSymbol& input) {
    input.qtyTF()->setVisible(false);
    input.enoughImg()->setVisible(false);
}

}  // namespace

// The base is initialised before the members, so it gets its copy of the pointer before recipe_
// takes the parameter by move.
RecipeSymbol::RecipeSymbol(std::int32_t pw, std::int32_t ph, std::shared_ptr<Recipe> recipe)
    : GridSymbol(pw, ph, recipe), recipe_(std::move(recipe)) {
    const Me* me = SymbolHelper::player();
    // Without a player there is no level to compare with, and the card is built as unlocked.
    build(me && isLocked(me->lv()));
}

RecipeSymbol::~RecipeSymbol() = default;

std::shared_ptr<RecipeSymbol> RecipeSymbol::make(std::int32_t pw, std::int32_t ph, std::shared_ptr<Recipe> recipe) {
    return std::make_shared<RecipeSymbol>(pw, ph, std::move(recipe));
}

// The comparison is strict: a recipe of level 5 is locked for a player at level 4 and open at
// level 5. A card without a recipe counts as not locked.
bool RecipeSymbol::isLocked(std::int64_t lv) const { return recipe_ && recipe_->lv() > lv; }

// Children are added from back to front, so the order of the calls is also the drawing order. A
// level reached later does not unlock this card, because the locked look has no inputs or button
// to show.
void RecipeSymbol::build(bool locked) {
    locked_ = locked;
    back_ = std::make_shared<platform::Image>(
        DialogParts::mainTextureOrStandIn(locked ? LOCKED_BACK : DEFAULT_BACK, WIDTH, HEIGHT));
    // Kept now, because followBack() overwrites pw() and ph() as soon as the card grows, and
    // shrinking needs the first size again.
    restWidth_ = pw();
    restHeight_ = ph();
    back_->setScaleX(restWidth_ / back_->width());
    back_->setScaleY(restHeight_ / back_->height());
    addChild(back_);
    // A card without a recipe is the bare back. Its makeBtn_ stays null, which is what makes
    // showSelected() ignore it.
    if (!recipe_) return;
    addIconAndCounts();
    addNameStrip();
    addDuration();
    if (locked) {
        addLockSign();
        // A locked card leaves here, so its input rows, selected back, large name and button stay
        // null. Code that touches them must first rule out a locked card, as showSelected() does.
        return;
    }
    addInputRows();
    addSelectedParts();
}

void RecipeSymbol::addIconAndCounts() {
    iconImg_ = SymbolHelper::makeIcon(recipe_.get());
    iconImg_->setScale(kIconScale);
    iconImg_->setPosition(kIconX, kIconY);
    iconImg_->setTouchable(false);
    addChild(iconImg_);
    const Me* me = SymbolHelper::player();
    const std::int64_t owned = me ? me->findAvaQty(recipe_->dataKey()) : 0;
    addChild(makePill(kOwnedX, kOwnedY, kOwnedWidth, kOwnedHeight, std::to_string(owned),
                      platform::TextHAlign::Center, 0, ownedTF_));
}

void RecipeSymbol::addNameStrip() {
    // Nothing changes this text later, so the field is not kept in a member; the name is hidden
    // and shown with its whole strip.
    std::shared_ptr<platform::TextField> smallName;
    nameStrip_ = makePill(kNameX, kNameY, kNameWidth, kNameHeight, recipe_->name(), platform::TextHAlign::Left,
                          kNameInset, smallName);
    addChild(nameStrip_);
}

// The label grows sideways rather than wrapping "1h30m" under itself, and is centred on its pill.
void RecipeSymbol::addDuration() {
    addChild(makePill(kDurationX, kNameY, kDurationWidth, kNameHeight,
                      TimeStringHelper::makeEngDurationStr(recipe_->duration()), platform::TextHAlign::Left, 0,
                      durationTF_));
    // The font size and the auto size must be set before the width is read, or the label would be
    // centred by its old width. A label 60 wide lands at x 10 of the 80 wide pill; one 90 wide
    // would land at -5 and stick out evenly on both sides.
    durationTF_->setFontSize(kDurationSize);
    durationTF_->setAutoSize(platform::TextAutoSize::Horizontal);
    durationTF_->setX((kDurationWidth - durationTF_->width()) / 2);
}

void RecipeSymbol::addLockSign() {
    lockSign_ = std::make_shared<platform::Sprite>();
    auto lock = centredImage(DialogParts::mainTextureOrStandIn(LOCK_ICON, 44, 52));
    lockSign_->addChild(lock);
    auto level = makeText(lock->width(), lock->height() * 0.6, std::to_string(recipe_->lv()), kLevelSize, kWhite,
                          platform::TextHAlign::Center);
    // The sign's origin is the lock's centre, so the text starts half a width to the left. For a
    // lock of 44 x 52 its box runs from y -7.8 to 23.4, which puts the level on the lower part of
    // the lock.
    level->setPosition(-lock->width() / 2, -lock->height() * 0.15);
    lockSign_->addChild(level);
    lockSign_->setPosition(kLockX, kLockY);
    lockSign_->setTouchable(false);
    addChild(lockSign_);
}

void RecipeSymbol::addInputRows() {
    inputRow_ = std::make_shared<platform::Sprite>();
    costRow_ = std::make_shared<platform::Sprite>();
    // Both rows are filled in one pass, so an input has the same rank in each: the third stands at
    // x 270 in the small row and at 191 in the counted one.
    double at = 0;
    for (const auto& cost : recipe_->costs()) {
        auto input = HorDataQtyLogSymbol::make(kInputCell, kInputCell, cost, kInputScale);
        showIconOnly(*input);
        input->setPosition(kInputX + at * kInputStep, kInputY);
        inputRow_->addChild(input);
        inputSymbols_.push_back(input);
        auto owned = RecipeCostSymbol::make(cost, kCostScale, kCostFontSize);
        owned->setPosition(kCostX + at * kCostStep, kCostY);
        costRow_->addChild(owned);
        costSymbols_.push_back(owned);
        ++at;
    }
    inputRow_->setTouchable(false);
    costRow_->setTouchable(false);
    addChild(inputRow_);
    addChild(costRow_);
}

// The selected card's own parts wait hidden until the card is selected.
void RecipeSymbol::addSelectedParts() {
    selectedBack_ = std::make_shared<platform::Image>(
        DialogParts::mainTextureOrStandIn(SELECTED_BACK, SELECTED_WIDTH, SELECTED_HEIGHT));
    selectedBack_->setTouchable(false);
    // The back is the first child that build() adds, so index 1 lays this picture over it but
    // under the icon and texts that are already there. It is not part of the tween and shows only
    // once the back has reached its size.
    addChildAt(selectedBack_, 1);
    largeNameTF_ = makeText(kNameWidth, kNameHeight + 4, recipe_->name(), kLargeNameSize, kBrown,
                            platform::TextHAlign::Left);
    largeNameTF_->setPosition(kNameX, kNameY - 2);
    addChild(largeNameTF_);
    makeBtn_ = std::make_shared<platform::Button>(
        DialogParts::mainTextureOrStandIn(MAKE_BUTTON, kMakeStandInWidth, kMakeStandInHeight), MAKE_TEXT);
    makeBtn_->setTextFormat(DialogParts::korFormat(kMakeTextSize, kWhite));
    // The position is the button's centre. At 120 x 64 it covers x 380 to 500 and y 150 to 214,
    // which lies inside the grown card but outside the small one.
    makeBtn_->setPivot(makeBtn_->width() / 2, makeBtn_->height() / 2);
    makeBtn_->setPosition(kMakeX, kMakeY);
    makeBtn_->setScaleWhenDown(UIConfig::SCALE_WHEN_DOWN);
    addChild(makeBtn_);
    // The card queues nothing itself. It only passes the press up as a bubbling event, and a
    // listener above reads recipe() from the card that sent it.
    SuperManager::eventManager().addButtonTriggerEvent(
        *makeBtn_, lifetime_.guard([this](platform::Event&) { dispatchEventWith(FactoryWindowEventType::MAKE, true); }));
    showSelectedParts(false);
}

// These parts exist only on an unlocked card with a recipe, so this must not be called for
// another.
void RecipeSymbol::showSelectedParts(bool shown) {
    selectedBack_->setVisible(shown);
    largeNameTF_->setVisible(shown);
    makeBtn_->setVisible(shown);
    costRow_->setVisible(shown);
}

// The icon, the owned count and the duration belong to both looks and are therefore left out here.
void RecipeSymbol::showSmallParts(bool shown) {
    nameStrip_->setVisible(shown);
    inputRow_->setVisible(shown);
}

void RecipeSymbol::showSelected(bool selected) {
    // Selecting a card that is already selected would start the tween again for nothing, so a
    // repeated call ends here.
    if (locked_ || !makeBtn_ || selected == selected_) return;
    // Set before the tween starts, so isSelected() already gives the new state while the card is
    // still growing or shrinking.
    selected_ = selected;
    if (selected) {
        // Each direction hides the old parts at once and shows the new ones only when the back has
        // arrived. The large parts would otherwise hang over the edge of a card that is still
        // small.
        showSmallParts(false);
        growBackTo(SELECTED_WIDTH, SELECTED_HEIGHT, [this] { showSelectedParts(true); });
        return;
    }
    showSelectedParts(false);
    growBackTo(restWidth_, restHeight_, [this] { showSmallParts(true); });
}

void RecipeSymbol::growBackTo(double width, double height, std::function<void()> done) {
    auto& juggler = SuperManager::gameFrame().juggler();
    // A change of mind within the 0.1 seconds drops the running tween together with its end
    // callback, so the parts of the abandoned look do not appear after all.
    juggler.removeTweens(back_.get());
    auto options = eased(platform::Transitions::EASE_OUT_BACK, lifetime_.guard([this, done = std::move(done)] {
        // The final size is reported before done() shows the parts that need it.
        followBack();
        done();
    }));
    options.onUpdate = lifetime_.guard([this] { followBack(); });
    // Scale is relative to the picture, not to the back's present width. For a picture of 426 x
    // 106, growing to 507 x 227 means scales of about 1.19 and 2.14, whatever size an interrupted
    // tween left behind.
    const auto& picture = back_->texture();
    juggler.tween(back_, GROW_SECONDS, {{"scaleX", width / picture->width()}, {"scaleY", height / picture->height()}},
                  std::move(options));
}

void RecipeSymbol::followBack() {
    // The size must be stored before the event goes out, because listeners lay the list out from
    // it. The easing overshoots, so the card is for a moment larger than its target when it grows.
    setPw(std::int32_t(std::lround(back_->width())));
    setPh(std::int32_t(std::lround(back_->height())));
    dispatchEventWith(FactoryGridContainer::UI_RESIZE, true);
}

void RecipeSymbol::refresh() {
    for (const auto& input : inputSymbols_) {
        input->showText();
        // Hidden again after showText(), so that the small row stays icons only whatever that call
        // makes visible. On a locked card both lists are empty and nothing happens.
        showIconOnly(*input);
    }
    for (const auto& cost : costSymbols_) cost->refresh();
}

}  // namespace orvo
