#pragma once

#include <memory>
#include <string>

#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace orvo {

// The HUD's pictures, by their names in the HUD's run-time atlas (gnbTA of AssetHelperManager). A
// picture the atlas lacks (art missing, or asked before the start-up has loaded it) is logged once and
// stands in as a small grey square, so the HUD is always whole and a gap is plain to see.
class GnbPictures {
public:
    static constexpr int STAND_IN_SIZE = 40;
    static constexpr std::uint32_t STAND_IN_ARGB = 0xFF9E9E9E;
    // The nine-slice grid of the gauges' back "topXpGageBack": round ends of 22, a middle of 166.
    static inline const platform::Rectangle GAGE_BACK_GRID{22, 0, 166, 44};

    static std::shared_ptr<platform::Texture> texture(const std::string& name);
    static std::shared_ptr<platform::Image> image(const std::string& name);
    static std::shared_ptr<platform::Button> button(const std::string& name);
    // The picture stretched to width x height through its nine-slice grid; a picture too small for
    // the grid (the stand-in) is stretched whole.
    static std::shared_ptr<platform::Image> stretched(const std::string& name, const platform::Rectangle& grid,
                                                      double width, double height);
    // Pivot at the middle of the object's own box, so scale and position take its centre.
    static void centrePivot(platform::DisplayObject& object);
};

}  // namespace orvo
