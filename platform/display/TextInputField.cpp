/*
 * Joins a TextInput, which holds the text, the composition and the focus, to four children that
 * show them. Changes reach the screen through refresh(), which writes the label, fits the box to
 * it and then places the caret, each step measuring what the one before left. Events come from the
 * window's raw handler or from the owner through handleEvent(), and a tap takes the focus. The
 * window's handler captures this object, so it has to be removed before the object goes away.
 */
#include "platform/display/TextInputField.h"

#include <algorithm>
#include <cstdio>

#include <SDL_events.h>

#include "platform/display/DisplayWindow.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

namespace platform {
namespace {

constexpr double kPadding = 4;
constexpr double kCaretWidth = 2;
constexpr std::uint32_t kBackgroundColor = 0x202020;

// The label reads markup so the composition can take its own colour; typed text must then never
// be read as tags.
std::string escapeMarkup(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Each source character is replaced once, in a single pass, so the ampersand of a finished
    // escape is not escaped again.
    for (char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string colorTag(std::uint32_t rgb) {
    char buffer[16];
    // The mask holds the number to six digits, so with the hash sign and the terminator it takes 8
    // of the 16 bytes. 255 gives "#0000FF".
    std::snprintf(buffer, sizeof buffer, "#%06X", unsigned(rgb & 0xFFFFFF));
    return buffer;
}

// Where the text will start: the box's left edge, middle or right edge, as the text is aligned.
double emptyCaretX(TextHAlign align, double boxWidth) {
    switch (align) {
        case TextHAlign::Center: return boxWidth / 2;
        case TextHAlign::Right: return boxWidth;
        case TextHAlign::Left: break;
    }
    return 0;
}

}  // namespace

// The format is moved into the label, so the caret reads its colour back from there. This relies
// on label_ being declared before caret_ in the class, since members are initialised in that
// order.
TextInputField::TextInputField(double width, double height, TextFormat format, DisplayWindow* window)
    : border_(std::make_shared<Quad>(width, height)),
      background_(std::make_shared<Quad>(width, height, kBackgroundColor)),
      label_(std::make_shared<TextField>(width - 2 * kPadding, height, std::string{}, std::move(format))),
      caret_(std::make_shared<Quad>(kCaretWidth, height - 2 * kPadding, label_->format().color)),
      window_(window),
      madeHeight_(height) {
    label_->setMarkup(true);
    border_->setVisible(false);
    // Border, caret and label ignore touches, which leaves the background as the target for a tap.
    border_->setTouchable(false);
    label_->setPosition(kPadding, 0);
    caret_->setVisible(false);
    caret_->setTouchable(false);
    label_->setTouchable(false);
    // Added from back to front: the border lies behind the background, so that only its rim shows.
    addChild(border_);
    addChild(background_);
    addChild(label_);
    addChild(caret_);
    input_.onChange([this] { refresh(); });
    input_.onDone([this](const std::string& done) {
        // Copied first, because the reference may point into input_, which blur() acts on. The
        // focus is given up before the event goes out, so a listener may call focus() again and
        // keep it.
        const std::string text = done;
        blur();
        dispatchEventWith(kDone, false, text);
    });
    addEventListener(TouchEvent::kType, [this](Event& event) { onTouch(event); });
    if (window_) {
        // A weak token of the window's life; detachFromWindow() checks it before touching the raw
        // pointer.
        windowAlive_ = window_->lifetime();
        handlerId_ = window_->addRawEventHandler([this](const SDL_Event& e) { return handleEvent(e); });
    }
}

TextInputField::~TextInputField() { detachFromWindow(); }

void TextInputField::focus() {
    if (isDisposed()) return;
    input_.focus();
    refresh();
}

void TextInputField::blur() {
    input_.blur();
    refresh();
}

void TextInputField::setMaxLength(std::size_t characters) {
    input_.setMaxLength(characters);
    refresh();
}

void TextInputField::setText(const std::string& text) {
    input_.setText(text);
    refresh();
}

bool TextInputField::handleEvent(const SDL_Event& event) {
    if (isDisposed()) return false;
    return input_.handleEvent(event);
}

bool TextInputField::caretVisible() const { return caret_->visible(); }

double TextInputField::boxHeight() const { return background_->quadHeight(); }

void TextInputField::setBackgroundColor(std::uint32_t rgb) { background_->setColor(rgb); }

void TextInputField::setCompositionColor(std::uint32_t rgb) {
    compositionColor_ = rgb;
    refresh();
}

void TextInputField::setBorder(double width, std::uint32_t rgb) {
    borderWidth_ = width > 0 ? width : 0;
    border_->setColor(rgb);
    border_->setVisible(borderWidth_ > 0);
    refresh();
}

void TextInputField::setGrowsAboutCentre(bool on) {
    growsAboutCentre_ = on;
    TextFormat format = label_->format();
    // With vertical sizing the label's box height follows its wrapped lines, which is the height
    // fitHeightToText() reads.
    format.autoSize = on ? TextAutoSize::Vertical : TextAutoSize::None;
    label_->setFormat(format);
    // The label's box still has the height of its last layout, so the original one is put back.
    if (!on) label_->setHeight(madeHeight_);
    refresh();
}

void TextInputField::dispose() {
    // The handler and the keyboard are given up before the children are disposed. input_ is
    // blurred directly, without the refresh that blur() adds.
    detachFromWindow();
    input_.blur();
    Sprite::dispose();
}

void TextInputField::onTouch(Event& event) {
    auto* touchEvent = dynamic_cast<TouchEvent*>(&event);
    if (touchEvent && touchEvent->getTouch(this, TouchPhase::Ended)) focus();
}

void TextInputField::refresh() {
    std::string shown = escapeMarkup(input_.text());
    if (!input_.composition().empty())
        shown += "<font color='" + colorTag(compositionColor_) + "'>" + escapeMarkup(input_.composition()) + "</font>";
    label_->setText(shown);
    fitHeightToText();
    placeCaret();
    caret_->setVisible(input_.focused());
}

void TextInputField::fitHeightToText() {
    const double oldHeight = background_->quadHeight();
    double height = oldHeight;
    if (growsAboutCentre_) {
        // With a made height of 40 and a label of 60, the box becomes 60 and the field moves up by
        // 10, so its middle stays put. A label of 30 leaves the box at 40 and sits at y 5. Since
        // the move depends on the change from the old height, repeated refreshes do not drift.
        height = std::max(madeHeight_, label_->boxHeight());
        label_->setY((height - label_->boxHeight()) / 2);
        setY(y() - (height - oldHeight) / 2);
    }
    background_->setSize(background_->quadWidth(), height);
    // A border of 3 around a 200 by 40 box is 206 by 46, placed at (-3, -3).
    border_->setSize(background_->quadWidth() + 2 * borderWidth_, height + 2 * borderWidth_);
    border_->setPosition(-borderWidth_, -borderWidth_);
}

// After the last character of the last line; at the start of the box while it is empty.
void TextInputField::placeCaret() {
    const Rectangle last = label_->lastLineBounds();
    // With no line to measure, the caret takes its height from the box as it was made and is
    // centred in the present one.
    if (last.width <= 0) {
        caret_->setSize(caret_->quadWidth(), std::max(0.0, madeHeight_ - 2 * kPadding));
        caret_->setPosition(label_->x() + emptyCaretX(label_->format().hAlign, label_->boxWidth()),
                            (background_->quadHeight() - caret_->quadHeight()) / 2);
        return;
    }
    caret_->setSize(caret_->quadWidth(), last.height);
    caret_->setPosition(label_->x() + last.right(), label_->y() + last.y);
}

void TextInputField::detachFromWindow() {
    // An expired token means the window is already gone and the pointer must not be used. Clearing
    // both members makes a second call harmless, as when the destructor follows dispose().
    if (window_ && handlerId_ && !windowAlive_.expired()) window_->removeRawEventHandler(handlerId_);
    window_ = nullptr;
    handlerId_ = 0;
}

}  // namespace platform
