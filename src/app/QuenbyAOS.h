#pragma once

#include <memory>

#include "app/AutoPlayer.h"
#include "app/Orvo.h"
#include "helper/LifetimeToken.h"

namespace orvo {

// The game's start on this desktop: the document class, and once start-up has finished (the root's
// "NativeBridgeStartManager") the native bridges this platform has. Here that is the notification
// bridge that keeps reminders in memory; there is no Facebook here, so the bridge's fallbacks serve.
class QuenbyAOS : public Orvo {
public:
    using Orvo::Orvo;

protected:
    // With --autoplay, the game also plays its own start.
    void startStep() override;
    bool picturesItself() const override;

private:
    void startAutoPlayer();

    platform::ListenerId bridgeListener_ = 0;
    std::unique_ptr<AutoPlayer> autoPlayer_;
    // The root may outlive this start (the game manager holds it too).
    LifetimeToken lifetime_;
};

}  // namespace orvo
