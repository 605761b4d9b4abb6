#pragma once

#include <memory>
#include <string>

namespace orvo {

class BlockView;
class MapPreset;
class MapView;
class Player;

// A tap on a fixed map object the shown player has not opened yet (no preset record): above the
// player's level only an alert; otherwise the obstacle's clearing panel, the repair panel of a
// house, garage, station or factory, the monument choice of a rented plot, or the purchase of a
// co-op building or a locked area through the cost dialog. Other kinds do nothing.
class ClosedPresetTap {
public:
    static constexpr const char* LEVEL_ALERT = "레벨이 모자람.";
    static constexpr const char* LEVEL_ALERT_SUFFIX = "에 열수 있음";
    static constexpr const char* OPEN_TITLE = "열기";
    static constexpr int OBSTACLE_PANEL_SIZE = 100;

    // The scene owns the tap handler that owns this and outlives both.
    explicit ClosedPresetTap(MapView& mapView) : mapView_(mapView) {}

    void apply(const std::shared_ptr<BlockView>& view, const std::shared_ptr<MapPreset>& preset, const Player& shown);

    // "레벨이 모자람." and, on a second line, the level from which the preset opens.
    static std::string levelAlertText(int presetLevel);

private:
    void buyCoop(const std::shared_ptr<MapPreset>& preset);
    void buyLockedArea(const std::shared_ptr<BlockView>& view, const std::shared_ptr<MapPreset>& preset);

    MapView& mapView_;
};

}  // namespace orvo
