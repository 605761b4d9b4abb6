/*
 * Builds a body from the single atlas picture that textureName() names, with the atlas's pivot
 * when one is stored.
 */
#include "map/blockView/ImageBodyView.h"

#include "platform/display/Image.h"
#include "toolkit/asset/TextureAssetHelper.h"

namespace orvo {

void ImageBodyView::addBody() {
    if (body() || !assetHelper_) return;
    const std::string name = textureName();
    auto texture = assetHelper_->getTexture(name);
    // Without the picture no body is set, so a later addBody can try again.
    if (!texture) return;
    auto image = std::make_shared<platform::Image>(std::move(texture));
    if (const auto pivot = assetHelper_->getTexturePivot(name)) image->setPivot(pivot->x, pivot->y);
    setBody(std::move(image));
}

const ExAssetManager* ImageBodyView::bodyAssetManager() const {
    return assetHelper_ ? &assetHelper_->assetManager() : nullptr;
}

}  // namespace orvo
