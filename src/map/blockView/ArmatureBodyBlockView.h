#pragma once

#include <memory>
#include <string>

#include "map/blockView/BlockView.h"

namespace platform {
class Armature;
}

namespace orvo {

class ArmatureAssetHelper;

// A view whose body is a skeletal armature built by name from a shared armature loader. The
// construction site ("br_3x3") is one. Disposing the view disposes its armature.
class ArmatureBodyBlockView : public BlockView {
public:
    using BlockView::BlockView;
    ~ArmatureBodyBlockView() override;

    const std::string& assetName() const { return assetName_; }
    void setAssetName(std::string assetName) { assetName_ = std::move(assetName); }
    // The loader the factory gives; without one the view has no body.
    ArmatureAssetHelper* assetHelper() const { return assetHelper_; }
    void setAssetHelper(ArmatureAssetHelper* helper) { assetHelper_ = helper; }
    const std::shared_ptr<platform::Armature>& armature() const { return armature_; }
    void setArmature(std::shared_ptr<platform::Armature> armature) { armature_ = std::move(armature); }
    // The armature the body is built from.
    virtual std::string armatureName() const { return assetName_; }

    // Builds the armature named armatureName() (once) and shows its display as the body, scaled by
    // bodyScale and the facing. An unknown name leaves the view without body and armature.
    void addBody() override;
    // Disposes the armature with its display.
    void removeBody() override;
    const ExAssetManager* bodyAssetManager() const override;

private:
    std::string assetName_;
    ArmatureAssetHelper* assetHelper_ = nullptr;
    std::shared_ptr<platform::Armature> armature_;
};

}  // namespace orvo
