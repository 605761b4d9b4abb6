#pragma once

#include <memory>
#include <string>

#include "ui/window/Panel.h"

namespace platform {
class Quad;
class TextField;
}

namespace orvo {

// A short notice that rises over a map object and fades: white "korHead" 24 text on a half
// transparent black box. Added to the stage it rises 30 units while it appears (0.1 s), waits a
// second, rises 30 more while it fades (0.1 s), then removes and disposes itself.
class FloatingTextPanel : public Panel {
public:
    static constexpr int FONT_SIZE = 24;
    static constexpr double BACK_ALPHA = 0.5;
    static constexpr double BACK_MARGIN = 5;
    static constexpr double RISE = 30;
    static constexpr double FADE_SECONDS = 0.1;
    static constexpr double SHOW_SECONDS = 1;

    explicit FloatingTextPanel(std::string msg);

    const std::string& message() const { return message_; }

protected:
    void addedToStage() override;

private:
    void fadeOut();
    void destroy();

    std::string message_;
    std::shared_ptr<platform::TextField> text_;
    std::shared_ptr<platform::Quad> back_;
    double startY_ = 0;
};

}  // namespace orvo
