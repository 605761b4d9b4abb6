/*
 * Checks the parent and child links of the display tree and the events sent when an object is
 * added, removed or moved. Most tests start from a small chain that is not yet on a stage, attach
 * listeners, change the tree and compare the events heard with an exact list. The order in that
 * list is part of the contract, since listeners may rely on it. Other tests cover child order,
 * refused changes, disposal and the frame event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

// Records "name:event" for every stage and parent event heard by the objects it watches.
class EventLog {
public:
    // Only events whose target is the watched object are logged, so one that passes through from a
    // descendant is not mistaken for its own. The listener keeps plain references, so log and
    // object must both exist whenever such an event is sent.
    void watch(DisplayObject& object, const std::string& name) {
        for (const char* type : {"added", "removed", "addedToStage", "removedFromStage"}) {
            object.addEventListener(type, [this, name, &object](Event& e) {
                if (e.target() == &object) lines.push_back(name + ":" + e.type());
            });
        }
    }
    std::vector<std::string> lines;
};

// A chain of branch, twig and leaf beside a separate stage. The branch is deliberately left
// unattached, so a test decides when stage events begin and can start listening before that.
struct Tree {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 100);
    std::shared_ptr<Sprite> branch = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> twig = std::make_shared<Sprite>();
    std::shared_ptr<Quad> leaf = std::make_shared<Quad>(10, 10);
    Tree() {
        branch->addChild(twig);
        twig->addChild(leaf);
    }
};

TEST(DisplayTreeTest, StageEventsReachWholeSubtree) {
    Tree t;
    EventLog log;
    log.watch(*t.branch, "branch");
    log.watch(*t.twig, "twig");
    log.watch(*t.leaf, "leaf");

    // Only the branch changes its parent, so it alone hears "added"; the whole subtree joins the
    // stage, and that news travels from parent to child.
    t.stage->addChild(t.branch);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"branch:added", "branch:addedToStage", "twig:addedToStage",
                                                   "leaf:addedToStage"}));
    EXPECT_EQ(t.leaf->stage(), t.stage.get());
    // The root is the topmost object below the stage, not the stage itself.
    EXPECT_EQ(t.leaf->root(), t.branch.get());

    log.lines.clear();
    t.branch->removeFromParent();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"branch:removed", "branch:removedFromStage",
                                                   "twig:removedFromStage", "leaf:removedFromStage"}));
    EXPECT_EQ(t.leaf->stage(), nullptr);
}

TEST(DisplayTreeTest, MovingOffStageSubtreeSendsNoStageEvents) {
    Tree t;
    EventLog log;
    log.watch(*t.leaf, "leaf");
    auto other = std::make_shared<Sprite>();
    // Adding to a new parent first takes the leaf out of its old one, so both events come, in that
    // order. Neither tree is on a stage, hence no stage events.
    other->addChild(t.leaf);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"leaf:removed", "leaf:added"}));
    EXPECT_EQ(t.twig->numChildren(), 0);
    EXPECT_EQ(t.leaf->parent(), other.get());
}

TEST(DisplayTreeTest, MovingBetweenStagedParentsLeavesAndRejoinsStage) {
    Tree t;
    auto other = std::make_shared<Sprite>();
    t.stage->addChild(t.branch);
    t.stage->addChild(other);
    EventLog log;
    log.watch(*t.leaf, "leaf");
    // Both parents are on the same stage, yet the leaf leaves it and joins again; stage listeners
    // must expect the pair.
    other->addChild(t.leaf);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"leaf:removed", "leaf:removedFromStage", "leaf:added",
                                                   "leaf:addedToStage"}));
}

TEST(DisplayTreeTest, ChildOrderOperations) {
    auto parent = std::make_shared<Sprite>();
    // Keeps its own hold on the children, so they can still be examined after the parent has let
    // them go.
    std::vector<std::shared_ptr<Quad>> kids;
    for (const char* name : {"a", "b", "c"}) {
        kids.push_back(std::make_shared<Quad>(1, 1));
        kids.back()->setName(name);
        parent->addChild(kids.back());
    }
    auto names = [&] {
        std::string out;
        for (const auto& child : parent->children()) out += child->name();
        return out;
    };
    parent->setChildIndex(kids[2].get(), 0);
    EXPECT_EQ(names(), "cab");
    // For an object that is already a child this is a move: "cab" without b is "ca", and putting b
    // at index 1 gives "cba".
    parent->addChildAt(kids[1], 1);
    EXPECT_EQ(names(), "cba");
    parent->swapChildren(kids[0].get(), kids[2].get());
    EXPECT_EQ(names(), "abc");
    parent->sortChildren([](const auto& x, const auto& y) { return x->name() > y->name(); });
    EXPECT_EQ(names(), "cba");
    EXPECT_EQ(parent->getChildByName("b"), kids[1]);
    EXPECT_EQ(parent->getChildByName("z"), nullptr);
    // Negative indices count from the end, and the last of "cba" is a. An index past the end gives
    // null.
    EXPECT_EQ(parent->getChildAt(-1), kids[0]);
    EXPECT_EQ(parent->getChildAt(3), nullptr);
    parent->removeChildAt(0);
    EXPECT_EQ(names(), "ba");
    parent->removeChildren();
    EXPECT_EQ(parent->numChildren(), 0);
    EXPECT_EQ(kids[0]->parent(), nullptr);
}

TEST(DisplayTreeTest, RefusesCyclesAndBadIndices) {
    Tree t;
    EXPECT_EQ(t.leaf->parent(), t.twig.get());
    // The twig already sits below the branch, so accepting this would make the branch its own
    // ancestor. Refusals are reported by a null result.
    EXPECT_EQ(t.twig->addChild(t.branch), nullptr);
    EXPECT_EQ(t.branch->addChild(t.branch), nullptr);
    EXPECT_EQ(t.branch->addChildAt(std::make_shared<Quad>(1, 1), 5), nullptr);
    EXPECT_EQ(t.branch->addChild(t.stage), nullptr);
    EXPECT_EQ(t.branch->parent(), nullptr);
    // The refused calls have changed nothing: the twig is still the only child.
    EXPECT_EQ(t.branch->numChildren(), 1);
    EXPECT_TRUE(t.branch->contains(t.leaf.get()));
    EXPECT_FALSE(t.leaf->parent()->contains(t.branch.get()));
}

TEST(DisplayTreeTest, DisposeDropsListenersAndChildren) {
    Tree t;
    int heard = 0;
    t.leaf->addEventListener("ping", [&](Event&) { ++heard; });
    t.branch->removeFromParent(true);
    t.branch->dispose();
    // The fixture still holds the leaf, so it can be asked after disposal. Disposing at the branch
    // reached it two levels down and took its listener away.
    t.leaf->dispatchEventWith("ping");
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(t.leaf->isDisposed());
}

TEST(DisplayTreeTest, EnterFrameReachesOnlyObjectsOnStage) {
    Tree t;
    t.stage->addChild(t.branch);
    auto offStage = std::make_shared<Quad>(1, 1);
    std::vector<double> leafTimes;
    int offStageFrames = 0, stageFrames = 0;
    t.leaf->addEventListener("enterFrame", [&](Event& e) {
        // The cast is unchecked and relies on "enterFrame" being sent with this event type.
        leafTimes.push_back(static_cast<EnterFrameEvent&>(e).passedTime());
    });
    // In the second frame the branch drops the twig before the leaf's turn: the leaf misses it.
    t.branch->addEventListener("enterFrame", [&](Event& e) {
        if (static_cast<EnterFrameEvent&>(e).passedTime() == 0.5) t.twig->removeFromParent();
    });
    offStage->addEventListener("enterFrame", [&](Event&) { ++offStageFrames; });
    t.stage->addEventListener("enterFrame", [&](Event&) { ++stageFrames; });
    t.stage->advanceTime(0.25);
    t.stage->advanceTime(0.5);
    // One entry only: in the second frame the twig was already off the stage when the leaf's turn
    // came.
    EXPECT_EQ(leafTimes, (std::vector<double>{0.25}));
    EXPECT_EQ(offStageFrames, 0);
    // The stage hears the event as well, once for each call.
    EXPECT_EQ(stageFrames, 2);
}

}  // namespace
}  // namespace platform
