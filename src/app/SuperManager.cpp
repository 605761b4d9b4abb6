#include "app/SuperManager.h"

#include <memory>

#include "app/Ticker.h"
#include "data/DataManager.h"
#include "net/LocalStoreManager.h"

namespace orvo {
namespace {

// One slot per manager. The holder is never destroyed, so no manager dies in the static
// destruction at exit while another one (or a late callback) may still reach it.
struct Managers {
    std::unique_ptr<Ticker> ticker;
    std::unique_ptr<LocalStoreManager> localStoreManager;
};

Managers& managers() {
    static auto* holder = new Managers();
    return *holder;
}

template <typename Manager, typename Make>
Manager& madeOnFirstUse(std::unique_ptr<Manager>& slot, Make make) {
    if (!slot) slot = make();
    return *slot;
}

}  // namespace

Ticker& SuperManager::ticker() {
    return madeOnFirstUse(managers().ticker, [] { return std::make_unique<Ticker>(); });
}

DataManager& SuperManager::dataManager() { return DataManager::current(); }

LocalStoreManager& SuperManager::localStoreManager() {
    return madeOnFirstUse(managers().localStoreManager, [] { return std::make_unique<LocalStoreManager>(); });
}

void SuperManager::resetForTests() { managers() = Managers(); }

}  // namespace orvo
