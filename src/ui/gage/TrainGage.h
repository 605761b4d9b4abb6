#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Image.h"
#include "ui/gage/TimeGage.h"

namespace orvo {

// The train's countdown on the HUD: a time gauge with the train's icon centred on its left end.
class TrainGage : public TimeGage {
public:
    TrainGage(std::int32_t w, std::int32_t h, std::shared_ptr<platform::Image> iconImg);

    const std::shared_ptr<platform::Image>& iconImg() const { return iconImg_; }

protected:
    void addedToStage() override;

private:
    std::shared_ptr<platform::Image> iconImg_;
};

}  // namespace orvo
