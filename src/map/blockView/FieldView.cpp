/*
 * Draws a sown field's crop as a square grid of pictures in one holder, and redraws it only when
 * the growth stage changes. tick() turns the log's growth share into a texture name suffix and
 * compares it with the stored one, so the pictures are not rebuilt on every tick. Without a log,
 * tick() does nothing.
 */
#include "map/blockView/FieldView.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataManager.h"
#include "data/block/Field.h"
#include "data/block/FruitField.h"
#include "log/object/FieldLog.h"
#include "manager/AssetHelperManager.h"
#include "map/IsoMatrix.h"
#include "platform/display/Image.h"
#include "toolkit/asset/TextureAssetHelper.h"

namespace orvo {
namespace {

// Growth shares at which the crop shows its next stage.
constexpr double MID_STAGE_RATIO = 0.5;
constexpr double RIPE_RATIO = 1;

}  // namespace

FieldView::FieldView(std::shared_ptr<Block> block) : ImageBodyView(std::move(block)) { addChild(cropHolder_); }

std::shared_ptr<Field> FieldView::field() const { return std::dynamic_pointer_cast<Field>(block()); }

std::shared_ptr<FruitField> FieldView::fruitField() const {
    if (!fieldLog_ || !fieldLog_->hasSowed()) return nullptr;
    return SuperManager::dataManager().getDataByKeyAs<FruitField>(fieldLog_->fruitFieldKey());
}

std::shared_ptr<IFruitMaker> FieldView::fruitMaker() const { return fruitField(); }

std::int64_t FieldView::duration() const { return fieldLog_ ? fieldLog_->duration() : 0; }

void FieldView::tick() {
    if (isDisposed() || !fieldLog_) return;
    if (!fieldLog_->hasFruit()) {
        // Forgetting the stage makes the next crop's first stage count as a change, so it is drawn
        // even if the last crop was cleared at that same stage.
        stageSuffix_.clear();
        clearCrops();
        return;
    }
    const auto crop = fruitField();
    const std::string stage = stageOf(*fieldLog_, crop.get());
    if (stage != stageSuffix_) {
        stageSuffix_ = stage;
        if (crop) drawCrops(*crop);
    }
    // Outside the stage check, so a fertilised field asks for a new sparkle on each tick that
    // finds fruit.
    if (fieldLog_->isFertilized()) sparkle_.show(*this);
}

// Each limit belongs to the later stage: a share of 0.49 gives FIRST, 0.5 gives MID, and 1 or more
// gives READY_TO_GAIN. Without a crop the suffix is empty.
std::string FieldView::stageOf(const FieldLog& log, const FruitField* crop) const {
    if (!crop) return "";
    const double ratio = log.elapsedTimeRatio();
    if (ratio < MID_STAGE_RATIO) return std::string("_") + FruitField::FIRST;
    if (ratio < RIPE_RATIO) return std::string("_") + FruitField::MID;
    return std::string("_") + FruitField::READY_TO_GAIN;
}

void FieldView::skip() {
    if (fieldLog_) fieldLog_->skip(SuperManager::ticker().currentTime());
}

void FieldView::removed() {
    sparkle_.cancel();
    ImageBodyView::removed();
}

void FieldView::drawCrops(const FruitField& crop) {
    // The constructor adds the holder before there is a body, and setBody() adds the body later;
    // adding the holder again puts the crops in front of it.
    addChild(cropHolder_);
    clearCrops();
    TextureAssetHelper& images = SuperManager::assetHelperManager().imgAsset();
    const std::string name = crop.assetName() + stageSuffix_;
    const auto texture = images.getTexture(name);
    if (!texture) return;
    const auto pivot = images.getTexturePivot(name);
    for (int i = 0; i < CROPS_PER_SIDE; ++i) {
        for (int j = 0; j < CROPS_PER_SIDE; ++j) {
            auto image = std::make_shared<platform::Image>(texture);
            if (pivot) image->setPivot(pivot->x, pivot->y);
            // With n crops a side the spots leave n + 1 equal gaps, so none lies on the square's
            // edge: n = 3 would put them at 1/4, 1/2 and 3/4 of the side. The matrix then skews
            // the flat spot onto the ground.
            const platform::Point spot = IsoMatrix::mat().transformPoint(CROP_SQUARE * (i + 1) / (CROPS_PER_SIDE + 1),
                                                                         CROP_SQUARE * (j + 1) / (CROPS_PER_SIDE + 1));
            image->setPosition(spot.x, spot.y);
            cropHolder_->addChild(image);
        }
    }
}

void FieldView::clearCrops() { cropHolder_->removeChildren(0, -1, true); }

}  // namespace orvo
