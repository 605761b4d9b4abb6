#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "GameSession.h"
#include "map/GridPoint.h"
#include "map/MapData.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "map/manager/MapFinder.h"
#include "platform/display/TouchProcessor.h"
#include "toolkit/IMapCamera.h"
#include "ui/panel/DragHitTest.h"
#include "ui/panel/FieldGatherPanel.h"
#include "ui/panel/MovingPanel.h"
#include "ui/panel/SowPanel.h"
#include "ui/symbol/DataDragSymbol.h"
#include "ui/symbol/NewDragSymbol.h"

namespace orvo::test {

// A player's finger on the farm of a running game: a tool's stroke over fields, a long press that
// lifts an object, and a drag of the object being moved (lifted, or offered by a shop or an editor)
// cell by cell to where it is put down. Every change of the finger is a frame of its own.
class MapFinger {
public:
    explicit MapFinger(GameSession& game) : game_(game) {}

    GameSession& game() { return game_; }

    MapView& map() { return *game_.game().mapView(); }
    std::shared_ptr<BlockView> viewOf(const std::string& key) { return map().finder().getChildByHasBlockKey(key); }
    template <class Panel>
    std::shared_ptr<Panel> panelOnTheMap() {
        for (const auto& child : map().panelContainer().children())
            if (auto panel = std::dynamic_pointer_cast<Panel>(child)) return panel;
        return nullptr;
    }

    // The camera settles on the view, as it does on a view a player is about to touch.
    void bringIntoView(const BlockView& view) {
        game_.game().mapViewContainer()->zoomInTo(view.x(), view.y(), 0.5, 0.5, 1, 0.3);
        game_.runFor(1);
    }

    // The point (dx, dy) from where the view stands, on the stage.
    platform::Point besideView(const std::string& key, double dx, double dy) {
        const auto view = viewOf(key);
        return view->parent()->localToGlobal({view->x() + dx, view->y() + dy});
    }
    // A finger whose hit point (lifted above the finger) is the middle of the field's box.
    platform::Point fieldFinger(const std::string& key) {
        const DragHitTest::Box box = DragHitTest::FIELD_BOX;
        return besideView(key, box.left + box.width / 2 - DragHitTest::BOX_FINGER_DX,
                          box.top + box.height / 2 - DragHitTest::BOX_FINGER_DY);
    }
    platform::Point fieldMiddle(const std::string& key) { return besideView(key, 0, viewOf(key)->size() * 25.0); }
    // The middle of the cell's diamond, on the stage.
    platform::Point cellMiddle(int gridX, int gridY) {
        const platform::Point top = map().mapData().toViewPoint(gridX, gridY);
        return map().localToGlobal({top.x, top.y + map().mapData().gridHeight() / 2.0});
    }
    // The middle of the view's footprint, on the stage.
    static platform::Point footprintMiddle(const BlockView& view) { return view.localToGlobal({0, 12.5 * (view.w() + view.h())}); }

    void touch(platform::TouchPhase phase, const platform::Point& at) {
        game_.app().display().touchProcessor().injectTouch(0, phase, at.x, at.y);
        finger_ = at;
        game_.step();
    }
    void lift() { touch(platform::TouchPhase::Ended, finger_); }

    // Presses the middle of the icon, moves past the drag threshold and on through the points; the
    // finger stays down.
    void strokeFrom(const platform::DisplayObject& icon, const std::vector<platform::Point>& points) {
        const platform::Rectangle bounds = icon.getBounds(nullptr);
        const platform::Point start{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        touch(platform::TouchPhase::Began, start);
        touch(platform::TouchPhase::Moved, start + platform::Point{30, 0});
        for (const auto& at : points) touch(platform::TouchPhase::Moved, at);
    }
    // A tap on the first field opens the sickle; the finger takes it and crosses every field, and
    // stays down on the last.
    void strokeTheSickleOver(const std::vector<std::string>& fields) {
        const platform::Point field = fieldMiddle(fields.front());
        game_.tap(field.x, field.y);
        ASSERT_TRUE(game_.runUntil([&] { return panelOnTheMap<FieldGatherPanel>() != nullptr; }, 5)) << "no sickle on the field";
        game_.runFor(0.5);
        // The first move onto the tapped field arms the stroke; the crossing starts with the next.
        std::vector<platform::Point> points{fieldFinger(fields.front())};
        for (const auto& key : fields) points.push_back(fieldFinger(key));
        strokeFrom(*panelOnTheMap<FieldGatherPanel>()->getSymbolByIdx(0)->icon(), points);
    }
    // A tap on the first field opens the seeds; the rice is dragged over the fields and lifted.
    void sowRiceOver(const std::vector<std::string>& fields) {
        const platform::Point field = fieldMiddle(fields.front());
        game_.tap(field.x, field.y);
        ASSERT_TRUE(game_.runUntil([&] {
            const auto panel = panelOnTheMap<SowPanel>();
            return panel && panel->getSymbolByIdx(0);
        }, 5)) << "no seeds on the field";
        game_.runFor(0.5);
        const auto rice = std::dynamic_pointer_cast<DataDragSymbol>(panelOnTheMap<SowPanel>()->getSymbolByIdx(0));
        ASSERT_EQ(rice->data()->key(), "70_1");
        std::vector<platform::Point> points{fieldMiddle(fields.front())};
        for (const auto& key : fields) points.push_back(fieldMiddle(key));
        strokeFrom(*rice->icon(), points);
        lift();
    }

    // Presses the middle of the view's footprint and holds still until the long press lifts it; the
    // finger stays down on it.
    void liftByLongPress(const BlockView& view) {
        bringIntoView(view);
        touch(platform::TouchPhase::Began, footprintMiddle(view));
        ASSERT_TRUE(game_.runUntil([&] { return map().movingBlockView().get() == &view; }, 2)) << "the long press lifts nothing";
    }
    // Drags the view being moved to the cell, one cell a move, and lifts the finger there. A finger
    // still down from the lift drags on; otherwise it presses the view's footprint first.
    void dragMovedViewTo(const BlockView& view, const GridPoint& to) {
        if (!fingerDown()) touch(platform::TouchPhase::Began, footprintMiddle(view));
        const GridPoint from{view.gridX(), view.gridY()};
        const int steps = std::max({1, std::abs(to.x - from.x), std::abs(to.y - from.y)});
        const platform::Point start = finger_;
        const platform::Point shift = cellMiddle(to.x, to.y) - cellMiddle(from.x, from.y);
        for (int step = 1; step <= steps; ++step) touch(platform::TouchPhase::Moved, start + shift * (double(step) / steps));
        lift();
    }
    // Drags the view being moved to the nearest cell within ten where it may be put down (the move
    // panel's ok enabled), and lifts the finger there; the cell.
    GridPoint dragMovedViewToAFreeCell(const BlockView& view) {
        const GridPoint from{view.gridX(), view.gridY()};
        for (int distance = 1; distance < 10; ++distance) {
            for (const GridPoint step : {GridPoint{distance, 0}, GridPoint{0, distance}, GridPoint{-distance, 0}}) {
                const GridPoint to{from.x + step.x, from.y + step.y};
                dragMovedViewTo(view, to);
                if (view.gridX() == to.x && view.gridY() == to.y && map().movingPanel() &&
                    map().movingPanel()->okBtn()->enabled())
                    return to;
            }
        }
        ADD_FAILURE() << "no free cell near " << from.x << ", " << from.y;
        return from;
    }

private:
    bool fingerDown() { return game_.app().display().touchProcessor().numCurrentTouches() > 0; }

    GameSession& game_;
    platform::Point finger_;
};

}  // namespace orvo::test
