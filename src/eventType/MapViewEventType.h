#pragma once

namespace orvo {

// The map's event vocabulary.
struct MapViewEventType {
    // The scene, not bubbling, when move mode lifts a view; data: the view.
    static constexpr const char* START_DRAG = "MapViewEventTypeStartDrag";
    // The build-progress panel on the scene when a construction's time is over (data: the view);
    // the skip panel, bubbling and without data, after a paid skip. The value is the game's spelling.
    static constexpr const char* BLOCKVIEW_BUILT = "MapViewEventTypeBlockViewBuildt";
    // The shop-guest queue on the scene, not bubbling, when a guest starts to leave.
    static constexpr const char* GUEST_LEFT = "MapViewEventTypeGuestLeft";
    // A walker's commander, bubbling from the walker after each step; data: a BlockViewMove. The
    // scene stops it and moves the walker's cell, layer and record on.
    static constexpr const char* BLOCKVIEW_MOVE = "MapViewEventTypeBlockViewMove";

    // The data of BLOCKVIEW_MOVE: the cell reached and its view point.
    struct BlockViewMove {
        int toGridX = 0;
        int toGridY = 0;
        int toX = 0;
        int toY = 0;
    };
};

}  // namespace orvo
