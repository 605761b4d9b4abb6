#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/ITickable.h"
#include "map/blockView/FertilizedSparkle.h"
#include "map/blockView/ISkippable.h"
#include "map/blockView/ImageBodyView.h"
#include "platform/display/Sprite.h"

namespace orvo {

class Field;
class FieldLog;
class FruitField;
class IFruitMaker;

// A crop field: the field's picture, and over it nine crops of its record growing in three stages,
// the sown crop's picture + "_1" (below half its time), "_2", then "_3" (ripe). A fertilised crop
// sparkles every second until it is gathered.
class FieldView : public ImageBodyView, public ITickable, public ISkippable {
public:
    // Crops stand on the quarter points of a square this many units wide from the anchor corner,
    // laid onto the ground by the isometric skew.
    static constexpr double CROP_SQUARE = 200;
    static constexpr int CROPS_PER_SIDE = 3;

    explicit FieldView(std::shared_ptr<Block> block);

    std::shared_ptr<Field> field() const;
    const std::shared_ptr<FieldLog>& fieldLog() const { return fieldLog_; }
    void setFieldLog(std::shared_ptr<FieldLog> log) { fieldLog_ = std::move(log); }
    // The crop sown on the field; none when nothing is sown or the crop is unknown.
    std::shared_ptr<FruitField> fruitField() const;
    std::shared_ptr<IFruitMaker> fruitMaker() const;
    // The record's growing time; 0 without a record.
    std::int64_t duration() const;
    // The stage shown: "", "_1", "_2" or "_3".
    const std::string& stageSuffix() const { return stageSuffix_; }
    const std::shared_ptr<platform::Sprite>& cropHolder() const { return cropHolder_; }
    const FertilizedSparkle& sparkle() const { return sparkle_; }

    // Follows the record: no crops while nothing is sown, else the crops of its stage, redrawn only
    // when the stage changes; a fertilised crop sparkles half a second later.
    void tick() override;
    // The crop is ripe at once.
    void skip() override;
    // Sparkles not yet shown are dropped with the view.
    void removed() override;

private:
    std::string stageOf(const FieldLog& log, const FruitField* crop) const;
    void drawCrops(const FruitField& crop);
    void clearCrops();

    std::shared_ptr<FieldLog> fieldLog_;
    std::shared_ptr<platform::Sprite> cropHolder_ = std::make_shared<platform::Sprite>();
    std::string stageSuffix_;
    FertilizedSparkle sparkle_;
};

}  // namespace orvo
