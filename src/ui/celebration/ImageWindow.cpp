/*
 * Loads the window's own atlas when it reaches the stage, shows one picture from it in the centre,
 * and then reports the window ready. The load finishes in a callback, so image() stays null until
 * showImage() has run.
 */
#include "ui/celebration/ImageWindow.h"

#include "app/SuperManager.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/TextureAssetHelper.h"
#include "toolkit/asset/AssetLoadPump.h"

namespace orvo {

ImageWindow::ImageWindow(std::string path, std::string assetName)
    : Window(-1, -1), path_(std::move(path)), assetName_(std::move(assetName)) {}

ImageWindow::~ImageWindow() = default;

void ImageWindow::addedToStage() {
    if (asset_) return;
    pump_ = std::make_unique<AssetLoadPump>(SuperManager::gameFrame().juggler());
    asset_ = std::make_unique<TextureAssetHelper>();
    // The request and its callback are in place before the pump starts to drive the load.
    asset_->loadByNames({path_}, {}, [this] { showImage(); });
    pump_->run(asset_->assetManager());
}

void ImageWindow::showImage() {
    if (auto texture = asset_->getTexture(assetName_)) {
        image_ = std::make_shared<platform::Image>(texture);
        image_->setPivot(image_->width() / 2, image_->height() / 2);
        image_->setPosition(pw() / 2, ph() / 2);
        image_->setTouchable(false);
        addChild(image_);
    } else {
        // Shown empty rather than never: a window that is never ready keeps the game locked.
        platform::logWarning("image window: " + path_ + " has no picture " + assetName_);
    }
    ready();
}

void ImageWindow::removedFromStage() {
    // The pump works on the asset manager inside asset_, so it stops before the assets are purged.
    if (pump_) pump_->stop();
    if (asset_) asset_->purge();
}

}  // namespace orvo
