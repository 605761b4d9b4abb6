#include "toolkit/display/NativeInputText.h"

#include "platform/display/TouchEvent.h"
#include "platform/media/TextFormat.h"
#include "toolkit/display/NativeInputTextEvent.h"

namespace orvo {
namespace {

constexpr std::uint32_t kTextColor = 0x000000;
// Black on white inside a grey frame: the field stands out from the white backdrop around it.
constexpr std::uint32_t kFieldColor = 0xFFFFFF;
constexpr std::uint32_t kBorderColor = 0x808080;
// The syllable still being composed shows in blue until it is committed.
constexpr std::uint32_t kCompositionColor = 0x2A6FD6;
constexpr double kBorderWidth = 2;
// The field is a little higher than its font so that the line and the caret fit inside; it grows
// from there with the lines of a long text.
constexpr double kFieldHeightPerFontSize = 1.5;

}  // namespace

NativeInputText::NativeInputText(double pw, double ph, std::string currentValue, platform::DisplayWindow* window)
    : pw_(pw), ph_(ph), currentValue_(std::move(currentValue)), window_(window) {}

std::string NativeInputText::text() const { return field_ && !closed_ ? field_->text() : currentValue_; }

void NativeInputText::addedToStage() {
    if (closed_) return;
    if (!field_) build();
    field_->focus();
}

void NativeInputText::build() {
    backdrop_ = std::make_shared<platform::Quad>(pw_ + 2 * kBackdropMargin, ph_ + 2 * kBackdropMargin, kBackdropColor);
    backdrop_->setPosition(-kBackdropMargin, -kBackdropMargin);
    // There is no soft keyboard to close here: a tap beside the field ends the entry instead.
    backdrop_->addEventListener(platform::TouchEvent::kType, [this](platform::Event& event) {
        auto* touch = dynamic_cast<platform::TouchEvent*>(&event);
        if (touch && touch->getTouch(backdrop_.get(), platform::TouchPhase::Ended)) close();
    });
    addChild(backdrop_);

    platform::TextFormat format;
    format.size = static_cast<int>(pw_ / kFontDivisor);
    format.color = kTextColor;
    format.hAlign = platform::TextHAlign::Center;
    format.wordWrap = true;
    const double fieldHeight = static_cast<int>(format.size * kFieldHeightPerFontSize);
    field_ = std::make_shared<platform::TextInputField>(pw_, fieldHeight, format, window_);
    field_->setBackgroundColor(kFieldColor);
    field_->setBorder(kBorderWidth, kBorderColor);
    field_->setCompositionColor(kCompositionColor);
    field_->setGrowsAboutCentre(true);
    field_->setMaxLength(kMaxChars);
    field_->setText(currentValue_);
    field_->setPosition(0, (ph_ - field_->boxHeight()) / 2);
    field_->addEventListener(platform::TextInputField::kDone, [this](platform::Event&) { close(); });
    addChild(field_);
}

void NativeInputText::close() {
    if (closed_) return;
    closed_ = true;
    // The parent may hold the last reference; the event still has to go out after the removal.
    auto self = shared_from_this();
    if (field_) {
        currentValue_ = field_->text();
        // Lets go of the keyboard and of the window's key events.
        field_->dispose();
    }
    removeFromParent();
    if (backdrop_) backdrop_->removeFromParent(true);
    NativeInputTextEvent event(NativeInputTextEvent::REMOVED, currentValue_);
    dispatchEvent(event);
}

}  // namespace orvo
