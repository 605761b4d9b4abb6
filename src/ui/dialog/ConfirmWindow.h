#pragma once
#include <functional>
#include <memory>
#include <string>
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "ui/window/Window.h"

namespace orvo {

class DialogAtlas;

// A question with "네" and "아니오". The chosen function runs on the press, while the dialog is still
// on screen; then the dialog closes. Only the first press counts.
class ConfirmWindow : public Window {
public:
    static constexpr const char* ATLAS = "confirmWindow.png";
    static constexpr const char* BACK = "confirmWindowBack.png";
    static constexpr const char* YES_TEXT = "네";
    static constexpr const char* NO_TEXT = "아니오";
    static constexpr int BUTTON_WIDTH = 120;
    static constexpr int BUTTON_HEIGHT = 60;

    using Func = std::function<void()>;

    ConfirmWindow(int pw, int ph, std::string msg, Func yesFunc, Func noFunc = {});
    ~ConfirmWindow() override;

    const std::string& msg() const { return msg_; }
    // Null until the dialog has arrived on the stage.
    const std::shared_ptr<platform::Button>& yesBtn() const { return yesBtn_; }
    const std::shared_ptr<platform::Button>& noBtn() const { return noBtn_; }
    platform::TextField* msgField() const { return msgField_.get(); }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void build();
    std::shared_ptr<platform::Button> makeButton(const std::string& text, double widthShare, const Func& func);
    void answer(const Func& func);
    static void growToFit(platform::TextField& field);

    std::string msg_;
    Func yesFunc_;
    Func noFunc_;
    std::unique_ptr<DialogAtlas> atlas_;
    std::shared_ptr<platform::Button> yesBtn_;
    std::shared_ptr<platform::Button> noBtn_;
    std::shared_ptr<platform::TextField> msgField_;
};

}  // namespace orvo
