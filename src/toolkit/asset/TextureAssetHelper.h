#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/Texture.h"
#include "toolkit/asset/ExAssetManager.h"

namespace orvo {

// Loads texture atlases by file name and finds their pictures by name, with the usual fallback names,
// and the anchor points the descriptions declare.
class TextureAssetHelper {
public:
    using ProgressFunc = std::function<void(double ratio)>;
    using CompFunc = std::function<void()>;

    struct Options {
        bool verbose = false;
        bool keepAtlasXmls = true;
        bool keepBitmapData = false;
    };

    TextureAssetHelper() : TextureAssetHelper(Options{}) {}
    explicit TextureAssetHelper(Options options);
    virtual ~TextureAssetHelper() = default;
    TextureAssetHelper(const TextureAssetHelper&) = delete;
    TextureAssetHelper& operator=(const TextureAssetHelper&) = delete;

    // Throws AssetError for a malformed name; the names before it stay queued, no load starts.
    void loadByNames(const std::vector<std::string>& fileNames, ProgressFunc progressFunc = {},
                     CompFunc compFunc = {});

    virtual std::shared_ptr<platform::Texture> getTexture(const std::string& name) const;
    // Every picture whose name begins with name, in ascending name order, letter case ignored.
    std::vector<std::shared_ptr<platform::Texture>> getTextures(
        const std::string& name, std::vector<std::shared_ptr<platform::Texture>>* out = nullptr) const;
    std::optional<platform::Point> getTexturePivot(const std::string& name) const;
    void purge() { assetManager_->purge(); }

    platform::TextureFormat textureFormat() const { return assetManager_->textureFormat(); }
    void setTextureFormat(platform::TextureFormat format) { assetManager_->setTextureFormat(format); }
    bool loadComplete() const { return loadComplete_; }
    ExAssetManager& assetManager() { return *assetManager_; }
    const ExAssetManager& assetManager() const { return *assetManager_; }

private:
    void completeLoad();
    void fillPivotTable();

    std::unique_ptr<ExAssetManager> assetManager_;
    bool loadComplete_ = false;
    std::map<std::string, platform::Point> pivots_;
};

}  // namespace orvo
