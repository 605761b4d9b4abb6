/*
 * Ties the trade parts to one shared context and keeps the installed service in a process-wide
 * slot.
 */
#include "net/trade/TradeService.h"

#include <utility>

namespace orvo {
namespace {

std::unique_ptr<TradeService>& currentSlot() {
    // The slot itself is never deleted, so no static destructor takes the service down at exit.
    static auto* slot = new std::unique_ptr<TradeService>();
    return *slot;
}

}  // namespace

TradeService::TradeService(Me& me, LocalStoreManager& store, NetManager& net)
    : context_(me, store, net), myStall_(context_), purchases_(context_), billboard_(context_) {}

TradeService* TradeService::current() { return currentSlot().get(); }

void TradeService::install(std::unique_ptr<TradeService> service) { currentSlot() = std::move(service); }

void TradeService::settlePending(std::function<void()> done) {
    if (!isOpen()) {
        if (done) done();
        return;
    }
    // The 2 must match the number of settle calls below that share this step, or done runs too
    // early or not at all.
    auto part = TradeContext::joinAfter(2, std::move(done));
    myStall_.settle(part);
    purchases_.settle("", part);
}

}  // namespace orvo
