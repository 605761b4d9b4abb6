#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "ui/gage/GageBody.h"

namespace orvo {

// A counter of the HUD: an icon at the left end, the number with thousands commas, and a plus button
// at the right end of the back. A vector back follows the number's width; an image back keeps its own
// and only the button is placed at its end.
class TopGageBody : public GageBody {
public:
    static constexpr double kIconScale = 0.95;
    static constexpr double kPlusScale = 0.7;
    static constexpr double kLabelX = 35;
    // A vector back is the number's width plus this, rounded by kBackRadius, black at kBackAlpha.
    static constexpr double kBackPadding = 100;
    static constexpr double kBackRadius = 16;
    static constexpr double kBackAlpha = 0.6;

    // iconImg and plusBtn may be null (a counter without them).
    TopGageBody(std::int32_t pw, std::int32_t ph, std::shared_ptr<platform::DisplayObject> back,
                const platform::TextFormat& labelFmt, std::int64_t initialValue,
                std::shared_ptr<platform::Image> iconImg, std::shared_ptr<platform::Button> plusBtn);

    // The number with a comma before every group of three digits from the right.
    void update(std::int64_t showingValue);
    // update, then the back and the button follow the number.
    void complete(std::int64_t showingValue);

    const std::shared_ptr<platform::Image>& iconImg() const { return iconImg_; }
    const std::shared_ptr<platform::Button>& plusBtn() const { return plusBtn_; }

private:
    void layOut();
    void resize();

    std::shared_ptr<platform::Image> iconImg_;
    std::shared_ptr<platform::Button> plusBtn_;
};

}  // namespace orvo
