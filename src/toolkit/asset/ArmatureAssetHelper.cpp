/*
 * Loads skeletal assets through a private queue and hands them to an armature factory, from which
 * armatures are then built by name. A load runs in two stages: loadByNames queues three files per
 * name, and when the queue ends registerLoaded moves the results into the factory. Until that
 * second stage has run, buildArmature finds nothing of the new names.
 */
#include "toolkit/asset/ArmatureAssetHelper.h"

#include "platform/core/Log.h"
#include "toolkit/asset/AssetFileName.h"
#include "toolkit/asset/AssetFolder.h"
#include "toolkit/asset/MissingArt.h"

namespace orvo {

// The queue is told to keep atlas descriptions after parsing; registerLoaded removes them by name
// once it has taken the atlas.
ArmatureAssetHelper::ArmatureAssetHelper(bool verbose, bool keepBitmapData)
    : assetManager_(std::make_unique<ExAssetManager>(keepBitmapData)) {
    assetManager_->setVerbose(verbose);
    assetManager_->setKeepAtlasXmls(true);
}

void ArmatureAssetHelper::loadByNames(const std::vector<std::string>& fileNames, ProgressFunc progressFunc,
                                      CompFunc compFunc) {
    if (progressFunc) progressFunc(0.0);
    loadComplete_ = false;
    std::vector<AssetFileName> names;
    for (const auto& fileName : fileNames) names.push_back(AssetFileName::parse(fileName));
    std::vector<std::string> baseNames;
    for (const auto& name : names) {
        assetManager_->enqueue(AssetFolder::resolve(name.armatureImagePath()));
        assetManager_->enqueue(AssetFolder::resolve(name.armatureAtlasPath()));
        assetManager_->enqueue(AssetFolder::resolve(name.armatureSkeletonPath()));
        baseNames.push_back(name.base);
    }
    // The base names are copied into the end callback, because the local vectors are gone by the
    // time it can run.
    assetManager_->loadQueue(
        [progressFunc](double ratio) {
            if (progressFunc) progressFunc(ratio);
        },
        [this, baseNames, compFunc] {
            // Registration comes before compFunc, so the caller's callback can build armatures at
            // once. The flag means that the queue has ended, not that every asset arrived: missing
            // ones are only logged.
            loadComplete_ = true;
            registerLoaded(baseNames);
            if (compFunc) compFunc();
        });
}

// For the base "hero" it looks up "hero_skeleton" and "hero_texture" and registers both under
// "hero". A missing half is logged and the loop goes on, so one bad asset does not hold back the
// others.
void ArmatureAssetHelper::registerLoaded(const std::vector<std::string>& baseNames) {
    for (const auto& base : baseNames) {
        const std::string skeletonName = base + "_skeleton";
        const std::string atlasName = base + "_texture";
        if (const auto skeleton = assetManager_->getSkeletonData(skeletonName)) {
            factory_.addSkeletonData(*skeleton, base);
        } else {
            platform::logError("skeletal asset " + base + ": no skeleton " + skeletonName + " was loaded");
        }
        if (const auto atlas = assetManager_->getTextureAtlas(atlasName)) {
            factory_.addTextureAtlas(atlas, base);
        } else {
            platform::logError("skeletal asset " + base + ": no picture atlas " + atlasName + " was loaded");
        }
        // The factory holds what it needs; the queue's copies of the descriptions would only take memory.
        assetManager_->removeXml(skeletonName);
        assetManager_->removeSkeletonData(skeletonName);
        assetManager_->removeXml(atlasName);
    }
}

std::shared_ptr<platform::Armature> ArmatureAssetHelper::buildArmature(const std::string& armatureName) const {
    auto armature = factory_.buildArmature(armatureName);
    if (!armature) MissingArt::noteArmature(armatureName);
    return armature;
}

// Queue and factory each hold loaded data, so both are emptied; armatures need a new loadByNames
// afterwards.
void ArmatureAssetHelper::purge() {
    assetManager_->purge();
    factory_.clear();
}

}  // namespace orvo
