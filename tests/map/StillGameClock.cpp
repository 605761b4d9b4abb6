// The game clock of the map tests stands still: the runtime reads a manual clock that no test
// moves, so game time is the server time a test sets (Ticker::setInitialTime) and nothing else,
// however the tests are run (one a process or all in one).
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/AppRuntime.h"
#include "platform/core/ManualClock.h"

namespace orvo::test {
namespace {

class StillGameClock : public ::testing::Environment {
public:
    void SetUp() override {
        platform::AppRuntime::setCurrent(std::make_shared<platform::AppRuntime>(std::make_shared<platform::ManualClock>()));
    }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new StillGameClock);

}  // namespace
}  // namespace orvo::test
