#pragma once

#include <functional>
#include <string>

namespace orvo {

class WindowManager;

// The alert of a start-up step that could not reach a server (no network, an error answer, a
// time-out). Closing it runs the step again, so start-up never waits for ever on a server that has
// come back, and nothing the step had done is lost.
class ConnectionAlert {
public:
    static constexpr const char* TEXT = "서버 연결이 원활하지 않습니다.";

    // Logs what failed and why, opens the alert and calls retry once it has closed.
    static void open(WindowManager& windows, const std::string& step, const std::string& reason,
                     std::function<void()> retry);
};

}  // namespace orvo
