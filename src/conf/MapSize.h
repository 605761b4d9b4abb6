#pragma once

#include <nlohmann/json.hpp>

#include <vector>

namespace orvo {

// The farm's edge by player level, from the "MapSize" settings group ("lv": "x,y").
class MapSize {
public:
    struct Edge {
        double x = 0;
        double y = 0;
    };

    MapSize(int lv, Edge edge) : lv_(lv), edge_(edge) {}

    int lv() const { return lv_; }
    const Edge& edge() const { return edge_; }

    // Rebuilds the list from the group, ordered by level.
    static void reset(const nlohmann::json& group);
    static const std::vector<MapSize>& mapSizes() { return mapSizes_; }

private:
    int lv_ = 0;
    Edge edge_;
    // Defined in the source: a vector of the class itself needs the class complete.
    static std::vector<MapSize> mapSizes_;
};

}  // namespace orvo
