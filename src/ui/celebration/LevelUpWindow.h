#pragma once
#include <memory>
#include <string>
#include <vector>
#include "ui/window/Window.h"

namespace platform {
class Armature;
class Button;
class Sprite;
class TextField;
}  // namespace platform

namespace orvo {

class ArmatureAssetHelper;
class AssetLoadPump;
class GridContainer;
class GridScroller;
class Level;
class TextureAssetHelper;

// The level-up celebration: the star with the new level's number, the buildings the level opens,
// the level's rewards (already credited by the level-up), two share buttons that credit them once
// more, and "확인", which flies the rewards to the HUD and closes.
//
// Shown for a level the player did not just reach (the HUD's guild button shows a level's window),
// the rewards are only pictured: the share buttons stay hidden and "확인" closes without flights, so
// only a real level-up pays.
class LevelUpWindow : public Window {
public:
    enum class Rewards { Credited, OnlyShown };

    static constexpr const char* TITLE_ATLAS = "levelUpTitle.png";
    static constexpr const char* CONTENT_ATLAS = "levelUp.png";
    static constexpr const char* TITLE_ARMATURE = "levelUp";
    // The content holder, centred in the window; its back picture fills it from y 100 down.
    static constexpr int CONTENT_WIDTH = 748;
    static constexpr int CONTENT_HEIGHT = 690;
    static constexpr int BACK_Y = 100;
    // Tops of the reward row and of the button row under it, in the content holder: the three
    // buttons stand in one row inside the back, where they cover nothing the player reads.
    static constexpr int REWARDS_Y = 460;
    static constexpr int BUTTONS_Y = 570;
    static constexpr double TITLE_SECONDS = 1.5;

    LevelUpWindow(int pw, int ph, std::shared_ptr<Level> level, Rewards rewards = Rewards::Credited);
    ~LevelUpWindow() override;

    const std::shared_ptr<Level>& level() const { return level_; }
    int rewardRatio() const { return rewardRatio_; }
    Rewards rewards() const { return rewards_; }
    const std::string& shareType() const { return shareType_; }

    // The level number's size: 84 for one digit, 64 otherwise.
    static int levelNumberSize(int levelId);

    // What the window shows, for tests and the tutorial.
    const std::shared_ptr<platform::Button>& facebookButton() const { return facebookButton_; }
    const std::shared_ptr<platform::Button>& twitterButton() const { return twitterButton_; }
    const std::shared_ptr<platform::Button>& okButton() const { return okButton_; }
    const std::shared_ptr<platform::TextField>& levelNumber() const { return levelNumber_; }
    const std::shared_ptr<GridContainer>& newBlockGrid() const { return newBlockGrid_; }
    const std::shared_ptr<GridContainer>& rewardGrid() const { return rewardGrid_; }
    bool hasContent() const { return contentBuilt_; }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void titleLoaded();
    void buildTitle();
    void addLevelNumber();
    void beginContent();
    void buildContent();
    void addNewBlocks();
    void addRewards();
    void addButtons();
    void share(const std::string& type);
    void shareDone(const std::string& type, bool shared);
    platform::Button* shareButton(const std::string& type) const;
    void confirm();
    void flyRewards();
    // The moment the window takes presses: its content is up and "확인" has not been pressed.
    bool acceptsPresses() const { return contentBuilt_ && !confirmed_; }
    std::weak_ptr<LevelUpWindow> weakSelf();

    std::shared_ptr<Level> level_;
    Rewards rewards_;
    int rewardRatio_ = 1;
    bool confirmed_ = false;
    bool contentBuilt_ = false;
    std::string shareType_;
    std::unique_ptr<AssetLoadPump> pump_;
    std::unique_ptr<ArmatureAssetHelper> titleAsset_;
    std::unique_ptr<TextureAssetHelper> contentAsset_;
    std::shared_ptr<platform::Armature> title_;
    std::shared_ptr<platform::Sprite> starHolder_;
    std::shared_ptr<platform::Sprite> contentHolder_;
    std::shared_ptr<platform::TextField> levelNumber_;
    std::shared_ptr<GridScroller> newBlockScroller_;
    std::shared_ptr<GridContainer> newBlockGrid_;
    std::shared_ptr<GridContainer> rewardGrid_;
    std::shared_ptr<platform::Button> facebookButton_;
    std::shared_ptr<platform::Button> twitterButton_;
    std::shared_ptr<platform::Button> okButton_;
};

}  // namespace orvo
