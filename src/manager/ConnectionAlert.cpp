/*
 * Logs the failed start-up step as a warning, then opens an alert with a fixed text and hands it
 * the retry callback.
 */
#include "manager/ConnectionAlert.h"

#include "manager/WindowManager.h"
#include "platform/core/Log.h"

namespace orvo {

void ConnectionAlert::open(WindowManager& windows, const std::string& step, const std::string& reason,
                           std::function<void()> retry) {
    platform::logWarning("start-up step " + step + " failed (" + reason + "); it runs again when the alert closes");
    windows.openAlert(TEXT, std::move(retry));
}

}  // namespace orvo
