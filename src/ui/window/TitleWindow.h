#pragma once

#include <memory>
#include <string>

#include "platform/assets/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/skeleton/Armature.h"
#include "toolkit/asset/AssetLoadPump.h"
#include "ui/window/FadeCover.h"
#include "ui/window/Window.h"
#include "ui/window/WindowArmatureAsset.h"

namespace orvo {

// The title: the game's sign in the player's language over the farm landscape under a sky. It comes
// out of black, shows itself once built, and stays under the loading and agreement screens until
// start-up has finished and fades it back into black.
class TitleWindow : public Window {
public:
    static constexpr const char* ASSET = "title.png";
    static constexpr const char* ARMATURE = "titleBack";
    // The sign's picture is "png/title_logo_<language>.png"; its texture is named without the extension.
    static constexpr const char* LOGO_PREFIX = "title_logo_";
    static constexpr std::uint32_t SKY_CENTRE = 0xD8F2FF;
    static constexpr std::uint32_t SKY_RIM = 0x5DB6EC;
    // Where the sign's middle stands, as a share of the screen's height.
    static constexpr double LOGO_Y = 0.3;

    TitleWindow(int pw, int ph, std::string language);
    ~TitleWindow() override;
    static std::shared_ptr<TitleWindow> make(int pw, int ph, std::string language) {
        return std::make_shared<TitleWindow>(pw, ph, std::move(language));
    }

    // The closing fade into black, after which the window asks to close.
    void fade();
    bool isFading() const { return fading_; }

    // Each null while not built or when its picture could not be loaded.
    const std::shared_ptr<platform::Armature>& armature() const { return armature_; }
    const std::shared_ptr<platform::Image>& logo() const { return logo_; }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void loadLogo();
    void loadEnded();
    void build();
    void addSky();
    void addLandscape();
    void addLogo();
    std::weak_ptr<TitleWindow> weakSelf();

    std::string language_;
    WindowArmatureAsset asset_;
    std::unique_ptr<platform::AssetManager> logoQueue_;
    std::unique_ptr<AssetLoadPump> logoPump_;
    int loadsRunning_ = 0;
    std::shared_ptr<platform::Image> sky_;
    std::shared_ptr<platform::Armature> armature_;
    std::unique_ptr<FadeCover> cover_;
    std::shared_ptr<platform::Image> logo_;
    bool fading_ = false;
};

}  // namespace orvo
