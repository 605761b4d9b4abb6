#pragma once

#include <memory>

namespace orvo {

class BlockView;
class Chest;
class MapView;
class Me;

// A treasure chest picked up by a tap: its gains go to the signed-in player and pop out of it, the
// chest leaves the map and the sparkle "effect_1" plays where it stood (skipped when the effect
// cannot be made). The own farm and a visited farm differ only in what they do with the chest's
// record, which is theirs to do.
class ChestPickUp {
public:
    static void pickUp(MapView& mapView, Me& me, const std::shared_ptr<BlockView>& chestView, Chest& chest);
};

}  // namespace orvo
