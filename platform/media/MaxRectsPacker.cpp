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
    std::vector<PixelRect> untouched;
    std::vector<PixelRect> split;
    untouched.reserve(freeRects_.size());
    for (const PixelRect& free : freeRects_) {
        if (!intersects(free, placed)) {
            untouched.push_back(free);
            continue;
        }
        // Keep the maximal free strips on each side of the placed rectangle.
        if (placed.x > free.x) split.push_back({free.x, free.y, placed.x - free.x, free.height});
        if (placed.right() < free.right()) {
            split.push_back({placed.right(), free.y, free.right() - placed.right(), free.height});
        }
        if (placed.y > free.y) split.push_back({free.x, free.y, free.width, placed.y - free.y});
        if (placed.bottom() < free.bottom()) {
            split.push_back({free.x, placed.bottom(), free.width, free.bottom() - placed.bottom()});
        }
    }
    pruneContainedFreeRects(untouched, split);
}

void MaxRectsPacker::pruneContainedFreeRects(std::vector<PixelRect>& untouched, std::vector<PixelRect>& split) {
    // The free rectangles contained none of each other before, so an untouched one cannot hold another
    // untouched one, nor lie inside a strip (a strip is part of a rectangle that did not hold it). Only
    // the strips need checking, which keeps an insert near linear in the number of free rectangles.
    std::vector<PixelRect> newStrips;
    for (std::size_t i = 0; i < split.size(); ++i) {
        bool redundant = std::any_of(untouched.begin(), untouched.end(),
                                     [&](const PixelRect& old) { return containsRect(old, split[i]); });
        for (std::size_t j = 0; j < split.size() && !redundant; ++j) {
            // Of two equal strips the earlier one stays.
            redundant = i != j && containsRect(split[j], split[i]) && (split[i] != split[j] || j < i);
        }
        if (!redundant) newStrips.push_back(split[i]);
    }
    freeRects_ = std::move(untouched);
    freeRects_.insert(freeRects_.end(), newStrips.begin(), newStrips.end());
}

}  // namespace platform
