#include "platform/media/MaxRectsPacker.h"

#include <algorithm>
#include <climits>

namespace platform {

namespace {

bool intersects(const PixelRect& a, const PixelRect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

bool containsRect(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

}  // namespace

MaxRectsPacker::MaxRectsPacker(int width, int height) { reset(width, height); }

void MaxRectsPacker::reset(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    usedArea_ = 0;
    freeRects_.clear();
    if (width_ > 0 && height_ > 0) freeRects_.push_back({0, 0, width_, height_});
}

std::optional<PixelRect> MaxRectsPacker::insert(int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const std::optional<PixelRect> spot = findBestSpot(width, height);
    if (!spot) return std::nullopt;
    splitFreeRectsAround(*spot);
    pruneContainedFreeRects();
    usedArea_ += static_cast<long long>(width) * height;
    return spot;
}

double MaxRectsPacker::occupancy() const {
    const long long area = static_cast<long long>(width_) * height_;
    return area == 0 ? 0.0 : double(usedArea_) / double(area);
}

std::optional<PixelRect> MaxRectsPacker::findBestSpot(int width, int height) const {
    std::optional<PixelRect> best;
    int bestShortSide = INT_MAX;
    int bestLongSide = INT_MAX;
    for (const PixelRect& free : freeRects_) {
        if (free.width < width || free.height < height) continue;
        const int leftoverX = free.width - width;
        const int leftoverY = free.height - height;
        const int shortSide = std::min(leftoverX, leftoverY);
        const int longSide = std::max(leftoverX, leftoverY);
        if (shortSide < bestShortSide || (shortSide == bestShortSide && longSide < bestLongSide)) {
            best = PixelRect{free.x, free.y, width, height};
            bestShortSide = shortSide;
            bestLongSide = longSide;
        }
    }
    return best;
}

void MaxRectsPacker::splitFreeRectsAround(const PixelRect& placed) {
    std::vector<PixelRect> next;
    next.reserve(freeRects_.size() + 4);
    for (const PixelRect& free : freeRects_) {
        if (!intersects(free, placed)) {
            next.push_back(free);
            continue;
        }
        // Keep the maximal free strips on each side of the placed rectangle.
        if (placed.x > free.x) next.push_back({free.x, free.y, placed.x - free.x, free.height});
        if (placed.right() < free.right()) {
            next.push_back({placed.right(), free.y, free.right() - placed.right(), free.height});
        }
        if (placed.y > free.y) next.push_back({free.x, free.y, free.width, placed.y - free.y});
        if (placed.bottom() < free.bottom()) {
            next.push_back({free.x, placed.bottom(), free.width, free.bottom() - placed.bottom()});
        }
    }
    freeRects_ = std::move(next);
}

void MaxRectsPacker::pruneContainedFreeRects() {
    std::vector<PixelRect> kept;
    kept.reserve(freeRects_.size());
    for (std::size_t i = 0; i < freeRects_.size(); ++i) {
        bool redundant = false;
        for (std::size_t j = 0; j < freeRects_.size() && !redundant; ++j) {
            if (i == j || !containsRect(freeRects_[j], freeRects_[i])) continue;
            // Of two equal rectangles the earlier one stays.
            redundant = freeRects_[i] != freeRects_[j] || j < i;
        }
        if (!redundant) kept.push_back(freeRects_[i]);
    }
    freeRects_ = std::move(kept);
}

}  // namespace platform
