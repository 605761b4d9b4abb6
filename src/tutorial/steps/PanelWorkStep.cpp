/*
 * Runs the player's work in an already open tool panel and judges the result only at its closing,
 * so isDone() sees the finished state and not one from the middle of the work. Subclasses supply
 * the panel, the test and the row to retry.
 */
#include "tutorial/steps/PanelWorkStep.h"

#include "map/blockView/BlockView.h"
#include "ui/panel/DragSymbolPanel.h"
#include "ui/symbol/NewDragSymbol.h"

namespace orvo {

void PanelWorkStep::afterShowWords() {
    const auto panel = findPanel();
    if (!panel) {
        complete();
        return;
    }
    if (locksObject()) {
        if (const auto object = panel->blockView()) object->setTouchable(false);
    }
    panel->setTouchable(true);
    if (const auto tool = panel->getSymbolByIdx(0)) addTarget(tool);
    addEventWhenPanelClosed(panel, [this] {
        if (isDone()) {
            onDone();
        } else {
            goTo(retryRow());
        }
    });
}

}  // namespace orvo
