#pragma once

#include <cstdint>
#include <memory>

#include "data/IHasIcon.h"
#include "platform/display/Image.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

// A cell around one icon image made by its caller. The image joins the cell when the cell first
// reaches the stage, at iconScale and wherever the caller placed it.
class IconSymbol : public GridSymbol {
public:
    IconSymbol(std::int32_t pw, std::int32_t ph, std::shared_ptr<platform::Image> iconImg, double iconScale);

    const std::shared_ptr<platform::Image>& iconImg() const { return iconImg_; }
    double iconScale() const { return iconScale_; }
    void setIconScale(double value);
    // The record behind the icon, set by the cell's owner (the press-and-hold tooltip reads it); may be null.
    const std::shared_ptr<IHasIcon>& hasIcon() const { return hasIcon_; }
    void setHasIcon(std::shared_ptr<IHasIcon> value) { hasIcon_ = std::move(value); }

protected:
    void addedToStage() override;

private:
    std::shared_ptr<platform::Image> iconImg_;
    double iconScale_;
    std::shared_ptr<IHasIcon> hasIcon_;
};

}  // namespace orvo
