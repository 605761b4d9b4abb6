#pragma once

#include <memory>
#include <utility>

#include "platform/core/AppRuntime.h"

namespace orvo::test {

// The process's runtime for the length of one test. install() puts a test's runtime in place and
// remembers the one it replaces; restore() puts that one back, so whatever the test binary runs all
// its tests on (the map tests' still game clock) is there again for the next test, in whatever
// order the tests run.
class InstalledRuntime {
public:
    InstalledRuntime() = default;
    InstalledRuntime(const InstalledRuntime&) = delete;
    InstalledRuntime& operator=(const InstalledRuntime&) = delete;
    ~InstalledRuntime() { restore(); }

    void install(std::shared_ptr<platform::AppRuntime> runtime) {
        if (!installed_) previous_ = platform::AppRuntime::shared();
        installed_ = true;
        platform::AppRuntime::setCurrent(std::move(runtime));
    }
    // Does nothing when nothing was installed, or once restored.
    void restore() {
        if (!std::exchange(installed_, false)) return;
        platform::AppRuntime::setCurrent(std::move(previous_));
    }

private:
    std::shared_ptr<platform::AppRuntime> previous_;
    bool installed_ = false;
};

}  // namespace orvo::test
