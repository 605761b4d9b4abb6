/*
 * Opens the congratulation first and the deed second, so that the deed lies on top, and links the
 * two before the deed opens.
 */
#include "tutorial/steps/TF_266.h"

#include "eventType/TransitionType.h"
#include "manager/WindowManager.h"
#include "ui/celebration/CongratWindow.h"
#include "ui/celebration/DeedWindow.h"

namespace orvo {

void TF_266::afterShowWords() {
    auto congratulation = std::make_shared<CongratWindow>();
    windowManager().openWindow(congratulation, false);
    // Completion hangs on this window's close alone; the deed gets no callback of its own.
    congratulation->setAfterCloseFunc(guarded([this] { complete(); }));
    auto deed = std::make_shared<DeedWindow>();
    deed->setCongWindow(congratulation);
    windowManager().openWindow(deed, false, "", std::nullopt, TransitionType::ZOOM);
}

}  // namespace orvo
