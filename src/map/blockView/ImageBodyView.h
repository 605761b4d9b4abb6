#pragma once

#include <string>

#include "map/blockView/BlockView.h"

namespace orvo {

class TextureAssetHelper;

// A view whose body is one picture of a texture atlas, with the anchor its atlas stores for it.
class ImageBodyView : public BlockView {
public:
    using BlockView::BlockView;

    const std::string& assetName() const { return assetName_; }
    void setAssetName(std::string assetName) { assetName_ = std::move(assetName); }
    // The atlas the picture comes from; the factory sets it. Without one the view has no body.
    TextureAssetHelper* assetHelper() const { return assetHelper_; }
    void setAssetHelper(TextureAssetHelper* helper) { assetHelper_ = helper; }

    // The picture named by textureName(), when the atlas has it; nothing when there is a body.
    void addBody() override;
    const ExAssetManager* bodyAssetManager() const override;

protected:
    // The picture the body shows; kinds with states add their suffix.
    virtual std::string textureName() const { return assetName_; }

private:
    std::string assetName_;
    TextureAssetHelper* assetHelper_ = nullptr;
};

}  // namespace orvo
