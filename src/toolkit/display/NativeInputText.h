#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/display/Quad.h"
#include "platform/display/TextInputField.h"
#include "toolkit/display/StageSprite.h"

namespace platform {
class DisplayWindow;
}

namespace orvo {

// A text-entry overlay over the whole screen: a white backdrop and one entry field. On reaching the
// stage it builds both and takes the keyboard. When the keyboard is let go (the field's "done", or a
// tap on the backdrop beside the field) it removes itself from its parent, once, and sends
// NativeInputTextEvent::REMOVED with the field's text.
class NativeInputText : public StageSprite {
public:
    static constexpr std::size_t kMaxChars = 100;
    static constexpr double kBackdropMargin = 10;
    static constexpr int kFontDivisor = 20;
    static constexpr std::uint32_t kBackdropColor = 0xFFFFFF;

    // The window feeds the field its key and text events; without one the owner feeds field().
    NativeInputText(double pw, double ph, std::string currentValue = "", platform::DisplayWindow* window = nullptr);

    // The field's text (the initial text until the field is built).
    std::string text() const;
    // Null until the overlay has reached the stage.
    const std::shared_ptr<platform::TextInputField>& field() const { return field_; }
    const std::shared_ptr<platform::Quad>& backdrop() const { return backdrop_; }
    // Ends the entry as the keyboard closing does; only the first call counts.
    void close();
    bool isClosed() const { return closed_; }

protected:
    void addedToStage() override;

private:
    void build();

    double pw_, ph_;
    std::string currentValue_;
    platform::DisplayWindow* window_;
    std::shared_ptr<platform::Quad> backdrop_;
    std::shared_ptr<platform::TextInputField> field_;
    bool closed_ = false;
};

}  // namespace orvo
