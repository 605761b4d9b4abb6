#include "ui/dialog/DialogAtlas.h"
#include "app/SuperManager.h"
#include "platform/core/Log.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/TextureAssetHelper.h"

namespace orvo {

DialogAtlas::DialogAtlas(std::string fileName) : fileName_(std::move(fileName)) {}

DialogAtlas::~DialogAtlas() { release(); }

void DialogAtlas::load(std::function<void()> onLoaded) {
    release();
    onLoaded_ = std::move(onLoaded);
    helper_ = std::make_unique<TextureAssetHelper>();
    loadEnded_ = false;
    if (!SuperManager::hasGameFrame()) {
        platform::logWarning("dialog atlas \"" + fileName_ + "\" not loaded: no game frame runs the load");
        auto call = std::move(onLoaded_);
        if (call) call();
        return;
    }
    helper_->loadByNames({fileName_}, {}, [this] { loadEnded_ = true; });
    scheduler_ = &SuperManager::gameFrame().juggler();
    // An interval of 0 pumps once per frame.
    pumpId_ = scheduler_->repeatCall([this] { pump(); }, 0);
}

void DialogAtlas::pump() {
    helper_->assetManager().advanceTime(0);
    if (!loadEnded_) return;
    scheduler_->removeByID(pumpId_);
    pumpId_ = 0;
    // Last: the dialog may build, show or even close itself from here.
    auto call = std::move(onLoaded_);
    onLoaded_ = {};
    if (call) call();
}

void DialogAtlas::release() {
    if (pumpId_ != 0 && scheduler_) scheduler_->removeByID(pumpId_);
    pumpId_ = 0;
    onLoaded_ = {};
    if (helper_) helper_->purge();
    helper_.reset();
}

std::shared_ptr<platform::Texture> DialogAtlas::texture(const std::string& name) const {
    auto found = helper_ ? helper_->getTexture(name) : nullptr;
    if (!found) platform::logWarning("dialog picture \"" + name + "\" missing from \"" + fileName_ + "\"");
    return found;
}

}  // namespace orvo
