#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Button.h"
#include "platform/display/Canvas.h"
#include "platform/display/TextField.h"
#include "ui/window/Window.h"

namespace orvo {

class AnimalLog;
class AnimalView;

// A farm animal's name, which "CHANGE" lets the player type anew (an empty name too). Each new name
// goes into the animal's record at once, journalled; the close button writes it once more, saves
// the game (so a restart finds it on the device) and closes. The name is the player's own text: at most 100 characters,
// shown as plain text only.
class AnimalWindow : public Window {
public:
    static constexpr const char* CHANGE_TEXT = "CHANGE";
    static constexpr std::size_t MAX_NAME_CHARS = 100;

    // The view belongs to the map and is held weakly.
    explicit AnimalWindow(const std::shared_ptr<AnimalView>& animalView);
    ~AnimalWindow() override;

    // The entered text as a name: well-formed UTF-8 (broken bytes dropped) of at most 100 characters.
    static std::string cleanName(std::string_view text);

    std::shared_ptr<AnimalView> animalView() const { return animalView_.lock(); }
    const std::string& currentName() const { return currentName_; }
    // Null until the window has arrived on the stage.
    const std::shared_ptr<platform::Button>& changeNameBtn() const { return changeNameBtn_; }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    const std::shared_ptr<platform::TextField>& nameTF() const { return nameTF_; }

    void start() override;
    // What "CHANGE" does with the entered text: the clean name shown and written to the record.
    void rename(const std::string& text);

protected:
    void addedToStage() override;

private:
    void build();
    void layOut();
    void onChangeName();
    void onClose();
    void writeName() const;
    std::shared_ptr<AnimalLog> animalLog() const;

    std::weak_ptr<AnimalView> animalView_;
    std::string currentName_;
    std::shared_ptr<platform::Canvas> panel_;
    std::shared_ptr<platform::TextField> nameTF_;
    std::shared_ptr<platform::Button> changeNameBtn_;
    std::shared_ptr<platform::Button> closeBtn_;
    bool built_ = false;
};

}  // namespace orvo
