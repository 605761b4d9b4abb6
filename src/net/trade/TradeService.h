#pragma once

#include <functional>
#include <memory>
#include <string>

#include "net/trade/Billboard.h"
#include "net/trade/MyStall.h"
#include "net/trade/StallPurchase.h"
#include "net/trade/TradeContext.h"

namespace orvo {

class LocalStoreManager;
class Me;
class NetManager;

// The trade services the stall, billboard and buying screens use; one per run, handed over by
// reference (current()).
//
// - Trade is closed until the player's database id exists: every call then reports
//   TradeProblem::Kind::Closed with CLOSED_TEXT, which the screen shows instead of opening.
// - Every call ends in exactly one of its callbacks (an answer, an error, or the HTTP time-out);
//   a failed read reports Connection with CONNECTION_TEXT, for a retry, never an empty stall.
// - Callbacks are called on the game's thread. The services outlive the screens; a screen wraps the
//   callbacks it gives in its own LifetimeToken::guard, so answers after it closed are dropped while
//   the trade itself still settles.
// - Names and intros of other players come out as plain text (PlayerText::plain).
class TradeService {
public:
    TradeService(Me& me, LocalStoreManager& store, NetManager& net);

    // The service the game installed (after its start-up made the player); nullptr before.
    static TradeService* current();
    static void install(std::unique_ptr<TradeService> service);

    bool isOpen() const { return context_.isOpen(); }
    MyStall& myStall() { return myStall_; }
    StallPurchase& purchases() { return purchases_; }
    Billboard& billboard() { return billboard_; }
    TradeContext& context() { return context_; }

    // The start-up's settling of trades whose outcome was unknown when the last run ended: the
    // player's own posts and collections against a read of the stall, the purchases by sending their
    // conditional write again. done runs when everything answered or failed (what failed waits for
    // the next opening).
    void settlePending(std::function<void()> done);

private:
    TradeContext context_;
    MyStall myStall_;
    StallPurchase purchases_;
    Billboard billboard_;
};

}  // namespace orvo
