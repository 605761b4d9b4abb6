#pragma once

#include <cstdint>
#include <memory>

#include "log/object/RecipeLog.h"
#include "platform/display/Image.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

// One slot of a factory's production queue: the running job's large slot (icon scale 1) or a
// waiting job's small one, with the product's icon of the job it holds, if any. The job is the
// cell's referer.
class RecipeLogSymbol : public GridSymbol {
public:
    static constexpr const char* kCurrentBackName = "factory_current_recipeLog.png";
    static constexpr const char* kQueuedBackName = "factory_queued_recipeLog.png";

    RecipeLogSymbol(std::int32_t pw, std::int32_t ph, RecipeLogPtr recipeLog, double iconScale = 1);

    static std::shared_ptr<RecipeLogSymbol> make(std::int32_t pw, std::int32_t ph, RecipeLogPtr recipeLog,
                                                 double iconScale = 1);

    // Null for an empty slot.
    RecipeLogPtr recipeLog() const;
    double iconScale() const { return iconScale_; }
    // Takes another job (or none) and redraws the icon; the same job changes nothing.
    void reset(RecipeLogPtr recipeLog);

    // Null until the cell has been on the stage, or when the main atlas lacks the picture.
    const std::shared_ptr<platform::Image>& backImg() const { return backImg_; }
    // Null for an empty slot or a recipe without an icon.
    const std::shared_ptr<platform::Image>& iconImg() const { return iconImg_; }
    // The running job's slot is drawn at full icon size; every other is a waiting job's.
    bool isCurrentSlot() const { return iconScale_ == 1; }

protected:
    void addedToStage() override;

private:
    void drawIcon();
    void removeIcon();

    double iconScale_;
    std::shared_ptr<platform::Image> backImg_;
    std::shared_ptr<platform::Image> iconImg_;
};

}  // namespace orvo
