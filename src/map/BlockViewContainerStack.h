#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Matrix.h"
#include "platform/display/Sprite.h"

namespace orvo {

class BlockView;

// The depth layers of the farm: one plain sprite per grid diagonal z = gridX + gridY, from minGridZ
// up to but not including maxGridZ, drawn in ascending z. A cell's screen height grows with its
// diagonal, so drawing the layers in order puts every view in front of those behind it without
// any sorting; moving a view between layers is one re-parenting.
//
// Front to back, the order of every search: layers from the largest z down, and in a layer from
// the view put there last down to the first.
class BlockViewContainerStack : public platform::Sprite {
public:
    using ViewTest = std::function<bool(const BlockView&)>;

    // The matrices are the geometry's; the stack keeps copies.
    BlockViewContainerStack(int minGridZ, int maxGridZ, const platform::Matrix& gridToViewMatrix,
                            const platform::Matrix& viewToGridMatrix);

    int minGridZ() const { return minGridZ_; }
    int maxGridZ() const { return maxGridZ_; }
    // The layer of diagonal z; none outside the range.
    platform::Sprite* layer(std::int64_t gridZ) const;
    // The layer holding the view; none when it is in no layer of this stack.
    platform::Sprite* layerOf(const BlockView& view) const;

    // Places the view at the cell's point and on top of layer gridX + gridY + int(size / 2), so a
    // wide view draws after the views on the back diagonals of its own footprint. Leaves the view's
    // cell to the scene.
    void add(const std::shared_ptr<BlockView>& blockView, int gridX, int gridY);
    // Places the view at the cell's point on top of layer gridX + gridY and sets its cell.
    void addBlockViewGrid(const std::shared_ptr<BlockView>& blockView, int gridX, int gridY);
    // The view stands at the view point already: it goes on top of the layer of the cell under the
    // point, and its cell becomes that cell (cut toward zero); its position is left as it is.
    void moveInStack(const std::shared_ptr<BlockView>& blockView, double viewX, double viewY);

    void setChildrenTouchable(bool touchable);
    void setChildrenAlpha(double alpha);
    // Every view passing the test, front to back.
    std::vector<std::shared_ptr<BlockView>> getChildrenBy(const ViewTest& test) const;
    // The front-most view passing the test, or none.
    std::shared_ptr<BlockView> getChildBy(const ViewTest& test) const;
    std::vector<std::shared_ptr<BlockView>> getAllChildren() const;
    // Every view, front to back; the views keep their own flags.
    void forEachView(const std::function<void(BlockView&)>& visit) const;
    // The layers' own touchability.
    void setLayerTouchable(bool touchable);

private:
    // Puts the view on top of layer z; outside the range nothing happens (a view stays where it was).
    // Depths are summed in 64 bits, so a cell from outside far off the map finds no layer instead of
    // wrapping round into one.
    void putIntoLayer(const std::shared_ptr<BlockView>& blockView, std::int64_t gridZ);

    int minGridZ_;
    int maxGridZ_;
    platform::Matrix gridToViewMatrix_;
    platform::Matrix viewToGridMatrix_;
    // The layer of z is layers_[z - minGridZ_].
    std::vector<std::shared_ptr<platform::Sprite>> layers_;
};

}  // namespace orvo
