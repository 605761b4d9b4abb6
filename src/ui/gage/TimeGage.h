#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Canvas.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "toolkit/widget/Gage.h"

namespace orvo {

// A countdown bar: a yellow bar sliding over a black pill as the elapsed ratio (0 to 1) grows, with
// the time left written over it. Its owner resets it with that ratio and the time-left text; it draws
// on every tween step and after every reset, and never announces "GageMaxExceed". Its parts are made
// the first time it reaches the stage.
class TimeGage : public Gage {
public:
    static constexpr std::uint32_t kBarColor = 0xFFCC00;
    static constexpr const char* kLabelFont = "korHead";
    static constexpr int kLabelSize = 30;

    TimeGage(std::int32_t w, std::int32_t h, std::int32_t currentValue = 0);

    // Seconds left; the label shows them until the first reset gives it a text.
    int leftTime() const { return leftTime_; }
    void setLeftTime(int seconds) { leftTime_ = seconds; }

    // Null until the gauge has reached the stage.
    const std::shared_ptr<platform::Canvas>& back() const { return back_; }
    const std::shared_ptr<platform::Sprite>& barHolder() const { return barHolder_; }
    const std::shared_ptr<platform::Canvas>& bar() const { return bar_; }
    const std::shared_ptr<platform::TextField>& labelTF() const { return labelTF_; }

protected:
    void addedToStage() override;
    void update() override;
    void complete() override;

private:
    void build();
    void draw();

    int leftTime_ = 0;
    bool hasResetLabel_ = false;
    std::shared_ptr<platform::Canvas> back_;
    std::shared_ptr<platform::Sprite> barHolder_;
    std::shared_ptr<platform::Canvas> bar_;
    std::shared_ptr<platform::TextField> labelTF_;
};

}  // namespace orvo
