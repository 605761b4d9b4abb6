#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "map/GridPoint.h"

namespace orvo {

class BlockView;
class FieldView;
class MapView;
class NpcView;

// What several step scripts look up on the farm or do to it: the home and its seat row, views by
// key, the fields from the back of the map to the front, and a scripted walk that never leaves its
// caller waiting. Callbacks given here must already be guarded by the calling step.
class StepHelper {
public:
    using CompFunc = std::function<void()>;

    // The home house, whose row in front of it is where villagers sit.
    static constexpr const char* HOME_KEY = "13_1";

    static MapView* mapView();
    static std::shared_ptr<BlockView> viewByKey(const std::string& blockKey);
    static std::shared_ptr<NpcView> npcView(const std::string& npcKey);
    // The cell (home.x + dx, home.y + home.h + dy): dy 1 is the seat row in front of the home.
    // None without a home on the map.
    static bool cellInFrontOfHome(int dx, int dy, GridPoint& cell);
    // Back of the map to front (increasing gridX + gridY; within one depth, in the order added).
    static std::vector<std::shared_ptr<FieldView>> fieldsBackToFront();
    static std::vector<std::shared_ptr<BlockView>> viewsBackToFront(const std::string& blockKey);

    // Walks the view to the cell at the time scale (the map's walk); done runs on arrival, and at
    // once when the view cannot walk, is not on the map or has no route there.
    static void walkTo(const std::shared_ptr<BlockView>& view, double timeScale, GridPoint cell, CompFunc done);
    // Puts the view on the cell at once: its depth layer, its recorded cell and its picture.
    static void placeAt(const std::shared_ptr<BlockView>& view, GridPoint cell);
};

}  // namespace orvo
