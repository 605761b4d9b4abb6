#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Rectangle.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Stage.h"
#include "platform/media/BitmapData.h"

namespace orvo::test {

// Where a player's finger lands on an object of the farm, for scenes that stand on the test screen
// without a camera: the scene moved so that the view stands in the middle of the screen, as the camera
// brings a tapped object close, and a point where the player sees the view.
class ViewOnScreen {
public:
    static void bringToMiddle(MapView& map, const BlockView& view, double screenWidth, double screenHeight) {
        map.setPosition(screenWidth / 2 - view.x(), screenHeight / 2 - view.y());
    }

    // The point nearest the middle of the view's box where the player sees the view: the stage drawn
    // without the view differs there, and so does the stage drawn without the part of the view that the
    // touch system finds under that point, a few pixels all around. So the finger is neither on a
    // transparent corner, nor where something in front covers the view, nor on a part's empty box
    // over another part. A point off the stage when there is none.
    // The pictures are drawn with the renderer given (that of any window): the stage may belong to
    // no window.
    static platform::Point visibleMiddle(platform::Stage& stage, platform::DisplayObject& view,
                                         platform::Renderer& renderer) {
        const platform::Rectangle box = view.getBounds(nullptr);
        Pictures pictures(stage, box, renderer);
        const platform::BitmapData shown = pictures.without(nullptr);
        const platform::BitmapData withoutView = pictures.without(&view);
        const platform::Point middle{box.x + box.width / 2, box.y + box.height / 2};

        const std::vector<int> differing = pictures.differingSoFar(shown, withoutView);
        std::vector<platform::Point> candidates;
        for (int y = int(box.y); y < int(box.bottom()); ++y)
            for (int x = int(box.x); x < int(box.right()); ++x)
                if (pictures.allDifferAround(differing, x, y)) candidates.push_back({double(x), double(y)});
        std::sort(candidates.begin(), candidates.end(), [&middle](const platform::Point& a, const platform::Point& b) {
            return std::hypot(a.x - middle.x, a.y - middle.y) < std::hypot(b.x - middle.x, b.y - middle.y);
        });
        std::map<platform::DisplayObject*, platform::BitmapData> withoutPart;
        for (const platform::Point& at : candidates) {
            platform::DisplayObject* part = stage.hitTest(at);
            if (!isWithin(part, &view)) continue;
            auto drawn = withoutPart.find(part);
            if (drawn == withoutPart.end()) drawn = withoutPart.emplace(part, pictures.without(part)).first;
            if (pictures.differAround(shown, drawn->second, int(at.x), int(at.y))) return at;
        }
        return {-1, -1};
    }

private:
    static constexpr int kMargin = 3;

    static bool isWithin(const platform::DisplayObject* object, const platform::DisplayObject* ancestor) {
        for (; object; object = object->parent())
            if (object == ancestor) return true;
        return false;
    }

    // Pictures of the stage within an area (the box and a margin around it, on the stage), each with
    // one object hidden.
    class Pictures {
    public:
        Pictures(platform::Stage& stage, const platform::Rectangle& box, platform::Renderer& renderer)
            : stage_(stage),
              renderer_(renderer),
              left_(std::max(0, int(box.x) - kMargin)),
              top_(std::max(0, int(box.y) - kMargin)),
              width_(std::max(1, std::min(stage.stageWidth(), int(box.right()) + kMargin + 1) - left_)),
              height_(std::max(1, std::min(stage.stageHeight(), int(box.bottom()) + kMargin + 1) - top_)) {}

        platform::BitmapData without(platform::DisplayObject* hidden) {
            const bool wasVisible = hidden && hidden->visible();
            if (hidden) hidden->setVisible(false);
            platform::RenderTexture picture(width_, height_, &renderer_);
            picture.clear(0xFF000000);
            picture.draw(stage_, platform::Matrix::translation(-left_, -top_));
            if (hidden) hidden->setVisible(wasVisible);
            return picture.readPixels();
        }

        // How many pixels differ between the two pictures above and left of each pixel (a summed-area
        // table, one row and column longer), so that a square of them is counted at once.
        std::vector<int> differingSoFar(const platform::BitmapData& a, const platform::BitmapData& b) const {
            std::vector<int> sums(std::size_t(width_ + 1) * (height_ + 1), 0);
            for (int y = 0; y < height_; ++y)
                for (int x = 0; x < width_; ++x)
                    sums[index(x + 1, y + 1)] = int(a.getPixel32(x, y) != b.getPixel32(x, y)) + sums[index(x, y + 1)] +
                                                sums[index(x + 1, y)] - sums[index(x, y)];
            return sums;
        }
        bool allDifferAround(const std::vector<int>& sums, int x, int y) const {
            const int left = x - kMargin - left_, top = y - kMargin - top_, side = 2 * kMargin + 1;
            if (left < 0 || top < 0 || left + side > width_ || top + side > height_) return false;
            const int count = sums[index(left + side, top + side)] - sums[index(left, top + side)] -
                              sums[index(left + side, top)] + sums[index(left, top)];
            return count == side * side;
        }
        // Whether the two pictures differ at the stage point and a few pixels all around it.
        bool differAround(const platform::BitmapData& a, const platform::BitmapData& b, int x, int y) const {
            for (int dy = -kMargin; dy <= kMargin; ++dy)
                for (int dx = -kMargin; dx <= kMargin; ++dx) {
                    const int px = x + dx - left_, py = y + dy - top_;
                    if (px < 0 || py < 0 || px >= width_ || py >= height_) return false;
                    if (a.getPixel32(px, py) == b.getPixel32(px, py)) return false;
                }
            return true;
        }

    private:
        std::size_t index(int x, int y) const { return std::size_t(y) * (width_ + 1) + x; }

        platform::Stage& stage_;
        platform::Renderer& renderer_;
        int left_, top_, width_, height_;
    };
};

}  // namespace orvo::test
