/*
 * Stateless builders that hand back unattached display objects, which the caller positions and
 * adds. Pictures and texts come back with touch turned off, so they do not take taps from what
 * they decorate.
 */
#include "ui/selling/TradeScreenParts.h"

#include "net/trade/TradeService.h"
#include "ui/dialog/DialogAtlas.h"
#include "ui/dialog/DialogParts.h"

namespace orvo {

namespace {
// The backs are rounded panels; their corners stay as drawn.
constexpr double kBackCorner = 30;
// A shrunken label keeps this much of the button's face free round it, clear of the rounded rim.
constexpr double kLabelInset = 8;
}  // namespace

TradeService* TradeScreenParts::service() { return TradeService::current(); }

std::shared_ptr<platform::Image> TradeScreenParts::stretched(const DialogAtlas& atlas, const std::string& name,
                                                            double width, double height) {
    auto back = atlas.image(name);
    if (!back) return nullptr;
    const auto& texture = back->texture();
    // A corner takes at most a third of the picture's side, so the stretchable middle never
    // shrinks to nothing: a 60 x 120 picture gets corners of 20 and a middle of 20 x 80, while a
    // 150 x 150 one gets the full 30 and a middle of 90 x 90.
    const double corner = std::min({kBackCorner, texture->width() / 3.0, texture->height() / 3.0});
    back->setScale9Grid(
        platform::Rectangle(corner, corner, texture->width() - 2 * corner, texture->height() - 2 * corner));
    back->setWidth(width);
    back->setHeight(height);
    back->setTouchable(false);
    return back;
}

std::shared_ptr<platform::TextField> TradeScreenParts::text(double width, double height, const std::string& text,
                                                           int size, std::uint32_t color,
                                                           platform::TextHAlign align) {
    auto format = DialogParts::korFormat(size, color);
    format.hAlign = align;
    format.autoScale = true;
    format.markup = false;
    auto field = std::make_shared<platform::TextField>(width, height, text, format);
    field->setTouchable(false);
    return field;
}

std::shared_ptr<platform::Button> TradeScreenParts::button(int width, int height, const std::string& label) {
    auto button = DialogParts::makeWideButton(width, height, label);
    auto format = DialogParts::korFormat(30, DialogParts::WHITE);
    format.autoScale = true;
    button->setTextFormat(format);
    // For a 220 x 70 button the label box is 204 x 62 at (8, 4): the full inset at the sides, half
    // of it above and below.
    button->setTextBounds(
        platform::Rectangle(kLabelInset, kLabelInset / 2, width - 2 * kLabelInset, height - kLabelInset));
    return button;
}

}  // namespace orvo
