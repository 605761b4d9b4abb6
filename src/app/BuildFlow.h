#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "helper/LifetimeToken.h"
#include "map/GridPoint.h"
#include "platform/display/Point.h"

namespace orvo {

class BlockSale;
class BlockSaleOption;
class BlockView;
class BuildLog;
class GameManager;
class MapView;

// The game manager's turning of a purchase into a block on the farm: a preview of the bought block
// that the player moves in move mode, the price checked and paid on confirm, then either a
// construction site (a block with a construction time) or the finished block; the construction's
// experience when the player opens the finished building; and copies placed one after another for an
// offer sold without limit. It keeps no state between calls: one placement lives in the moving
// panel's two functions.
class BuildFlow {
public:
    static constexpr const char* NO_COSTS = "No costs";
    // Every construction in a developer run.
    static constexpr int DEVELOPER_BUILD_SECONDS = 10;
    // A coordinate of this value is not given.
    static constexpr int NO_COORDINATE = std::numeric_limits<int>::min();

    using ViewPtr = std::shared_ptr<BlockView>;
    using SalePtr = std::shared_ptr<BlockSale>;
    using OptionPtr = std::shared_ptr<BlockSaleOption>;

    explicit BuildFlow(GameManager& game) : game_(game) {}

    // Puts a preview of the offer's block on the given cell, else on the cell under the screen's
    // centre, in move mode, and brings the camera to it. The preview, for what points at it (the
    // tutorial); none when the block has no view or the player's own farm is not shown.
    ViewPtr build(const SalePtr& blockSale, const OptionPtr& currentOption, std::optional<GridPoint> toGridPoint = {});
    // What the moving panel's buttons run for the preview; the panel passes the cell just below it.
    void confirm(const ViewPtr& preview, const SalePtr& blockSale, const OptionPtr& option, const platform::Point& below);
    void cancel(const ViewPtr& preview);
    // Pays for the block where the view stands and places it (a site, or the finished block), then
    // saves. False, with the floating text "No costs" and nothing placed, when the player cannot pay.
    bool buyBlockView(const ViewPtr& blockView, BlockSale& blockSale, BlockSaleOption& blockSaleOption);
    // Turns a finished site into its block and grants the site's experience. Nothing for a site whose
    // record has left the player's build logger (it was opened already).
    void openBuildBlockView(const std::shared_ptr<BuildLog>& buildLog, const ViewPtr& blockView);

private:
    void placeSite(BlockSale& blockSale, int gridX, int gridY);
    void placeBlock(BlockSale& blockSale, int gridX, int gridY);
    static void startAnimation(const ViewPtr& view);
    MapView& map();

    GameManager& game_;
    // The moving panel may outlive a flow that tests replace; its buttons then do nothing.
    LifetimeToken lifetime_;
};

}  // namespace orvo
