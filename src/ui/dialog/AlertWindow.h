#pragma once
#include <memory>
#include <string>
#include "platform/display/TextField.h"
#include "ui/window/Window.h"

namespace orvo {

class DialogAtlas;

// A message that the next touch ending anywhere on the root dismisses: the game's one modal way of
// telling the player of a refusal or an error.
class AlertWindow : public Window {
public:
    static constexpr const char* ATLAS = "alertWindow.png";
    static constexpr const char* BACK = "alertBack.png";
    static constexpr const char* TAP_HINT = "(아무 곳이나 탭하세요)";

    AlertWindow(unsigned pw, unsigned ph, std::string text);
    ~AlertWindow() override;

    const std::string& text() const { return text_; }
    // Null until the alert has arrived on the stage.
    platform::TextField* textField() const { return textField_.get(); }
    platform::TextField* hintField() const { return hintField_.get(); }

    void start() override;

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void build();

    std::string text_;
    std::unique_ptr<DialogAtlas> atlas_;
    std::shared_ptr<platform::TextField> textField_;
    std::shared_ptr<platform::TextField> hintField_;
};

}  // namespace orvo
