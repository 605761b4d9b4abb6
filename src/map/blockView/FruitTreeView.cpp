#include "map/blockView/FruitTreeView.h"

#include "data/block/FruitTree.h"

namespace orvo {
namespace {

// Units per cell of depth that the picture's anchor moves down.
constexpr double FOOT_DROP_PER_CELL = 25;

}  // namespace

std::shared_ptr<FruitTree> FruitTreeView::fruitTree() const { return std::dynamic_pointer_cast<FruitTree>(block()); }

void FruitTreeView::addBody() {
    if (body()) return;
    ImageBodyView::addBody();
    if (!body() || !block()) return;
    const double drop = block()->h() * FOOT_DROP_PER_CELL;
    body()->setPivotY(body()->pivotY() + drop);
    body()->setY(body()->y() + drop);
    applyScale();
}

}  // namespace orvo
