/*
 * Loads one named atlas and serves its pictures until release() drops them. The helper holds the
 * pictures and the pump drives the load over it. Lookups before load() or after release() find no
 * helper and end in the same warning and null as a missing picture.
 */
#include "ui/dialog/DialogAtlas.h"
#include "app/SuperManager.h"
#include "platform/core/Log.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/TextureAssetHelper.h"

namespace orvo {

namespace {
constexpr std::uint32_t kStandInColor = 0xC0808080;
}  // namespace

DialogAtlas::DialogAtlas(std::string fileName, platform::TextureFormat format)
    : fileName_(std::move(fileName)), format_(format) {}

DialogAtlas::~DialogAtlas() { release(); }

void DialogAtlas::load(std::function<void()> onLoaded) {
    // A second load() first drops the earlier pictures and the callback still waiting on them.
    release();
    helper_ = std::make_unique<TextureAssetHelper>();
    helper_->setTextureFormat(format_);
    if (!SuperManager::hasGameFrame()) {
        platform::logWarning("dialog atlas \"" + fileName_ + "\" not loaded: no game frame runs the load");
        // The helper exists but was asked for no file, so the dialog builds without pictures.
        if (onLoaded) onLoaded();
        return;
    }
    helper_->loadByNames({fileName_});
    pump_ = std::make_unique<AssetLoadPump>(SuperManager::gameFrame().juggler());
    // The dialog may build, show or even close itself from onLoaded.
    pump_->run(helper_->assetManager(), std::move(onLoaded));
}

void DialogAtlas::release() {
    // The pump stops before the helper is purged, because it works on the helper's asset manager.
    // The null checks let load(), the dialog's removal and the destructor each call this in turn.
    if (pump_) pump_->stop();
    pump_.reset();
    if (helper_) helper_->purge();
    helper_.reset();
}

std::shared_ptr<platform::Texture> DialogAtlas::texture(const std::string& name) const {
    auto found = helper_ ? helper_->getTexture(name) : nullptr;
    if (!found) platform::logWarning("dialog picture \"" + name + "\" missing from \"" + fileName_ + "\"");
    return found;
}

std::shared_ptr<platform::Image> DialogAtlas::image(const std::string& name) const {
    auto found = texture(name);
    return found ? std::make_shared<platform::Image>(found) : nullptr;
}

std::shared_ptr<platform::Button> DialogAtlas::button(const std::string& name, int standInWidth,
                                                      int standInHeight) const {
    auto found = texture(name);
    if (!found) found = platform::Texture::fromColor(standInWidth, standInHeight, kStandInColor);
    return std::make_shared<platform::Button>(found);
}

}  // namespace orvo
