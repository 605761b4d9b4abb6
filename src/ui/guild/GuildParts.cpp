/*
 * Creates, styles and places the display pieces shared by the guild screens, adding each to the
 * container it is given. Text takes one of two routes: addText makes a field as high as its line,
 * while addFittedText keeps a fixed box and lets setFittedText decide whether the text must wrap.
 * Handlers for buttons and scrollers are wrapped in the caller's lifetime token before they are
 * registered. No state is held here, so a caller that wants to change a piece later keeps the
 * returned pointer.
 */
#include "ui/guild/GuildParts.h"
#include "helper/PlayerText.h"

#include "app/SuperManager.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/helper/Helper.h"
#include "toolkit/helper/ShapeHelper.h"
#include "toolkit/manager/EventManager.h"
#include "eventType/TouchEventType.h"
#include "platform/display/Rectangle.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "ui/symbol/LevelUpGainSymbol.h"

namespace orvo {

namespace {
constexpr double kBorder = 2;
constexpr double kValueInset = 10;
// A value field higher than this holds more than one line.
constexpr double kOneLineField = 80;
// The shared label fields draw a quarter larger than their design size.
constexpr double kLabelFontScale = 1.25;
// Room under a label's text, as the shared label fields leave it.
constexpr double kLabelExtraHeight = 2;
// The line a field made empty is sized for.
constexpr const char* kSizingText = "가";
// More reward lines than any order has.
constexpr int kRewardColumns = 8;

}  // namespace

std::shared_ptr<platform::Canvas> GuildParts::addBack(platform::DisplayObjectContainer& into, double width,
                                                      double height, std::uint32_t color, double x, double y) {
    auto back = ShapeHelper::makeRoundRect(width, height, RADIUS, color);
    back->setPosition(x, y);
    // Index 0 puts the back behind children added earlier, so it may be added at any point of a
    // build.
    into.addChildAt(back, 0);
    return back;
}

std::shared_ptr<platform::TextField> GuildParts::addText(platform::DisplayObjectContainer& into,
                                                         const std::string& text, int pw, int size, double x,
                                                         double y, std::string_view hAlign, std::uint32_t color) {
    // A field filled later is still one line high.
    const std::string& sizing = text.empty() ? std::string(kSizingText) : text;
    // The field is made and measured with the sizing text, and the real text goes in only after
    // the height is set; an empty text would otherwise leave no line height to measure.
    auto field = Helper::displayObjectHelper().makeLabelTextField(pw, sizing, FontEmbed::KOR_HEAD, size, color, hAlign);
    // One line: a text too long for its field shows as running out of it, not as a second line.
    platform::TextFormat oneLine = field->format();
    // Wrapping is turned off before measuring, or a long text would make the field several lines
    // high.
    oneLine.wordWrap = false;
    field->setFormat(oneLine);
    field->setHeight(field->textBounds().height + kLabelExtraHeight);
    field->setText(text);
    // Touches pass the label by, so it does not take taps meant for what lies around it.
    field->setTouchable(false);
    field->setPosition(x, y);
    into.addChild(field);
    return field;
}

std::shared_ptr<platform::TextField> GuildParts::addFittedText(platform::DisplayObjectContainer& into,
                                                               const std::string& text, double width, double height,
                                                               int size, double x, double y, std::string_view hAlign,
                                                               std::uint32_t color, bool lines) {
    platform::TextFormat format;
    format.font = FontEmbed::KOR_HEAD;
    // Adding 0.5 before the cast rounds to the nearest whole size: 24 becomes 30, and 26 gives
    // 32.5, which becomes 33.
    format.size = int(size * kLabelFontScale + 0.5);
    format.color = color;
    format.hAlign = platform::textHAlignFromName(hAlign);
    format.autoScale = true;
    format.wordWrap = lines;
    // The field starts empty because setFittedText needs an existing field with its box and format
    // to measure the text in.
    auto field = std::make_shared<platform::TextField>(width, height, "", format);
    if (lines) {
        field->setText(text);
    } else {
        setFittedText(*field, text);
    }
    field->setTouchable(false);
    field->setPosition(x, y);
    into.addChild(field);
    return field;
}

void GuildParts::setFittedText(platform::TextField& field, const std::string& text) {
    // Starts from the field's present format, so font, colour, alignment and auto scaling survive
    // a change of text.
    platform::TextFormat format = field.format();
    // Wrapping left over from an earlier, longer text is cleared first, so a shorter one can
    // return to a single line.
    format.wordWrap = false;
    field.setFormat(format);
    field.setText(text);
    const platform::Rectangle shown = field.textBounds();
    // Both edges count because the overrun depends on alignment. In a box 220 wide, bounds at x
    // -30 with width 250 end exactly at 220, so the left test alone catches them.
    if (shown.x >= 0 && shown.x + shown.width <= field.boxWidth()) return;
    format.wordWrap = true;
    field.setFormat(format);
}

std::shared_ptr<platform::TextField> GuildParts::addBorderedValue(platform::DisplayObjectContainer& into,
                                                                  const std::string& value, double width,
                                                                  double height, int size, double x, double y) {
    // The border is a full grey shape with a smaller white one laid over it, so the grey must be
    // added first. The inner radius is less by the border's width, 10 - 2 = 8, which keeps the rim
    // even round the corners.
    auto border = ShapeHelper::makeRoundRect(width, height, RADIUS / 2, BORDER_GREY);
    border->setPosition(x, y);
    border->setTouchable(false);
    into.addChild(border);
    auto inside = ShapeHelper::makeRoundRect(width - 2 * kBorder, height - 2 * kBorder, RADIUS / 2 - kBorder, WHITE);
    inside->setPosition(x + kBorder, y + kBorder);
    inside->setTouchable(false);
    into.addChild(inside);
    // The last argument picks the mode from the outer height: a field 80 high still takes the
    // single-line route, one 81 high wraps from the start.
    return addFittedText(into, value, width - 2 * kValueInset, height - 2 * kBorder, size, x + kValueInset,
                         y + kBorder, "left", BLACK, height > kOneLineField);
}

std::shared_ptr<platform::Button> GuildParts::addButton(platform::DisplayObjectContainer& into,
                                                        const LifetimeToken& lifetime, int width, int height,
                                                        const std::string& label, double x, double y,
                                                        std::function<void()> onPress) {
    auto button = Helper::displayObjectHelper().createDummyButton(width, height, label);
    // Changing a copy of the button's own format keeps the rest of its style.
    platform::TextFormat format = button->textFormat();
    format.autoScale = true;
    format.wordWrap = false;
    button->setTextFormat(format);
    button->setPosition(x, y);
    into.addChild(button);
    wire(*button, lifetime, std::move(onPress));
    return button;
}

void GuildParts::wire(platform::Button& button, const LifetimeToken& lifetime, std::function<void()> onPress) {
    // The closure owns onPress and drops the event, so handlers need no parameter. The token
    // guards the whole closure, which matters when onPress captures its screen.
    SuperManager::eventManager().addButtonTriggerEvent(
        button, lifetime.guard([onPress = std::move(onPress)](platform::Event&) { onPress(); }));
}

std::shared_ptr<GridScroller> GuildParts::addScroller(platform::DisplayObjectContainer& into,
                                                      const LifetimeToken& lifetime,
                                                      const std::shared_ptr<GridContainer>& grid, int width,
                                                      int height, const std::string& direction, double x, double y,
                                                      std::function<void()> onTap) {
    // The rectangle starts at 0, 0 because x and y place the scroller itself.
    auto scroller = std::make_shared<GridScroller>(SuperManager::gameFrame().juggler(), width, height, direction,
                                                   platform::Rectangle(0, 0, width, height));
    scroller->setPosition(x, y);
    scroller->add(grid);
    // An empty onTap registers no listener, so taps then travel on to the containers above.
    if (onTap)
        scroller->addEventListener(TouchEventType::TAP, lifetime.guard([onTap = std::move(onTap)](platform::Event& event) {
            // Stopping the event keeps a container further up from handling the same tap as well.
            event.stopPropagation();
            onTap();
        }));
    into.addChild(scroller);
    return scroller;
}

std::shared_ptr<GridContainer> GuildParts::addRewardRow(platform::DisplayObjectContainer& into, double x, double y) {
    auto row = std::make_shared<GridContainer>(LevelUpGainSymbol::WIDTH, LevelUpGainSymbol::HEIGHT, kRewardColumns, 1);
    row->setPosition(x, y);
    row->setTouchable(false);
    into.addChild(row);
    return row;
}

void GuildParts::showRewards(GridContainer& row, const DataQtyList& rewards) {
    // Clearing first makes repeated calls replace the rewards instead of appending; an empty list
    // leaves an empty row.
    row.clear(true);
    for (const auto& reward : rewards) row.add(LevelUpGainSymbol::make(reward));
}

void GuildParts::saveGame() {
    // The check comes first because the frame is used by reference straight after.
    if (SuperManager::hasGameFrame()) SuperManager::gameFrame().saveGame();
}

}  // namespace orvo
