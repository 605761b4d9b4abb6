#pragma once

#include <memory>
#include <string>

#include "ui/window/Window.h"

namespace orvo {

// A screen whose feature is still to come: its opener makes it with its subject, as it will make
// the finished screen, but it has no content yet. The window stack holds it back instead of
// showing it (an empty modal screen would leave the player nothing to close it with): it logs what
// was asked for and keeps the window as the last one asked for, so the choice a tap or a button
// made can be seen. A feature that fills its screen derives it from Window instead.
class PendingWindow : public Window {
public:
    // The design size of the screens made without one: the whole logical screen.
    static constexpr int WHOLE_SCREEN = -1;

    // description: what the screen is, for the log ("the station's order board"). view: the map
    // object the screen is about, held weakly (the map owns it); none for screens of no object.
    PendingWindow(int pw, int ph, std::string description,
                  const std::shared_ptr<platform::DisplayObject>& view = nullptr)
        : Window(pw, ph), description_(std::move(description)), view_(view) {}

    const std::string& description() const { return description_; }
    template <class View>
    std::shared_ptr<View> viewAs() const {
        return std::dynamic_pointer_cast<View>(view_.lock());
    }

private:
    std::string description_;
    std::weak_ptr<platform::DisplayObject> view_;
};

}  // namespace orvo
