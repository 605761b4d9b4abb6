#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "toolkit/widget/ToggleButton.h"
#include "ui/window/SettingAtlasWindow.h"

namespace orvo {

class GameSetting;
class IGameFrame;

// The player's settings: the nickname, music and effects on or off, the interface language and the
// Facebook session. In a developer run it also holds the developer tools: the save-and-load tool and
// the administrator switch (every cost and space check passes while it is on). The controls are
// built anew each time the window starts; the window keeps no state of its own.
class SettingWindow : public SettingAtlasWindow {
public:
    static constexpr int WIDTH = 800;
    static constexpr int HEIGHT = 680;
    // The main atlas's text-button backs: the switch that is on and the language chosen wear the
    // selected look, the others the plain one.
    static constexpr const char* SELECTED_LOOK = "btnBackSelected";
    static constexpr const char* PLAIN_LOOK = "btnBack";
    static constexpr const char* KOREAN = "ko";
    static constexpr const char* ENGLISH = "en";

    SettingWindow(int pw = WIDTH, int ph = HEIGHT);
    ~SettingWindow() override;

    void start() override;

    // Each null until the window has started; the developer tools stay null outside a developer run.
    platform::Button* closeButton() const { return closeButton_.get(); }
    platform::TextField* nickLabel() const { return nickLabel_.get(); }
    platform::Button* editButton() const { return editButton_.get(); }
    ToggleButton* bgmSwitch() const { return bgmSwitch_.get(); }
    ToggleButton* effectSwitch() const { return effectSwitch_.get(); }
    platform::Button* engButton() const { return engButton_.get(); }
    platform::Button* korButton() const { return korButton_.get(); }
    platform::Button* saveLoadButton() const { return saveLoadButton_.get(); }
    ToggleButton* adminSwitch() const { return adminSwitch_.get(); }
    ToggleButton* facebookSwitch() const { return facebookSwitch_.get(); }

private:
    // Rows from the top; a row without a name starts its controls where the names stand.
    double rowY(int row) const;
    void addRowName(int row, const std::string& name);
    static std::shared_ptr<platform::Button> makeButton(const std::string& text, bool selectedLook, double width);
    std::shared_ptr<platform::Button> addButton(const std::string& text, bool selectedLook, double x, int row,
                                                double width);
    std::shared_ptr<ToggleButton> addSwitch(bool isOn, const std::string& onText, const std::string& offText,
                                            double x, int row, double width);

    void buildNickRow();
    void buildSoundRows();
    void buildLanguageRow();
    void buildDeveloperRow(int row);
    void buildFacebookRow(int row);

    void editNick();
    void toggleBgm();
    void toggleEffect();
    // Changes the run's game setting, which the rest of the game reads too, and writes it under
    // "setting" for the next start, without a flush.
    static void changeSetting(const std::function<void(GameSetting&)>& change);
    void chooseLanguage(const std::string& lang);
    void openSaveLoad();
    void toggleAdmin();
    void toggleFacebook();
    // The switch follows the Facebook session as it stands after the answer.
    void showFacebookSession();
    static IGameFrame* frame();

    std::shared_ptr<platform::Button> closeButton_;
    std::shared_ptr<platform::TextField> nickLabel_;
    std::shared_ptr<platform::Button> editButton_;
    std::shared_ptr<ToggleButton> bgmSwitch_;
    std::shared_ptr<ToggleButton> effectSwitch_;
    std::shared_ptr<platform::Button> engButton_;
    std::shared_ptr<platform::Button> korButton_;
    std::shared_ptr<platform::Button> saveLoadButton_;
    std::shared_ptr<ToggleButton> adminSwitch_;
    std::shared_ptr<ToggleButton> facebookSwitch_;
};

}  // namespace orvo
