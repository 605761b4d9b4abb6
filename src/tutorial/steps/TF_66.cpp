/*
 * Points at the factory tab and follows two events of the shop window: the tab's selection removes
 * the target, and the later completion event ends the step.
 */
#include "tutorial/steps/TF_66.h"

#include "data/meta/BlockSale.h"
#include "platform/display/Button.h"
#include "ui/blockSale/BlockSaleWindow.h"

namespace orvo {

void TF_66::afterShowWords() {
    const auto window = getWindowByClass<BlockSaleWindow>();
    if (!window || !window->factoryBtn()) {
        complete();
        return;
    }
    const BlockSaleWindow* shop = window.get();
    // Both waiters use this test, so the same events for another tab neither remove the target nor
    // end the step.
    auto onFactoryTab = [shop](platform::Event&) { return shop->type() == BlockSale::FACTORY; };
    waitFor(window, BlockSaleWindow::TYPE_SELECTED, onFactoryTab, [this](platform::Event&) { removeTarget(); });
    waitFor(window, BlockSaleWindow::COMPLETE, onFactoryTab, [this](platform::Event&) { complete(); });
    addTarget(window->factoryBtn());
}

}  // namespace orvo
