#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton/SkeletonFactory.h"
#include "toolkit/asset/ExAssetManager.h"

namespace orvo {

// Loads skeletal-animation assets (a picture atlas "N_texture" and a skeleton "N_skeleton" per name)
// into its own armature factory and builds armatures by name.
class ArmatureAssetHelper {
public:
    using ProgressFunc = std::function<void(double ratio)>;
    using CompFunc = std::function<void()>;

    explicit ArmatureAssetHelper(bool verbose = false, bool keepBitmapData = false);
    ArmatureAssetHelper(const ArmatureAssetHelper&) = delete;
    ArmatureAssetHelper& operator=(const ArmatureAssetHelper&) = delete;

    // Every name is checked before anything is queued, so a bad name (AssetError) leaves nothing queued.
    void loadByNames(const std::vector<std::string>& fileNames, ProgressFunc progressFunc = {},
                     CompFunc compFunc = {});
    // Null when no registered skeleton has that armature; the name is then noted as missing art.
    std::shared_ptr<platform::Armature> buildArmature(const std::string& armatureName) const;
    void purge();

    platform::TextureFormat textureFormat() const { return assetManager_->textureFormat(); }
    void setTextureFormat(platform::TextureFormat format) { assetManager_->setTextureFormat(format); }
    bool loadComplete() const { return loadComplete_; }
    ExAssetManager& assetManager() { return *assetManager_; }
    const ExAssetManager& assetManager() const { return *assetManager_; }
    platform::SkeletonFactory& factory() { return factory_; }

private:
    void registerLoaded(const std::vector<std::string>& baseNames);

    platform::SkeletonFactory factory_;
    std::unique_ptr<ExAssetManager> assetManager_;
    bool loadComplete_ = false;
};

}  // namespace orvo
