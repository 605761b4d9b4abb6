#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton/Armature.h"
#include "toolkit/asset/ArmatureAssetHelper.h"
#include "toolkit/asset/AssetLoadPump.h"

namespace orvo {

// The own skeletal asset of a screen: loaded when the screen arrives, its armatures built by name,
// and everything released when the screen leaves. The load runs a few files per frame on the game's
// scheduler. A missing or broken asset is logged and the screen is built all the same, without its
// armature: a start-up screen that never finished building would stop the game there.
class WindowArmatureAsset {
public:
    // The asset's atlas file name, "ostrelTitle.png" for the skeleton "ostrelTitle".
    explicit WindowArmatureAsset(std::string fileName);
    ~WindowArmatureAsset();
    WindowArmatureAsset(const WindowArmatureAsset&) = delete;
    WindowArmatureAsset& operator=(const WindowArmatureAsset&) = delete;

    // onLoaded runs once, from a later frame, when the load has ended, whether it found the files or
    // not; without a game frame there is nothing to run the load on, and it runs at once.
    void load(std::function<void()> onLoaded);
    // Null, with a warning naming the armature, when the asset has none of that name.
    std::shared_ptr<platform::Armature> build(const std::string& armatureName);
    // Stops a running load (its onLoaded never runs); the armatures built here leave the skeletal
    // clock and are disposed, and the loaded pictures are dropped.
    void release();

private:
    std::string fileName_;
    std::unique_ptr<ArmatureAssetHelper> helper_;
    std::unique_ptr<AssetLoadPump> pump_;
    std::vector<std::shared_ptr<platform::Armature>> built_;
};

}  // namespace orvo
