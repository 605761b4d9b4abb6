/*
 * Checks the order in which EventDispatcher runs listeners, how events climb from child to parent,
 * and what happens when a listener changes or destroys the dispatcher during a dispatch. Each
 * listener appends its name to a list or raises a counter, so the outcome is read from those after
 * dispatchEvent returns. The bubbling tests use a chain of three nodes, the others a single
 * dispatcher.
 */
#include "platform/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Event;

// A node of a chain: events bubble from a child to its parent.
class Node : public platform::EventDispatcher {
public:
    explicit Node(Node* parent = nullptr) : parent_(parent) {}

protected:
    // The one link the dispatcher needs to climb: it asks each node for the next one, and null
    // ends the chain.
    EventDispatcher* bubbleParent() const override { return parent_; }

private:
    // Not owned, so a parent has to outlive its children.
    Node* parent_;
};

class BubblingTest : public ::testing::Test {
protected:
    // Declared from parent to child, because each node takes the address of the one before it.
    // Destruction runs the other way, children first.
    Node root;
    Node middle{&root};
    Node leaf{&middle};
    std::vector<std::string> heard;

    // Adds a listener that records its name and checks that currentTarget is the node it was added
    // to, even when the event began further down. extra runs last, so a listener that stops the
    // event is still recorded.
    void listen(Node& node, const std::string& name, std::function<void(Event&)> extra = {}) {
        node.addEventListener("poke", [this, name, extra, &node](Event& event) {
            heard.push_back(name);
            EXPECT_EQ(event.currentTarget(), &node);
            if (extra) extra(event);
        });
    }
};

TEST_F(BubblingTest, BubblingEventClimbsTheWholeChainAndPlainOneStays) {
    listen(leaf, "leaf");
    listen(middle, "middle");
    listen(root, "root");
    // Built by hand so that target can be read afterwards: it stays the leaf although the event
    // went on to the root.
    Event event("poke", true);
    leaf.dispatchEvent(event);
    EXPECT_EQ(heard, (std::vector<std::string>{"leaf", "middle", "root"}));
    EXPECT_EQ(event.target(), &leaf);

    heard.clear();
    leaf.dispatchEventWith("poke", false);
    EXPECT_EQ(heard, (std::vector<std::string>{"leaf"}));
}

TEST_F(BubblingTest, StopPropagationFinishesTheCurrentObjectImmediateStopsAtOnce) {
    listen(leaf, "leaf");
    listen(middle, "middle-1", [](Event& event) { event.stopPropagation(); });
    listen(middle, "middle-2");
    listen(root, "root");
    leaf.dispatchEventWith("poke", true);
    // middle-2 still runs because it sits on the same node as the listener that stopped the event;
    // only root is cut off.
    EXPECT_EQ(heard, (std::vector<std::string>{"leaf", "middle-1", "middle-2"}));

    heard.clear();
    // Clears both listeners of the middle node so they can be added anew with the other kind of
    // stop. Those of leaf and root stay.
    middle.removeEventListeners("poke");
    listen(middle, "middle-1", [](Event& event) { event.stopImmediatePropagation(); });
    listen(middle, "middle-2");
    leaf.dispatchEventWith("poke", true);
    EXPECT_EQ(heard, (std::vector<std::string>{"leaf", "middle-1"}));
}

TEST(EventDispatcherTest, ListenerRemovedDuringDispatchDoesNotRunAndAddedOneWaits) {
    platform::EventDispatcher dispatcher;
    std::vector<std::string> heard;
    // Captured by reference, as the id exists only after the second listener is added, and that
    // must come later for "first" to run first.
    platform::ListenerId second = 0;
    dispatcher.addEventListener("e", [&](Event&) {
        heard.push_back("first");
        dispatcher.removeEventListener("e", second);
        dispatcher.addEventListener("e", [&](Event&) { heard.push_back("added"); });
    });
    second = dispatcher.addEventListener("e", [&](Event&) { heard.push_back("second"); });
    dispatcher.dispatchEventWith("e");
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    heard.clear();
    dispatcher.dispatchEventWith("e");
    // "added" is heard once: the second dispatch runs the listener added during the first, while
    // the one added now waits again.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "added"}));
}

TEST(EventDispatcherTest, DispatcherDestroyedByItsListenerRunsNoFurtherListener) {
    auto owner = std::make_unique<platform::EventDispatcher>();
    int later = 0;
    // Destroys the dispatcher while its own dispatch is running, so after this listener returns
    // the dispatch may not touch its members or go on to the next listener.
    owner->addEventListener("close", [&](Event&) { owner.reset(); });
    owner->addEventListener("close", [&](Event&) { ++later; });
    owner->dispatchEventWith("close");
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(later, 0);
}

TEST(EventDispatcherTest, RemovingOneTypeLeavesTheOthers) {
    platform::EventDispatcher dispatcher;
    int a = 0, b = 0;
    dispatcher.addEventListener("a", [&](Event&) { ++a; });
    dispatcher.addEventListener("b", [&](Event&) { ++b; });
    dispatcher.removeEventListeners("a");
    dispatcher.dispatchEventWith("a");
    dispatcher.dispatchEventWith("b");
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    // Removal by type also has to show in the query, not only in the dispatch.
    EXPECT_FALSE(dispatcher.hasEventListener("a"));
    EXPECT_TRUE(dispatcher.hasEventListener("b"));
}

}  // namespace
