#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace orvo {

// The count on a button (the achievements waiting to be claimed): a back picture with the number over
// it in the HUD's white number font. showNum hides the badge while there is nothing to count.
class Badge : public platform::Sprite {
public:
    // Shows count and stays visible whatever it is; owners call showNum to hide a zero.
    Badge(std::int32_t pw, std::int32_t ph, std::shared_ptr<platform::Image> back, int count);

    // Shows the value, visible only above 0.
    void showNum(int value = 0);

    std::int32_t pw() const { return pw_; }
    std::int32_t ph() const { return ph_; }
    int count() const { return count_; }
    const std::shared_ptr<platform::Image>& back() const { return back_; }
    const std::shared_ptr<platform::TextField>& label() const { return label_; }

private:
    void showCount(int value);

    std::int32_t pw_;
    std::int32_t ph_;
    std::shared_ptr<platform::Image> back_;
    std::shared_ptr<platform::TextField> label_;
    int count_ = 0;
};

}  // namespace orvo
