/*
 * Holds one load at a time and remembers each armature it builds, so that release() can take them
 * all down. load() begins with release(), so loading again drops the earlier load and its
 * armatures. The destructor releases too.
 */
#include "ui/window/WindowArmatureAsset.h"

#include "app/SuperManager.h"
#include "platform/core/Log.h"
#include "platform/skeleton/WorldClock.h"
#include "toolkit/IGameFrame.h"

namespace orvo {

WindowArmatureAsset::WindowArmatureAsset(std::string fileName) : fileName_(std::move(fileName)) {}

WindowArmatureAsset::~WindowArmatureAsset() { release(); }

void WindowArmatureAsset::load(std::function<void()> onLoaded) {
    release();
    helper_ = std::make_unique<ArmatureAssetHelper>();
    if (!SuperManager::hasGameFrame()) {
        platform::logWarning("skeletal asset \"" + fileName_ + "\" not loaded: no game frame runs the load");
        if (onLoaded) onLoaded();
        return;
    }
    helper_->loadByNames({fileName_});
    pump_ = std::make_unique<AssetLoadPump>(SuperManager::gameFrame().juggler());
    pump_->run(helper_->assetManager(), std::move(onLoaded));
}

std::shared_ptr<platform::Armature> WindowArmatureAsset::build(const std::string& armatureName) {
    auto armature = helper_ ? helper_->buildArmature(armatureName) : nullptr;
    if (!armature) {
        platform::logWarning("armature \"" + armatureName + "\" missing from \"" + fileName_ + "\"");
        return nullptr;
    }
    built_.push_back(armature);
    return armature;
}

void WindowArmatureAsset::release() {
    // The pump works on the helper's asset manager, so it stops before the helper is purged. Each
    // armature leaves the clock before it is disposed, so the clock cannot advance a disposed one.
    if (pump_) pump_->stop();
    pump_.reset();
    for (const auto& armature : built_) {
        platform::WorldClock::shared()->remove(armature.get());
        armature->dispose();
    }
    built_.clear();
    if (helper_) helper_->purge();
    helper_.reset();
}

}  // namespace orvo
