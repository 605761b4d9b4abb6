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
    // A locomotive with two carriages along gx, from the canvas origin.
    static void train(IsoCanvas& iso);
    static constexpr double TRAIN_LENGTH = 4.6;  // cells along gx
};

}  // namespace orvo::assets
