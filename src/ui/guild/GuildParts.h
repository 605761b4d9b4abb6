#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/IDataQty.h"
#include "helper/LifetimeToken.h"
#include "platform/display/Button.h"
#include "platform/display/Canvas.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

namespace orvo {

class GridContainer;
class GridScroller;

// The pieces the guild screens are put together from: white and grey rounded backs, "korHead"
// texts, plain labelled buttons wired to a handler that lives only as long as its screen, and the
// cleaning of texts that come from other players.
class GuildParts {
public:
    static constexpr double RADIUS = 20;
    static constexpr std::uint32_t WHITE = 0xFFFFFF;
    static constexpr std::uint32_t LIGHT_GREY = 0xE6E6E6;
    static constexpr std::uint32_t BORDER_GREY = 0x9E9E9E;
    static constexpr std::uint32_t BLACK = 0x000000;
    static constexpr std::uint32_t DARK_GREY = 0x333333;

    // A rounded back of that size at (x, y), added under what the container already holds; a touch
    // on it is a touch on the container (a list's cell is tapped on its back).
    static std::shared_ptr<platform::Canvas> addBack(platform::DisplayObjectContainer& into, double width,
                                                     double height, std::uint32_t color = WHITE, double x = 0,
                                                     double y = 0);
    // One line of text pw wide at (x, y), one line high; size is in design units.
    static std::shared_ptr<platform::TextField> addText(platform::DisplayObjectContainer& into, const std::string& text,
                                                        int pw, int size, double x, double y,
                                                        std::string_view hAlign = "left",
                                                        std::uint32_t color = BLACK);
    // A text of fixed box that shrinks its letters to stay inside it (names and intros of any
    // length): on one line, or broken into lines where it has room for more than one, or where one
    // line cannot hold it even in the smallest letters.
    static std::shared_ptr<platform::TextField> addFittedText(platform::DisplayObjectContainer& into,
                                                              const std::string& text, double width, double height,
                                                              int size, double x, double y,
                                                              std::string_view hAlign = "left",
                                                              std::uint32_t color = BLACK, bool lines = false);
    // Gives a fitted text its new text, broken into lines only where one line cannot hold it.
    static void setFittedText(platform::TextField& field, const std::string& text);
    // A grey-bordered white field with the value inside it, left-aligned; a field higher than a line
    // breaks its value into lines.
    static std::shared_ptr<platform::TextField> addBorderedValue(platform::DisplayObjectContainer& into,
                                                                 const std::string& value, double width,
                                                                 double height, int size, double x, double y);
    // A plain labelled button at (x, y) whose label shrinks to fit it; each press runs onPress, with
    // the click, while the screen's token lives.
    static std::shared_ptr<platform::Button> addButton(platform::DisplayObjectContainer& into,
                                                       const LifetimeToken& lifetime, int width, int height,
                                                       const std::string& label, double x, double y,
                                                       std::function<void()> onPress);
    // Wires a button made elsewhere the same way.
    static void wire(platform::Button& button, const LifetimeToken& lifetime, std::function<void()> onPress);

    // A drag scroller of width x height at (x, y) over the grid ("horizontal" or "vertical"); a tap
    // that did not scroll runs onTap while the screen's token lives.
    static std::shared_ptr<GridScroller> addScroller(platform::DisplayObjectContainer& into,
                                                     const LifetimeToken& lifetime,
                                                     const std::shared_ptr<GridContainer>& grid, int width, int height,
                                                     const std::string& direction, double x, double y,
                                                     std::function<void()> onTap = {});
    // A single row of reward lines (icon and quantity) at (x, y).
    static std::shared_ptr<GridContainer> addRewardRow(platform::DisplayObjectContainer& into, double x, double y);
    // The row shows these rewards in place of what it showed.
    static void showRewards(GridContainer& row, const DataQtyList& rewards);

    // The game's save after a change the player must keep (the game manager's save, which writes
    // only while saving is on); nothing without a game.
    static void saveGame();
};

}  // namespace orvo
