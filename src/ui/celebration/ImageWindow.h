#pragma once
#include <memory>
#include <string>
#include "ui/window/Window.h"

namespace platform {
class Image;
}

namespace orvo {

class AssetLoadPump;
class TextureAssetHelper;

// A full-screen window that shows one picture of its own atlas, centred.
class ImageWindow : public Window {
public:
    ImageWindow(std::string path, std::string assetName);
    ~ImageWindow() override;

    const std::string& path() const { return path_; }
    const std::string& assetName() const { return assetName_; }
    // Null until the atlas has loaded, or when it has no such picture.
    const std::shared_ptr<platform::Image>& image() const { return image_; }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void showImage();

    std::string path_;
    std::string assetName_;
    std::unique_ptr<AssetLoadPump> pump_;
    std::unique_ptr<TextureAssetHelper> asset_;
    std::shared_ptr<platform::Image> image_;
};

}  // namespace orvo
