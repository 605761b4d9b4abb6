#include "app/Main.h"

#include <cstdio>
#include <random>

#include "app/GameManager.h"
#include "app/Orvo.h"
#include "app/SuperManager.h"
#include "log/Me.h"
#include "manager/WindowManager.h"
#include "platform/core/AppRuntime.h"
#include "platform/core/Log.h"

namespace orvo {

void Main::start() {
    addEventListener(Orvo::EXIT, [](platform::Event&) { SuperManager::gameManager().exit(); });
    SuperManager::gameManager().start(std::static_pointer_cast<Main>(shared_from_this()));
}

std::string Main::errorReference() {
    static std::mt19937 draws{std::random_device{}()};
    char reference[16];
    std::snprintf(reference, sizeof reference, "E-%06X", unsigned(draws() & 0xFFFFFF));
    return reference;
}

// The player sees what went wrong and a reference to quote, never the key of the database record; the
// log keeps both under the reference. The saved game goes to the database through the client's own
// queue, so the single-writer check guards it.
void Main::showUncaughtError(std::exception_ptr error) {
    const std::string reference = errorReference();
    const std::string description = platform::AppRuntime::describeError(error);
    platform::logError("uncaught error " + reference + ": " + description);
    if (!SuperManager::hasGameFrame()) return;
    std::weak_ptr<platform::DisplayObject> root = shared_from_this();
    SuperManager::windowManager().openAlert(reference + "," + description, [root] {
        if (auto shown = root.lock()) shown->setTouchable(true);
    });
    GameManager& game = SuperManager::gameManager();
    Me* me = game.me();
    if (me && !me->objectId().empty() && !game.savingStopped())
        game.netManager().save({}, {}, me->objectId(), me->toJSON());
}

}  // namespace orvo
