#pragma once

#include "app/Orvo.h"

namespace orvo {

// The game's start on this desktop: the document class, and once start-up has finished (the root's
// "NativeBridgeStartManager") the native bridges this platform has. Here that is the notification
// bridge that keeps reminders in memory; there is no Facebook here, so the bridge's fallbacks serve.
class QuenbyAOS : public Orvo {
public:
    using Orvo::Orvo;

protected:
    void startStep() override;

private:
    platform::ListenerId bridgeListener_ = 0;
};

}  // namespace orvo
