#pragma once
#include <memory>
#include <string_view>

#include "platform/core/Tweenable.h"
#include "toolkit/helper/TweenProperties.h"

namespace orvo {

class ClassHelper;
class ContainerHelper;
class DataQtyHelper;
class DisplayObjectHelper;
class NewTransformer;
class NumericConverter;
class RandomGenerator;
class ShapeHelper;
class StringCoverter;
class SystemHelper;
class TouchHelper;

// The one place screens get their small helpers from: each accessor hands out one shared instance,
// made on first read and kept for the rest of the run, so no screen makes helpers of its own.
// The header only names the helper types; include the helper's own header to use it.
class Helper {
public:
    Helper() = delete;

    static DisplayObjectHelper& displayObjectHelper();
    static RandomGenerator& randomGenerator();
    static StringCoverter& stringConverter();
    static ShapeHelper& shapeHelper();
    // Watches the game's root, so it is made from the installed game frame: reading it before
    // start-up installed the frame throws std::logic_error (and leaves the slot empty).
    static TouchHelper& touchHelper();
    static SystemHelper& systemHelper();
    static NewTransformer& transformer();
    static NumericConverter& numericConverter();
    static DataQtyHelper& dataQtyHelper();
    static ClassHelper& classHelper();
    // Stops tweens on the installed game frame's scheduler; the same rule as touchHelper.
    static ContainerHelper& containerHelper();

    // Starts a tween of target on the game's scheduler. When the bag names no easing and transition
    // is not empty, the bag gains "transition" = transition (the caller's bag is changed); an easing
    // already in the bag wins. No easing at all runs linear. Tweens already running on the target
    // stay. Throws std::logic_error when no game frame is installed.
    static void tween(const std::shared_ptr<platform::Tweenable>& target, double time, TweenProperties& properties,
                      std::string_view transition = {});
    static void tween(const std::shared_ptr<platform::Tweenable>& target, double time, TweenProperties&& properties,
                      std::string_view transition = {});

    // Drops the touch and container helpers, which hold on to the frame that was installed when they
    // were made; the next read makes them from the frame installed then. SuperManager calls it when
    // the installed frame leaves.
    static void releaseGameFrame();

    // Drops every shared instance so the next read makes a fresh one. Only tests call this.
    static void resetForTests();
};

}  // namespace orvo
