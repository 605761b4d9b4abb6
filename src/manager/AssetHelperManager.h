#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/assets/AssetManager.h"
#include "platform/core/Animatable.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Scheduler.h"
#include "toolkit/asset/ArmatureAssetHelper.h"
#include "toolkit/asset/IconTextureAssetHelper.h"
#include "toolkit/asset/InstantTextureAtlas.h"
#include "toolkit/asset/TextureAssetHelper.h"

namespace orvo {

// A shared loader as a block definition's asset key names it: a texture or a skeletal loader.
struct AssetHelperRef {
    TextureAssetHelper* texture = nullptr;
    ArmatureAssetHelper* armature = nullptr;
    explicit operator bool() const { return texture || armature; }
    const ExAssetManager* assetManager() const {
        if (texture) return &texture->assetManager();
        return armature ? &armature->assetManager() : nullptr;
    }
};

// Owns the shared start-up atlases, the HUD's run-time atlas and the text bitmap fonts, and runs the
// ten-step start-up asset queue. The app frame advances it every frame (its queues and the pause
// between steps run on that time).
class AssetHelperManager : public platform::EventDispatcher, public platform::Animatable {
public:
    static constexpr const char* BITMAP_FONT_COMPLETE = "AssetHelperManagerBitmapFontComplete";
    static constexpr int kStepCount = 10;
    static constexpr double kStepPauseSeconds = 0.1;
    static constexpr int kGnbAtlasSize = 1024;

    using Callback = std::function<void()>;

    AssetHelperManager();
    ~AssetHelperManager() override;

    static AssetHelperManager& current();
    // Only tests: the next current() makes a fresh instance.
    static void resetForTests();

    // Runs the start-up queue once; progressFunc whenever ratio changes, compFunc at the end.
    void start(Callback progressFunc, Callback compFunc);
    double ratio() const { return ratio_; }
    int stepIndex() const { return stepIndex_; }
    void loadFontAsset(Callback compFunc = {});
    // Empty for any key other than 1 to 8.
    AssetHelperRef getHelper(int assetHelperKey) const;

    void advanceTime(double seconds) override;

    TextureAssetHelper& imgAsset() { return *imgAsset_; }
    ArmatureAssetHelper& armatureAsset_0() { return *armatureAsset0_; }
    TextureAssetHelper& npcAsset_1() { return *npcAsset1_; }
    TextureAssetHelper& npcAsset_2() { return *npcAsset2_; }
    TextureAssetHelper& mainAsset() { return *mainAsset_; }
    TextureAssetHelper& mapAsset() { return *mapAsset_; }
    ArmatureAssetHelper& shopGuestAsset() { return *shopGuestAsset_; }
    IconTextureAssetHelper& iconAsset() { return *iconAsset_; }
    InstantTextureAtlas& gnbTA() { return *gnbTA_; }
    platform::AssetManager& fontAssetManager() { return fontQueue_; }

private:
    using Step = void (AssetHelperManager::*)();

    void runStep(int index);
    void scheduleNextStep();
    void finish();
    void setRatio(double value);
    void reportStepProgress(double stepRatio);
    void loadTextureStep(TextureAssetHelper& helper, const std::string& fileName, const std::string& descriptionName);

    void loadGNBFiles();
    void loadGNBAsset();
    void repackNumberFonts();
    void repackFont(const std::string& fontName);
    void loadNpc();
    void loadNpc_2();
    void loadMainAsset();
    void loadImageAsset();
    void loadMapAsset();
    void loadIconAsset();
    void loadArmatureAsset_0();
    void loadShopGuest();

    std::unique_ptr<TextureAssetHelper> imgAsset_;
    std::unique_ptr<ArmatureAssetHelper> armatureAsset0_;
    std::unique_ptr<TextureAssetHelper> npcAsset1_;
    std::unique_ptr<TextureAssetHelper> mainAsset_;
    std::unique_ptr<TextureAssetHelper> mapAsset_;
    std::unique_ptr<ArmatureAssetHelper> shopGuestAsset_;
    std::unique_ptr<TextureAssetHelper> npcAsset2_;
    std::unique_ptr<IconTextureAssetHelper> iconAsset_;
    std::unique_ptr<InstantTextureAtlas> gnbTA_;
    platform::AssetManager fontQueue_;
    // The queue of the running HUD step; dropped when the next step starts, never inside its own callback.
    std::unique_ptr<platform::AssetManager> stepQueue_;
    platform::Scheduler pauses_;
    std::map<int, AssetHelperRef> helpersByKey_;

    bool started_ = false;
    int stepIndex_ = -1;
    double ratio_ = 0.0;
    Callback progressFunc_;
    Callback compFunc_;
};

}  // namespace orvo
