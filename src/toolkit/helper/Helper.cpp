/*
 * Keeps one lazily made instance of each small helper and starts tweens on the installed game
 * frame's scheduler. The accessors reach their slot through slots(); most fill it with a
 * default-made object, while the touch and container helpers are built from the game frame, so
 * that frame has to be installed before their first read. Those two are dropped again by
 * releaseGameFrame, the others stay until resetForTests.
 */
#include "toolkit/helper/Helper.h"

#include <memory>
#include <string>

#include "app/SuperManager.h"
#include "helper/ClassHelper.h"
#include "helper/DataQtyHelper.h"
#include "helper/NumericConverter.h"
#include "helper/RandomGenerator.h"
#include "helper/StringCoverter.h"
#include "helper/SystemHelper.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/display/TouchHelper.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/helper/NewTransformer.h"
#include "toolkit/helper/ShapeHelper.h"
#include "toolkit/ui/ContainerHelper.h"

namespace orvo {
namespace {

// One slot per helper. The holder is never destroyed, so a helper read during the static
// destruction at exit is still there.
struct Slots {
    std::unique_ptr<DisplayObjectHelper> displayObjectHelper;
    std::unique_ptr<RandomGenerator> randomGenerator;
    std::unique_ptr<StringCoverter> stringConverter;
    std::unique_ptr<ShapeHelper> shapeHelper;
    std::unique_ptr<TouchHelper> touchHelper;
    std::unique_ptr<SystemHelper> systemHelper;
    std::unique_ptr<NewTransformer> transformer;
    std::unique_ptr<NumericConverter> numericConverter;
    std::unique_ptr<DataQtyHelper> dataQtyHelper;
    std::unique_ptr<ClassHelper> classHelper;
    std::unique_ptr<ContainerHelper> containerHelper;
};

Slots& slots() {
    static auto* holder = new Slots();
    return *holder;
}

// Tests and fills the slot without a lock, so first reads must not run at the same time on several
// threads. The reference stays good until the slot is reset.
template <typename T>
T& shared(std::unique_ptr<T>& slot) {
    if (!slot) slot = std::make_unique<T>();
    return *slot;
}

}  // namespace

DisplayObjectHelper& Helper::displayObjectHelper() { return shared(slots().displayObjectHelper); }
RandomGenerator& Helper::randomGenerator() { return shared(slots().randomGenerator); }
StringCoverter& Helper::stringConverter() { return shared(slots().stringConverter); }
ShapeHelper& Helper::shapeHelper() { return shared(slots().shapeHelper); }
SystemHelper& Helper::systemHelper() { return shared(slots().systemHelper); }
NewTransformer& Helper::transformer() { return shared(slots().transformer); }
NumericConverter& Helper::numericConverter() { return shared(slots().numericConverter); }
DataQtyHelper& Helper::dataQtyHelper() { return shared(slots().dataQtyHelper); }
ClassHelper& Helper::classHelper() { return shared(slots().classHelper); }

TouchHelper& Helper::touchHelper() {
    auto& slot = slots().touchHelper;
    // The frame is asked for only while the slot is empty. When gameFrame() throws, the assignment
    // is not reached, so a later read tries again.
    if (!slot) {
        platform::DisplayObject& root = SuperManager::gameFrame().main();
        // Hands over a weak pointer, so the helper does not keep the root alive.
        slot = std::make_unique<TouchHelper>(root.weak_from_this());
    }
    return *slot;
}

ContainerHelper& Helper::containerHelper() {
    auto& slot = slots().containerHelper;
    if (!slot) slot = std::make_unique<ContainerHelper>(SuperManager::gameFrame().juggler());
    return *slot;
}

void Helper::tween(const std::shared_ptr<platform::Tweenable>& target, double time, TweenProperties& properties,
                   std::string_view transition) {
    // An easing set in the bag counts even when it is an empty string: has() then returns true and
    // the argument is not used.
    if (!transition.empty() && !properties.has(TweenProperties::TRANSITION))
        properties.setTransition(std::string(transition));
    SuperManager::gameFrame().juggler().tween(target, time, properties.endValues(), properties.options());
}

void Helper::tween(const std::shared_ptr<platform::Tweenable>& target, double time, TweenProperties&& properties,
                   std::string_view transition) {
    // A named rvalue reference is an lvalue, so this picks the overload above and does not call
    // itself. It lets callers pass a bag made in place.
    tween(target, time, properties, transition);
}

void Helper::releaseGameFrame() {
    slots().touchHelper.reset();
    slots().containerHelper.reset();
}

// Assigning a fresh holder destroys each helper made so far, so references handed out earlier must
// not be used afterwards.
void Helper::resetForTests() { slots() = Slots(); }

}  // namespace orvo
