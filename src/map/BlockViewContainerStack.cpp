/*
 * Keeps block views in depth order by re-parenting instead of sorting: each placing method turns a
 * position into a diagonal and hands the view to putIntoLayer. Placing from a cell goes through
 * gridToViewMatrix_, while a view that has already moved goes the other way through
 * viewToGridMatrix_. The constructor makes the layers and no method here adds or drops one, so
 * index and draw order stay in step. Searches walk both layers and children backwards to meet the
 * front-most view first.
 */
#include "map/BlockViewContainerStack.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "map/blockView/BlockView.h"

namespace orvo {
namespace {

// A fractional cell coordinate cut toward zero, held to the int range (a point far off the map
// must not overflow the conversion).
int cellOf(double coordinate) {
    // NaN would pass through std::clamp unchanged, and converting it to int is undefined.
    if (std::isnan(coordinate)) return 0;
    // Cutting toward zero puts -0.5 and 0.5 both in cell 0, where rounding down would give -1 for
    // the first.
    return int(std::clamp(std::trunc(coordinate), double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

}  // namespace

BlockViewContainerStack::BlockViewContainerStack(int minGridZ, int maxGridZ, const platform::Matrix& gridToViewMatrix,
                                                 const platform::Matrix& viewToGridMatrix)
    : minGridZ_(minGridZ),
      maxGridZ_(maxGridZ),
      gridToViewMatrix_(gridToViewMatrix),
      viewToGridMatrix_(viewToGridMatrix) {
    // Ascending z fixes both index and child order: for a range of -2 to 3, layer -2 is index 0
    // and layer 2 is index 4.
    for (int z = minGridZ_; z < maxGridZ_; ++z) {
        auto layer = std::make_shared<platform::Sprite>();
        layers_.push_back(layer);
        addChild(layer);
    }
}

platform::Sprite* BlockViewContainerStack::layer(std::int64_t gridZ) const {
    // Checked before the subtraction, so the index can be neither negative nor past the end.
    if (gridZ < minGridZ_ || gridZ >= maxGridZ_) return nullptr;
    return layers_[std::size_t(gridZ - minGridZ_)].get();
}

platform::Sprite* BlockViewContainerStack::layerOf(const BlockView& view) const {
    auto* parent = dynamic_cast<platform::Sprite*>(view.parent());
    // Only a direct child of a layer counts, so a view nested deeper yields null.
    return parent && parent->parent() == this ? parent : nullptr;
}

void BlockViewContainerStack::putIntoLayer(const std::shared_ptr<BlockView>& blockView, std::int64_t gridZ) {
    if (platform::Sprite* target = layer(gridZ)) target->addChild(blockView);
}

void BlockViewContainerStack::add(const std::shared_ptr<BlockView>& blockView, int gridX, int gridY) {
    const platform::Point point = gridToViewMatrix_.transformPoint(gridX, gridY);
    blockView->setPosition(point.x, point.y);
    // Size 3 at cell (4, 5) goes to 4 + 5 + int(1.5) = layer 10. Widening the first operand makes
    // the whole sum 64-bit.
    putIntoLayer(blockView, std::int64_t(gridX) + gridY + int(blockView->size() * 0.5));
}

// Position and cell are set even when the diagonal has no layer.
void BlockViewContainerStack::addBlockViewGrid(const std::shared_ptr<BlockView>& blockView, int gridX, int gridY) {
    const platform::Point point = gridToViewMatrix_.transformPoint(gridX, gridY);
    blockView->setPosition(point.x, point.y);
    putIntoLayer(blockView, std::int64_t(gridX) + gridY);
    blockView->setGridX(gridX);
    blockView->setGridY(gridY);
}

void BlockViewContainerStack::moveInStack(const std::shared_ptr<BlockView>& blockView, double viewX, double viewY) {
    const platform::Point grid = viewToGridMatrix_.transformPoint(viewX, viewY);
    // The sum is cut once, after adding: a grid point of (2.6, 3.7) goes to layer 6, while its
    // cell becomes (2, 3).
    putIntoLayer(blockView, cellOf(grid.x + grid.y));
    blockView->setGridX(cellOf(grid.x));
    blockView->setGridY(cellOf(grid.y));
}

void BlockViewContainerStack::forEachView(const std::function<void(BlockView&)>& visit) const {
    for (auto layerIt = layers_.rbegin(); layerIt != layers_.rend(); ++layerIt) {
        // A copy: the visit may move views between layers.
        const auto views = (*layerIt)->children();
        for (auto viewIt = views.rbegin(); viewIt != views.rend(); ++viewIt) {
            if (auto* view = dynamic_cast<BlockView*>(viewIt->get())) visit(*view);
        }
    }
}

void BlockViewContainerStack::setChildrenTouchable(bool touchable) {
    forEachView([touchable](BlockView& view) { view.setTouchable(touchable); });
}

void BlockViewContainerStack::setChildrenAlpha(double alpha) {
    forEachView([alpha](BlockView& view) { view.setAlpha(alpha); });
}

std::vector<std::shared_ptr<BlockView>> BlockViewContainerStack::getChildrenBy(const ViewTest& test) const {
    std::vector<std::shared_ptr<BlockView>> found;
    for (auto layerIt = layers_.rbegin(); layerIt != layers_.rend(); ++layerIt) {
        // Unlike forEachView, this takes no copy, so the test must not move views between layers.
        const auto& views = (*layerIt)->children();
        for (auto viewIt = views.rbegin(); viewIt != views.rend(); ++viewIt) {
            auto view = std::dynamic_pointer_cast<BlockView>(*viewIt);
            if (view && test(*view)) found.push_back(std::move(view));
        }
    }
    return found;
}

std::shared_ptr<BlockView> BlockViewContainerStack::getChildBy(const ViewTest& test) const {
    for (auto layerIt = layers_.rbegin(); layerIt != layers_.rend(); ++layerIt) {
        const auto& views = (*layerIt)->children();
        for (auto viewIt = views.rbegin(); viewIt != views.rend(); ++viewIt) {
            auto view = std::dynamic_pointer_cast<BlockView>(*viewIt);
            if (view && test(*view)) return view;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<BlockView>> BlockViewContainerStack::getAllChildren() const {
    return getChildrenBy([](const BlockView&) { return true; });
}

void BlockViewContainerStack::setLayerTouchable(bool touchable) {
    for (const auto& layer : layers_) layer->setTouchable(touchable);
}

}  // namespace orvo
