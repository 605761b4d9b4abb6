/*
 * Opens the name entry itself while pointing at the window's button, and completes from the
 * entry's callback whatever was typed.
 */
#include "tutorial/steps/TF_254.h"

#include "manager/UIManager.h"
#include "ui/window/AnimalWindow.h"

namespace orvo {

void TF_254::afterShowWords() {
    auto window = getWindowByClass<AnimalWindow>();
    if (!window || !window->changeNameBtn()) {
        complete();
        return;
    }
    addTarget(window->changeNameBtn());
    // The window is held weakly because it may be gone when the name arrives; a vanished or
    // closing one is not renamed, yet the step still completes.
    auto rename = [this, weakWindow = std::weak_ptr<AnimalWindow>(window)](const std::string& name) {
        auto renamed = weakWindow.lock();
        if (renamed && !name.empty() && !renamed->isClosing()) renamed->rename(name);
        complete();
    };
    uiManager().openNativeInputText("", guardedWith<std::string>(rename));
}

}  // namespace orvo
