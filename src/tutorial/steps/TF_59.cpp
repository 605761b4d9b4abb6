/*
 * Points at one order of the garage grid and completes along one of two paths: the window reports
 * that order as selected, or an alert appears and is closed.
 */
#include "tutorial/steps/TF_59.h"

#include "manager/WindowManager.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/garage/GarageWindow.h"
#include "ui/symbol/TruckGuestLogSymbol.h"

namespace orvo {

void TF_59::afterShowWords() {
    const auto window = getWindowByClass<GarageWindow>();
    GridContainer* grid = window ? window->gridContainer() : nullptr;
    // The index is 1, so the grid needs at least two symbols; with fewer, or with a symbol of
    // another type, the order is null and the step completes.
    const auto order = grid && grid->symbols().size() > ORDER_INDEX
                           ? std::dynamic_pointer_cast<TruckGuestLogSymbol>(grid->symbols()[ORDER_INDEX])
                           : nullptr;
    if (!order) {
        complete();
        return;
    }
    // The raw pointer serves only to compare identity and is not dereferenced, so the waiter need
    // not keep the order alive.
    const TruckGuestLogSymbol* awaited = order.get();
    waitFor(
        window, GarageWindow::SYMBOL_SELECTED,
        [awaited](platform::Event& event) {
            const auto* chosen = event.dataAs<std::shared_ptr<TruckGuestLogSymbol>>();
            return chosen && chosen->get() == awaited;
        },
        [this](platform::Event&) { complete(); });
    // The window's refusal is its alert.
    auto isAlert = [](platform::Event& event) {
        const auto* added = event.dataAs<std::shared_ptr<Window>>();
        return added && dynamic_cast<const AlertWindow*>(added->get()) != nullptr;
    };
    waitForWindowManager(WindowManager::WINDOW_ADDED, isAlert, [this](platform::Event&) {
        // Once an alert is up the order stops being the target, and the alert's closing ends the
        // step.
        removeTarget();
        addEventOnWindowClosed<AlertWindow>([this] { complete(); });
    });
    addTarget(order);
}

}  // namespace orvo
