/*
 * Queues an image and a description file for each atlas name, loads them through one asset
 * manager, and on completion copies pivots from a description into a table. Picture look-ups go to
 * the manager under several spellings. Pivot look-ups read only the table, so they find nothing
 * until a load has finished.
 */
#include "toolkit/asset/TextureAssetHelper.h"

#include "platform/core/AppRuntime.h"
#include "toolkit/asset/AssetFileName.h"
#include "toolkit/asset/AssetFolder.h"
#include "toolkit/asset/TextureNames.h"

namespace orvo {

TextureAssetHelper::TextureAssetHelper(Options options)
    : assetManager_(std::make_unique<ExAssetManager>(options.keepBitmapData)) {
    assetManager_->setVerbose(options.verbose);
    assetManager_->setKeepAtlasXmls(options.keepAtlasXmls);
}

void TextureAssetHelper::loadByNames(const std::vector<std::string>& fileNames, ProgressFunc progressFunc,
                                     CompFunc compFunc) {
    if (progressFunc) progressFunc(0.0);
    loadComplete_ = false;
    const std::string operatingSystem = platform::AppRuntime::current().operatingSystem();
    for (const auto& fileName : fileNames) {
        const auto name = AssetFileName::parse(fileName);
        assetManager_->enqueue(AssetFolder::resolve(name.textureImagePath(operatingSystem)));
        assetManager_->enqueue(AssetFolder::resolve(name.textureDescriptionPath()));
    }
    assetManager_->loadQueue(
        [progressFunc](double ratio) {
            if (progressFunc) progressFunc(ratio);
        },
        [this, compFunc] {
            // The flag and the pivots are set before compFunc, so the caller's callback can
            // already use both.
            completeLoad();
            if (compFunc) compFunc();
        });
}

void TextureAssetHelper::completeLoad() {
    loadComplete_ = true;
    fillPivotTable();
}

void TextureAssetHelper::fillPivotTable() {
    const auto names = assetManager_->getXmlNames();
    const platform::AtlasDescription* description = nullptr;
    // Pivots come from the first name that has a description; when none has one, the table stays
    // as it was.
    for (const auto& name : names) {
        description = assetManager_->getAtlasDescription(name);
        if (description) break;
    }
    if (!description) return;
    for (const auto& region : description->subTextures()) {
        // A region without pivotX gets no entry even if it has a pivotY; one with only pivotX gets
        // a y of 0.
        if (!region.pivotX) continue;
        std::string key = region.name;
        // The first frame of a clip carries the clip's anchor: walk0000 gives the pivot of walk.
        if (key.find("0000") != std::string::npos) key.resize(key.size() - 4);
        pivots_[key] = platform::Point{*region.pivotX, region.pivotY.value_or(0.0f)};
    }
}

// For walk this tries walk, walk0000 and the instance spellings, then the first picture whose name
// starts with walk, then walk.png. Exact spellings go first so that walk is not answered with
// another picture that shares its beginning. The result may be null.
std::shared_ptr<platform::Texture> TextureAssetHelper::getTexture(const std::string& name) const {
    for (const auto& candidate : TextureNames::fallbacksBeforePrefixSearch(name)) {
        if (auto texture = assetManager_->getTexture(candidate)) return texture;
    }
    const auto byPrefix = assetManager_->getTextures(name);
    if (!byPrefix.empty()) return byPrefix.front();
    return assetManager_->getTexture(TextureNames::lastFallback(name));
}

std::vector<std::shared_ptr<platform::Texture>> TextureAssetHelper::getTextures(
    const std::string& name, std::vector<std::shared_ptr<platform::Texture>>* out) const {
    auto found = assetManager_->getTextures(name);
    if (!out) return found;
    out->insert(out->end(), found.begin(), found.end());
    return *out;
}

std::optional<platform::Point> TextureAssetHelper::getTexturePivot(const std::string& name) const {
    const auto it = pivots_.find(name);
    if (it == pivots_.end()) return std::nullopt;
    return it->second;
}

}  // namespace orvo
