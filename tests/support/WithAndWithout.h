#pragma once

#include <cstdint>
#include <functional>

#include "platform/display/DisplayObject.h"
#include "platform/display/Rectangle.h"
#include "platform/media/BitmapData.h"

namespace orvo::test {

// Whether an object shows on a drawn screen: the screen is drawn with the object and again with it
// hidden, and the pixels inside the object's box that differ are counted. A window's dimmed backdrop,
// a panel's back under a missing button or a neighbour's picture changes nothing there, so none of
// them can stand in for the object.
class WithAndWithout {
public:
    // Draws the whole screen as it stands.
    using Draw = std::function<platform::BitmapData()>;

    WithAndWithout(Draw draw, const platform::DisplayObject& screen) : draw_(std::move(draw)), screen_(screen) {}

    // The object's box on the screen, cut to the picture.
    platform::Rectangle boxOf(const platform::DisplayObject& object) const {
        const platform::BitmapData shot = draw_();
        return object.getBounds(&screen_).intersection({0, 0, double(shot.width()), double(shot.height())});
    }

    // How many pixels of the object's box the object itself changes.
    int changedInside(platform::DisplayObject& object) const {
        const platform::BitmapData with = draw_();
        const platform::Rectangle box =
            object.getBounds(&screen_).intersection({0, 0, double(with.width()), double(with.height())});
        const bool visible = object.visible();
        object.setVisible(false);
        const platform::BitmapData without = draw_();
        object.setVisible(visible);
        int changed = 0;
        for (int y = int(box.y); y < int(box.bottom()); ++y)
            for (int x = int(box.x); x < int(box.right()); ++x)
                changed += with.getPixel32(x, y) != without.getPixel32(x, y);
        return changed;
    }

    // The colour the screen shows in the object's box, share of its width from its left edge, halfway
    // down: one probe of how it is drawn (clear of a centred label).
    std::uint32_t colourIn(const platform::DisplayObject& object, double share) const {
        const platform::BitmapData shot = draw_();
        const platform::Rectangle box =
            object.getBounds(&screen_).intersection({0, 0, double(shot.width()), double(shot.height())});
        return shot.getPixel(int(box.x + box.width * share), int(box.y + box.height / 2));
    }

    // The share of the object's box it changes, 0 to 1.
    double shareChanged(platform::DisplayObject& object) const {
        const platform::Rectangle box = boxOf(object);
        const double area = box.width * box.height;
        return area > 0 ? changedInside(object) / area : 0;
    }

private:
    Draw draw_;
    const platform::DisplayObject& screen_;
};

}  // namespace orvo::test
