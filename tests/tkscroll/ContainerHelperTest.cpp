/*
 * Checks that ContainerHelper finds a layer's child by its C++ type, taking the topmost match, and
 * that emptying a layer also ends its children's tweens and disposes them only on request.
 */
#include <gtest/gtest.h>

#include <memory>
#include "platform/core/Scheduler.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "toolkit/ui/ContainerHelper.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {
namespace {

class PanelLike : public platform::Sprite {};

TEST(ContainerHelperTest, FindsTheUppermostChildOfAKind) {
    platform::Scheduler juggler;
    ContainerHelper helper(juggler);
    platform::Sprite layer;
    auto lower = std::make_shared<PanelLike>();
    auto upper = std::make_shared<PanelLike>();
    layer.addChild(lower);
    layer.addChild(upper);
    // The topmost child is a quad of another type, so the search has to pass over it to reach
    // upper.
    layer.addChild(std::make_shared<platform::Quad>(5, 5));
    EXPECT_EQ(helper.getChildByClass<PanelLike>(layer), upper.get());
    EXPECT_EQ(helper.getChildByClass<GridSymbol>(layer), nullptr);
}

TEST(ContainerHelperTest, ClearStopsTweensAndDisposesWhenAsked) {
    platform::Scheduler juggler;
    ContainerHelper helper(juggler);
    for (bool dispose : {true, false}) {
        platform::Sprite layer;
        // Held here as well as by the layer, so the child can still be inspected after clear has
        // removed it.
        auto child = std::make_shared<platform::Quad>(5, 5);
        layer.addChild(child);
        layer.addChild(std::make_shared<platform::Quad>(5, 5));
        juggler.tween(child, 1.0, {{"x", 100}});
        helper.clear(layer, dispose);
        EXPECT_EQ(layer.numChildren(), 0);
        EXPECT_FALSE(juggler.containsTweens(child.get()));
        EXPECT_EQ(child->isDisposed(), dispose);
    }
}

}  // namespace
}  // namespace orvo
