#include "platform/display/TextInputField.h"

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
    std::snprintf(buffer, sizeof buffer, "#%06X", unsigned(rgb & 0xFFFFFF));
    return buffer;
}

}  // namespace

TextInputField::TextInputField(double width, double height, TextFormat format, DisplayWindow* window)
    : background_(std::make_shared<Quad>(width, height, kBackgroundColor)),
      label_(std::make_shared<TextField>(width - 2 * kPadding, height, std::string{}, std::move(format))),
      caret_(std::make_shared<Quad>(kCaretWidth, height - 2 * kPadding, label_->format().color)),
      window_(window) {
    label_->setMarkup(true);
    label_->setPosition(kPadding, 0);
    caret_->setVisible(false);
    caret_->setTouchable(false);
    label_->setTouchable(false);
    addChild(background_);
    addChild(label_);
    addChild(caret_);
    input_.onChange([this] { refresh(); });
    input_.onDone([this](const std::string& done) {
        const std::string text = done;
        blur();
        dispatchEventWith(kDone, false, text);
    });
    addEventListener(TouchEvent::kType, [this](Event& event) { onTouch(event); });
    if (window_) {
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

void TextInputField::dispose() {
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
        shown += "<font color='" + colorTag(kCompositionColor) + "'>" + escapeMarkup(input_.composition()) + "</font>";
    label_->setText(shown);
    const Rectangle bounds = label_->textBounds();
    caret_->setPosition(label_->x() + (bounds.width > 0 ? bounds.right() : 0), kPadding);
    caret_->setVisible(input_.focused());
}

void TextInputField::detachFromWindow() {
    if (window_ && handlerId_ && !windowAlive_.expired()) window_->removeRawEventHandler(handlerId_);
    window_ = nullptr;
    handlerId_ = 0;
}

}  // namespace platform
