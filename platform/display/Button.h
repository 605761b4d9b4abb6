#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/media/TextFormat.h"

namespace platform {

class Image;
class TextField;

// A pressable picture with an optional label. It shows its up, down, over (hover) and disabled
// pictures, shrinks a little while pressed (switchable), and sends the bubbling "triggered" when a
// press is released on it. A nine-slice grid lets width and height resize the picture itself.
class Button : public DisplayObjectContainer {
public:
    static constexpr const char* kTriggered = "triggered";
    enum class State { Up, Down, Over, Disabled };

    Button(std::shared_ptr<Texture> upState, std::string text = {}, std::shared_ptr<Texture> downState = nullptr,
           std::shared_ptr<Texture> overState = nullptr, std::shared_ptr<Texture> disabledState = nullptr);
    ~Button() override;

    State state() const { return state_; }
    void setState(State state);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    void setUpState(std::shared_ptr<Texture> texture);
    void setDownState(std::shared_ptr<Texture> texture) { downState_ = std::move(texture); refresh(); }
    void setOverState(std::shared_ptr<Texture> texture) { overState_ = std::move(texture); refresh(); }
    void setDisabledState(std::shared_ptr<Texture> texture) { disabledState_ = std::move(texture); refresh(); }

    const std::string& text() const;
    void setText(std::string text);
    const TextFormat& textFormat() const;
    void setTextFormat(TextFormat format);
    // The label's own area inside the button; by default the whole button.
    void setTextBounds(const Rectangle& bounds);
    TextField& label() { return *label_; }

    // Scale of the content while pressed; 1 switches the effect off.
    double scaleWhenDown() const { return scaleWhenDown_; }
    void setScaleWhenDown(double scale) { scaleWhenDown_ = scale; refresh(); }
    void setUseScaleWhenDown(bool on) { useScaleWhenDown_ = on; refresh(); }
    // Opacity while disabled when there is no disabled picture.
    void setAlphaWhenDisabled(double alpha) { alphaWhenDisabled_ = alpha; refresh(); }

    const std::optional<Rectangle>& scale9Grid() const;
    void setScale9Grid(std::optional<Rectangle> grid);
    void setWidth(double value) override;
    void setHeight(double value) override;
    // The picture's own size, unscaled: a label may reach past it.
    double buttonWidth() const;
    double buttonHeight() const;

    // Extra pictures drawn above the button's picture and label; they scale with it when pressed.
    Sprite& content() { return *overlay_; }

private:
    void onTouch(Event& event);
    void refresh();
    void layoutLabel();

    std::shared_ptr<Texture> upState_, downState_, overState_, disabledState_;
    std::shared_ptr<Sprite> contents_;
    std::shared_ptr<Image> body_;
    std::shared_ptr<TextField> label_;
    std::shared_ptr<Sprite> overlay_;
    std::optional<Rectangle> textBounds_;
    State state_ = State::Up;
    bool enabled_ = true;
    bool useScaleWhenDown_ = true;
    double scaleWhenDown_ = 0.9;
    double alphaWhenDisabled_ = 0.5;
};

}  // namespace platform
