#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/media/TextFormat.h"
#include "platform/media/TextInput.h"

union SDL_Event;

namespace platform {

class DisplayWindow;
class Quad;
class TextField;

// A drawn text entry box: a background, the typed text followed by the syllable the IME is still
// composing (in its own colour, so the player sees it is not committed yet) and a caret. A tap on it
// or focus() takes the keyboard; Enter dispatches "done" with the text as std::string and lets go.
// The caller puts it on the top layer so it sits over the game while typed into.
class TextInputField : public Sprite {
public:
    static constexpr const char* kDone = "done";
    static constexpr std::uint32_t kCompositionColor = 0xFFCC33;

    // With a window the field takes its raw SDL events itself; without one the owner (or a test)
    // feeds handleEvent(). A window destroyed first simply leaves the field without its events.
    TextInputField(double width, double height, TextFormat format = {}, DisplayWindow* window = nullptr);
    ~TextInputField() override;

    void focus();
    void blur();
    bool focused() const { return input_.focused(); }

    void setMaxLength(std::size_t characters);
    std::size_t maxLength() const { return input_.maxLength(); }
    void setText(const std::string& text);
    const std::string& text() const { return input_.text(); }
    const std::string& composition() const { return input_.composition(); }

    bool handleEvent(const SDL_Event& event);

    TextField& textField() { return *label_; }
    bool caretVisible() const;

    // The box's colour (dark grey at first).
    void setBackgroundColor(std::uint32_t rgb);
    // The colour of the syllable still being composed (kCompositionColor at first, for a dark box).
    void setCompositionColor(std::uint32_t rgb);
    // A frame of that width and colour around the box; 0 takes it away.
    void setBorder(double width, std::uint32_t rgb);
    // On: the box is as high as its wrapped lines, never lower than it was made, and grows and shrinks
    // about its middle, so that no line runs out of it and the text stays where the player looks.
    void setGrowsAboutCentre(bool on);
    double boxHeight() const;

    void dispose() override;

private:
    void onTouch(Event& event);
    void refresh();
    void fitHeightToText();
    void placeCaret();
    void detachFromWindow();

    TextInput input_;
    std::shared_ptr<Quad> border_;
    std::shared_ptr<Quad> background_;
    std::shared_ptr<TextField> label_;
    std::shared_ptr<Quad> caret_;
    DisplayWindow* window_ = nullptr;
    std::weak_ptr<const void> windowAlive_;
    std::uint64_t handlerId_ = 0;
    double madeHeight_;
    double borderWidth_ = 0;
    std::uint32_t compositionColor_ = kCompositionColor;
    bool growsAboutCentre_ = false;
};

}  // namespace platform
