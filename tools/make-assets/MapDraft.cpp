/*
 * Prepares drafts without painting: each carries its name, size, pivot and a drawing function,
 * which for standing pictures first builds an isometric canvas on the bitmap it is given.
 */
#include "MapDraft.h"

#include <cmath>

namespace orvo::assets {

PictureDraft MapDraft::standing(const std::string& name, double w, double h, double rise, Paint paint) {
    constexpr int MARGIN = 2;
    // The footprint's left corner lies 50 * h left of its top corner, so this shift keeps it
    // inside the margin. A 3 x 3 footprint with rise 40 gets its origin at (152, 40) in a 304 x
    // 192 picture.
    const PointD origin{MARGIN + 50 * h, std::ceil(rise)};
    PictureDraft draft;
    draft.name = name;
    draft.width = int(std::ceil(50 * (w + h))) + 2 * MARGIN;
    draft.height = int(std::ceil(25 * (w + h) + rise)) + MARGIN;
    draft.pivotX = origin.x;
    draft.pivotY = origin.y;
    draft.drawing = [origin, paint = std::move(paint)](platform::BitmapData& picture) {
        IsoCanvas iso(picture, origin);
        paint(iso);
    };
    return draft;
}

PictureDraft MapDraft::around(const std::string& name, int width, int height, double pivotX, double pivotY,
                              std::function<void(platform::BitmapData&)> paint) {
    PictureDraft draft;
    draft.name = name;
    draft.width = width;
    draft.height = height;
    draft.pivotX = pivotX;
    draft.pivotY = pivotY;
    draft.drawing = std::move(paint);
    return draft;
}

}  // namespace orvo::assets
