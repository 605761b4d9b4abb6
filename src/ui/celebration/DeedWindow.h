#pragma once
#include <memory>
#include "ui/celebration/ImageWindow.h"

namespace orvo {

class CongratWindow;

// The land deed the tutorial shows once, above the celebration screen: after its zoom-in one tap
// anywhere closes the deed and then the celebration screen behind it (the deed alone when it was
// shown without one, so that it never stays up for good).
class DeedWindow : public ImageWindow {
public:
    static constexpr const char* DEED_FILE = "deedOfLand.png";

    DeedWindow();

    std::shared_ptr<CongratWindow> congWindow() const { return congWindow_.lock(); }
    void setCongWindow(const std::shared_ptr<CongratWindow>& window) { congWindow_ = window; }

    void start() override;

private:
    void addTexts();
    void onTap();

    std::weak_ptr<CongratWindow> congWindow_;
    bool tapped_ = false;
};

}  // namespace orvo
