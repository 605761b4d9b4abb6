#pragma once

#include <memory>

#include "log/object/NpcLog.h"
#include "ui/window/PendingWindow.h"

namespace orvo {

// A villager's order screen.
//
// To be filled with the villagers: the villager's order, its rewards and its lucky wheel.
class NpcWindow : public PendingWindow {
public:
    NpcWindow(int pw, int ph, std::shared_ptr<NpcLog> npcLog)
        : PendingWindow(pw, ph, "the villager's order screen"), npcLog_(std::move(npcLog)) {}

    const std::shared_ptr<NpcLog>& npcLog() const { return npcLog_; }

private:
    std::shared_ptr<NpcLog> npcLog_;
};

}  // namespace orvo
