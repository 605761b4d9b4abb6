#pragma once

#include <functional>

#include "ui/dialog/DialogAtlas.h"
#include "ui/window/Window.h"

namespace orvo {

// The base of the settings window and the developer save-and-load tool: both stand on the back of the
// atlas "settingWindow", a wooden frame stretched through its nine-slice middle to the window's width
// and to its height below backTop. The atlas is loaded when the window reaches the stage (the window
// is then ready to show) and released when it leaves.
class SettingAtlasWindow : public Window {
public:
    static constexpr const char* ATLAS = "settingWindow.png";
    static constexpr const char* BACK = "agree_window_back.png";

    SettingAtlasWindow(int pw, int ph, double backTop = 0);
    ~SettingAtlasWindow() override;

protected:
    void addedToStage() override;
    void removedFromStage() override;
    // Runs action when the control (a button, or a switch its buttons bubble through) is triggered,
    // while this window lives and is not closing.
    void onTriggered(platform::DisplayObject& control, std::function<void()> action);

private:
    void addBack();

    DialogAtlas atlas_;
    double backTop_;
};

}  // namespace orvo
