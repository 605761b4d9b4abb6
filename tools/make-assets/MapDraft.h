#pragma once

#include <functional>
#include <string>

#include "IsoCanvas.h"
#include "PictureDraft.h"

namespace orvo::assets {

// Drafts of map pictures drawn in the map's isometry.
class MapDraft {
public:
    using Paint = std::function<void(IsoCanvas&)>;

    // A picture of something standing on w x h cells and reaching rise pixels above its footprint's top
    // corner; that corner is the pivot, so the footprint lands on the cells of the view's anchor.
    static PictureDraft standing(const std::string& name, double w, double h, double rise, Paint paint);
    // A picture drawn about a point of its own (a part of an armature, an upright figure): the pivot is
    // (pivotX, pivotY) of a width x height picture.
    static PictureDraft around(const std::string& name, int width, int height, double pivotX, double pivotY,
                               std::function<void(platform::BitmapData&)> paint);
};

}  // namespace orvo::assets
