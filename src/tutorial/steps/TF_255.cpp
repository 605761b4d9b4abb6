/*
 * Checks that the price can be met, builds the cost window, listens for its start and only then
 * opens it. The window's payment callback spends the list it is handed, which may differ from the
 * coin costs, and completes the step.
 */
#include "tutorial/steps/TF_255.h"

#include "data/DataQty.h"
#include "data/item/Param.h"
#include "log/Me.h"
#include "manager/WindowManager.h"
#include "ui/dialog/CostWindow.h"
#include "ui/dialog/DialogPayment.h"

namespace orvo {

void TF_255::afterShowWords() {
    // Costs are negative quantities: a PRICE of 100,000,000 becomes -100,000,000, which a 32-bit
    // int still holds.
    const DataQtyList costs{DataQty::make(Param::COIN_KEY, -int(PRICE))};
    if (!DialogPayment::covers(costs) && !DialogPayment::covers(DialogPayment::diaButtonPaymentOf(costs))) {
        complete();
        return;
    }
    auto window = std::make_shared<CostWindow>(WIDTH, HEIGHT, TITLE, DESC, costs,
                                               guardedWith<DataQtyList>([this](const DataQtyList& paid) {
                                                   me().costItems(paid);
                                                   complete();
                                               }));
    // Registered before openWindow so that a start announced during the opening is not missed. The
    // weak pointer keeps this listener from holding the window alive.
    waitForWindowManager(WindowManager::WINDOW_START, {}, [this, weakWindow = std::weak_ptr<CostWindow>(window)](platform::Event&) {
        auto shown = weakWindow.lock();
        if (!shown) return;
        addTarget(shownPayButton(*shown));
    });
    windowManager().openWindow(window, true);
}

}  // namespace orvo
