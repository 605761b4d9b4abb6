#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "ui/dialog/DialogAtlas.h"
#include "ui/window/Window.h"

namespace orvo {

// A window drawn from an atlas of its own: the atlas loads the first time the window stands on the
// stage, the window then builds its parts from it and asks to be shown; the pictures go when it
// leaves the stage.
class AtlasWindow : public Window {
public:
    ~AtlasWindow() override;

protected:
    // A negative width and height ask for the whole screen.
    AtlasWindow(int pw, int ph, std::string atlasFile);

    void addedToStage() override;
    // Releases the atlas; a subclass lets go of its atlas-drawn parts first, then calls this.
    void removedFromStage() override;
    // The window's parts, once the load has ended (without the pictures when the atlas failed).
    virtual void build() = 0;

    DialogAtlas& atlas() const { return *atlas_; }

    // From now on, a Card of the window's list that sends the bubbling eventType has it stop here
    // and, unless the window is closing, runs action with the card.
    template <typename Card>
    void onCardEvent(const char* eventType, std::function<void(const Card&)> action) {
        addEventListener(eventType, lifetime().guard([this, action = std::move(action)](platform::Event& event) {
            const auto* card = dynamic_cast<const Card*>(event.target());
            if (!card) return;
            event.stopPropagation();
            if (isClosing()) return;
            action(*card);
        }));
    }

private:
    std::unique_ptr<DialogAtlas> atlas_;
    bool built_ = false;
};

}  // namespace orvo
