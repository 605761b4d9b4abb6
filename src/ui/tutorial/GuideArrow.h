#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace orvo {

// The still guide picture ("guideMC" of the main atlas), centred on its own origin and scaled by the
// screen ratio. Whoever shows it places it; it does not look at what it is shown for.
class GuideArrow : public platform::Sprite {
public:
    static constexpr const char* kPictureName = "guideMC";

    // dispObj is the object the guide is shown for; the picture does not depend on it.
    GuideArrow(const std::shared_ptr<platform::DisplayObject>& dispObj, double ratio);

    // Null when the main atlas lacks the picture.
    const std::shared_ptr<platform::Image>& image() const { return image_; }

private:
    std::shared_ptr<platform::Image> image_;
};

}  // namespace orvo
