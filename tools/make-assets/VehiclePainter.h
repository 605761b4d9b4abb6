#pragma once

#include <string>

#include "IsoCanvas.h"

namespace orvo::assets {

// The delivery trucks and the train, drawn on the ground in the map's isometry.
class VehiclePainter {
public:
    // A truck along gy around the canvas origin; towards the viewer (cab at the lower left) or away
    // from it (its back doors at the lower left).
    static void truck(IsoCanvas& iso, const std::string& assetName, bool away);
    // A locomotive with two carriages along gx, from the canvas origin, on a stretch of track that
    // reaches TRACK_BEYOND cells past either end.
    static void train(IsoCanvas& iso);
    static constexpr double TRAIN_LENGTH = 4.6;  // cells along gx
    static constexpr double TRACK_BEYOND = 0.8;
    // Ballast, sleepers and two rails along gx from `from` to `to`, between gy0 and gy1.
    static void track(IsoCanvas& iso, double from, double to, double gy0, double gy1);
};

}  // namespace orvo::assets
