#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/media/TextFormat.h"

namespace orvo {

// What every gauge body shares: a layout size, a back drawn first and a label over it. A body only
// draws the value it is given; a controller (GageController) decides which value that is.
class GageBody : public platform::Sprite {
public:
    // back may be null for a body that draws its own; it takes no touches, nor does the label, which
    // starts empty, centred both ways in the whole pw x ph box.
    GageBody(std::int32_t pw, std::int32_t ph, std::shared_ptr<platform::DisplayObject> back,
             const platform::TextFormat& labelFmt);

    std::int32_t pw() const { return pw_; }
    std::int32_t ph() const { return ph_; }
    const std::shared_ptr<platform::DisplayObject>& back() const { return back_; }
    const std::shared_ptr<platform::TextField>& labelTF() const { return labelTF_; }

    // A controller's real value as a body shows it: truncated towards zero. A value beyond the 64-bit
    // range is held at its end and NaN shows as 0, since converting those is undefined in C++.
    static std::int64_t truncate(double value);

private:
    std::int32_t pw_;
    std::int32_t ph_;
    std::shared_ptr<platform::DisplayObject> back_;
    std::shared_ptr<platform::TextField> labelTF_;
};

}  // namespace orvo
