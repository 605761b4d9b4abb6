#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "toolkit/widget/AutoSizeTextField.h"
#include "ui/gage/BarGageBody.h"

namespace orvo {

// The regrowth gauge of a fruit tree or an animal: a blue bar in a dark pill with "qty/max" on it,
// the time until the next regrowth below, and the product's icon at the left end.
class RegenGagePanel : public platform::Sprite {
public:
    // The bar body is always this size: every regrowth panel is 160 x 40.
    static constexpr std::int32_t kBodyWidth = 160;
    static constexpr std::int32_t kBodyHeight = 40;
    static constexpr std::uint32_t kBarColor = 0x0066CC;
    static constexpr double kBackAlpha = 0.7;
    static constexpr double kBarInset = 2;
    static constexpr double kTimeLabelY = 60;
    static constexpr double kIconScale = 0.5;

    // iconImg may be null.
    RegenGagePanel(std::int32_t pw, std::int32_t ph, std::shared_ptr<platform::Image> iconImg, std::int64_t qty,
                   std::int64_t min, std::int64_t max);

    // The bar at ratio with "qty/max" on it, and label below; min and max are not kept.
    void update(std::int64_t qty, std::int64_t min, std::int64_t max, const std::string& label, double ratio);

    std::int32_t pw() const { return pw_; }
    std::int32_t ph() const { return ph_; }
    const std::shared_ptr<BarGageBody>& gageBody() const { return gageBody_; }
    const std::shared_ptr<AutoSizeTextField>& timeLabel() const { return timeLabel_; }
    const std::shared_ptr<platform::Image>& iconImg() const { return iconImg_; }

private:
    std::int32_t pw_;
    std::int32_t ph_;
    std::shared_ptr<BarGageBody> gageBody_;
    std::shared_ptr<AutoSizeTextField> timeLabel_;
    std::shared_ptr<platform::Image> iconImg_;
};

}  // namespace orvo
