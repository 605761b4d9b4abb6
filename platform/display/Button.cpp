/*
 * Turns touches into a button state and derives the look from that state. onTouch() picks the
 * state, setState() stores it, and refresh() works out picture, scale, offset and opacity afresh,
 * so no earlier look has to be undone. Picture, label and overlay share the inner sprite
 * contents_, which takes the pressed shrink and leaves the button's own transform, and so its
 * touch coordinates, alone. layoutLabel() places the label separately, from the text bounds or the
 * picture's size.
 */
#include "platform/display/Button.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

namespace platform {

namespace {
// How far a finger may slide off a pressed button before the press is let go.
constexpr double kMaxDragDistance = 50;
}  // namespace

Button::Button(std::shared_ptr<Texture> upState, std::string text, std::shared_ptr<Texture> downState,
               std::shared_ptr<Texture> overState, std::shared_ptr<Texture> disabledState)
    : upState_(std::move(upState)), downState_(std::move(downState)), overState_(std::move(overState)),
      disabledState_(std::move(disabledState)) {
    contents_ = std::make_shared<Sprite>();
    body_ = std::make_shared<Image>(upState_);
    // The picture must exist by now, since the label starts at its size.
    label_ = std::make_shared<TextField>(body_->quadWidth(), body_->quadHeight(), std::move(text));
    // An untouchable label fails the hit test, so text reaching past the picture does not widen
    // the pressable area.
    label_->setTouchable(false);
    overlay_ = std::make_shared<Sprite>();
    contents_->addChild(body_);
    contents_->addChild(label_);
    contents_->addChild(overlay_);
    addChild(contents_);
    addEventListener(TouchEvent::kType, [this](Event& event) { onTouch(event); });
}

Button::~Button() = default;

double Button::buttonWidth() const { return body_->quadWidth(); }
double Button::buttonHeight() const { return body_->quadHeight(); }

void Button::onTouch(Event& event) {
    if (!enabled_) return;
    auto& touchEvent = static_cast<TouchEvent&>(event);
    auto touch = touchEvent.getTouch(this);
    // Only Over is undone when no touch is found; a pressed button stays Down until a later phase
    // or a setter changes it.
    if (!touch) {
        if (state_ == State::Over) setState(State::Up);  // the pointer moved off
        return;
    }
    switch (touch->phase()) {
        case TouchPhase::Hover:
            if (state_ != State::Down) setState(State::Over);
            break;
        case TouchPhase::Began:
            setState(State::Down);
            break;
        case TouchPhase::Moved: {
            // Measured in the button's own unscaled coordinates: a picture 120 wide stays pressed
            // from x = -50 up to, but not including, 170. Sliding back into range presses it
            // again.
            const Point local = touch->getLocation(this);
            const bool near = local.x >= -kMaxDragDistance && local.y >= -kMaxDragDistance &&
                              local.x < buttonWidth() + kMaxDragDistance && local.y < buttonHeight() + kMaxDragDistance;
            setState(near ? State::Down : State::Up);
            break;
        }
        case TouchPhase::Ended: {
            // Read before setState() overwrites it. The state is Up again before the listener
            // runs, so a listener that disables the button is not overruled afterwards.
            const bool wasDown = state_ == State::Down;
            setState(State::Up);
            // The listener may dispose the button; the dispatcher keeps it alive until it returns.
            if (wasDown) dispatchEventWith(kTriggered, true);
            break;
        }
        case TouchPhase::Stationary:
            break;
    }
}

// Leaves enabled_ alone: passing Disabled changes the look, while setEnabled() is what stops
// touches.
void Button::setState(State state) {
    state_ = state;
    refresh();
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    state_ = enabled ? State::Up : State::Disabled;
    refresh();
}

void Button::setUpState(std::shared_ptr<Texture> texture) {
    upState_ = std::move(texture);
    refresh();
}

void Button::refresh() {
    // The up picture is the fallback for a state without a picture of its own.
    std::shared_ptr<Texture> picture = upState_;
    if (state_ == State::Down && downState_) picture = downState_;
    if (state_ == State::Over && overState_) picture = overState_;
    if (state_ == State::Disabled && disabledState_) picture = disabledState_;
    body_->setTexture(picture);
    const bool shrink = state_ == State::Down && useScaleWhenDown_ && !downState_;
    const double scale = shrink ? scaleWhenDown_ : 1.0;
    contents_->setScale(scale);
    // Scaling works from the top left corner, so half the lost size is added to keep the content
    // centred: 200 wide at 0.9 moves right by 10.
    contents_->setPosition(buttonWidth() * (1 - scale) / 2, buttonHeight() * (1 - scale) / 2);
    contents_->setAlpha(state_ == State::Disabled && !disabledState_ ? alphaWhenDisabled_ : 1.0);
}

const std::string& Button::text() const { return label_->text(); }
void Button::setText(std::string text) { label_->setText(std::move(text)); }
const TextFormat& Button::textFormat() const { return label_->format(); }
void Button::setTextFormat(TextFormat format) { label_->setFormat(std::move(format)); }

void Button::setTextBounds(const Rectangle& bounds) {
    textBounds_ = bounds;
    layoutLabel();
}

void Button::layoutLabel() {
    // The area is in the coordinates of contents_, so custom bounds shrink with the picture when
    // pressed.
    const Rectangle area = textBounds_ ? *textBounds_ : Rectangle(0, 0, buttonWidth(), buttonHeight());
    label_->setPosition(area.x, area.y);
    label_->setWidth(area.width);
    label_->setHeight(area.height);
}

const std::optional<Rectangle>& Button::scale9Grid() const { return body_->scale9Grid(); }

void Button::setScale9Grid(std::optional<Rectangle> grid) { body_->setScale9Grid(grid); }

void Button::setWidth(double value) {
    // With a grid the picture takes the size; without, the whole button scales as any object.
    if (!body_->scale9Grid()) return DisplayObject::setWidth(value);
    // The value is in the parent's units and the picture's size is not: 300 at a scaleX of 2 needs
    // a picture 150 wide. At scale 0 the value is taken as it is.
    body_->setSize(scaleX() != 0 ? value / scaleX() : value, body_->quadHeight());
    layoutLabel();
    // The centring offset depends on the new width, which matters if the button is resized while
    // pressed.
    refresh();
}

void Button::setHeight(double value) {
    if (!body_->scale9Grid()) return DisplayObject::setHeight(value);
    body_->setSize(body_->quadWidth(), scaleY() != 0 ? value / scaleY() : value);
    layoutLabel();
    refresh();
}

}  // namespace platform
