#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Canvas.h"
#include "platform/display/TextField.h"
#include "ui/gage/BarGageBody.h"

namespace orvo {

// The guild's purchase gauge over 0 to 100. On top of the bar body it draws its own brown back, an
// empty holder and a "0" label, so it shows something even when its window gives it no back, no label
// format and no bar (every base part may be null). Nothing updates it after it is made.
class GuildPurchaseGageBody : public BarGageBody {
public:
    static constexpr std::uint32_t kBackColor = 0x644727;
    static constexpr double kBackRadius = 6;

    GuildPurchaseGageBody(std::int32_t pw, std::int32_t ph, std::shared_ptr<platform::DisplayObject> back = nullptr,
                          const platform::TextFormat& labelFmt = {},
                          std::shared_ptr<platform::DisplayObject> bar = nullptr);

    const std::shared_ptr<platform::Canvas>& purchaseBack() const { return purchaseBack_; }
    const std::shared_ptr<platform::Sprite>& purchaseHolder() const { return purchaseHolder_; }
    const std::shared_ptr<platform::TextField>& purchaseLabel() const { return purchaseLabel_; }

private:
    std::shared_ptr<platform::Canvas> purchaseBack_;
    std::shared_ptr<platform::Sprite> purchaseHolder_;
    std::shared_ptr<platform::TextField> purchaseLabel_;
};

}  // namespace orvo
