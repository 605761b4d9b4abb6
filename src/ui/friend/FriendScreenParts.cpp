/*
 * Builds the shared pieces of the friend screens: stretched backs, labelled buttons and single
 * text fields. Names and the notice go through one helper that makes the text shrink to its box,
 * while buttons get the same shrinking through their own text format. Each call returns a new
 * object that the caller places and adds.
 */
#include "ui/friend/FriendScreenParts.h"

#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/helper/Helper.h"
#include "ui/dialog/DialogParts.h"

namespace orvo {

namespace {

std::shared_ptr<platform::TextField> fittedText(double width, double height, const std::string& text, int size,
                                                std::uint32_t color) {
    auto field = DialogParts::makeText(width, height, text, size, color);
    // A copy of the field's format: the change takes hold only once setFormat() hands it back.
    auto format = field->format();
    format.autoScale = true;
    field->setFormat(format);
    field->setTouchable(false);
    return field;
}

// The backs are small rounded panels; their corners stay as drawn.
constexpr double kBackCorner = 14;
// A shrunken label keeps this much of the button's face free round it, clear of the rounded rim.
constexpr double kLabelInset = 8;

}  // namespace

std::shared_ptr<platform::Image> FriendScreenParts::stretchedBack(const std::string& name, double width,
                                                                 double height) {
    const auto texture = DialogParts::mainTexture(name);
    if (!texture) return nullptr;
    auto back = std::make_shared<platform::Image>(texture);
    // The grid marks the part that stretches. A texture 64 wide leaves 64 - 2 x 14 = 36 between
    // its corners, so a texture must be more than 28 on each side.
    back->setScale9Grid(platform::Rectangle(kBackCorner, kBackCorner, texture->width() - 2 * kBackCorner,
                                            texture->height() - 2 * kBackCorner));
    back->setWidth(width);
    back->setHeight(height);
    return back;
}

std::shared_ptr<platform::Button> FriendScreenParts::button(int width, int height, const std::string& text) {
    auto button = Helper::displayObjectHelper().createDummyButton(width, height, text);
    auto format = button->textFormat();
    format.autoScale = true;
    button->setTextFormat(format);
    // A 200 x 80 button gives its label a box of 184 x 72 at (8, 4): 8 free left and right, 4
    // above and below.
    button->setTextBounds(platform::Rectangle(kLabelInset, kLabelInset / 2, width - 2 * kLabelInset,
                                              height - kLabelInset));
    return button;
}

std::shared_ptr<platform::TextField> FriendScreenParts::nameLabel(double width, double height,
                                                                  const std::string& name) {
    return fittedText(width, height, name, NAME_SIZE, NAME_COLOR);
}

std::shared_ptr<platform::TextField> FriendScreenParts::noFacebookNotice(double width, double height) {
    return fittedText(width, height, NO_FACEBOOK_TEXT, NOTICE_SIZE, NAME_COLOR);
}

}  // namespace orvo
