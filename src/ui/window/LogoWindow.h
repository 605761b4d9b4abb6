#pragma once

#include <memory>

#include "platform/display/Quad.h"
#include "platform/skeleton/Armature.h"
#include "ui/window/FadeCover.h"
#include "ui/window/Window.h"
#include "ui/window/WindowArmatureAsset.h"

namespace orvo {

// The maker's logo, first of the start-up screens: out of black, the logo animation plays on a light
// grey screen; its end, or a tap once it has begun, fades the screen back into black and closes it.
class LogoWindow : public Window {
public:
    static constexpr const char* ASSET = "ostrelTitle.png";
    static constexpr const char* ARMATURE = "ostrelTitle";
    static constexpr std::uint32_t BACKGROUND = 0xEEEEEE;

    LogoWindow(int pw, int ph);
    ~LogoWindow() override;
    static std::shared_ptr<LogoWindow> make(int pw, int ph) { return std::make_shared<LogoWindow>(pw, ph); }

    void start() override;

    // Null until the asset has loaded, and when it has no such armature.
    const std::shared_ptr<platform::Armature>& armature() const { return armature_; }
    // The logo is on its way out: the tap or the animation's end has come.
    bool isEnding() const { return ending_; }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void build();
    void play();
    void end();
    std::weak_ptr<LogoWindow> weakSelf();

    WindowArmatureAsset asset_;
    std::shared_ptr<platform::Armature> armature_;
    std::unique_ptr<FadeCover> cover_;
    bool ending_ = false;
};

}  // namespace orvo
