#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"

namespace orvo {

class Window;

// The texts, pictures and buttons the shared dialogs draw, in the Korean interface face.
class DialogParts {
public:
    static constexpr std::uint32_t BLACK = 0x000000;
    static constexpr std::uint32_t WHITE = 0xFFFFFF;
    static constexpr const char* BUTTON_BACK = "btnBackSelected";
    static constexpr const char* CLOSE_BUTTON = "window_close_btn";

    // The cost and upgrade dialogs share one frame: the alert atlas's back, a title above it and
    // owned/needed cells of one size, and one message when the player is short.
    static constexpr const char* PRICE_ATLAS = "alertWindow.png";
    static constexpr const char* PRICE_BACK = "alertBack.png";
    static constexpr int PRICE_CELL_WIDTH = 140;
    static constexpr int PRICE_CELL_HEIGHT = 180;
    static constexpr const char* ITEMS_SHORT_TEXT = "아이템이 부족합니다";

    static platform::TextFormat korFormat(int size, std::uint32_t color);
    // A field of the given box with the text centred both ways.
    static std::shared_ptr<platform::TextField> makeText(double width, double height, const std::string& text,
                                                         int size, std::uint32_t color);
    // A picture from the shared main atlas; null, with a warning, while it is missing.
    static std::shared_ptr<platform::Texture> mainTexture(const std::string& name);
    // The main atlas's picture, or a plain grey stand-in of the given size when it is missing, so
    // that a button can always be seen and pressed.
    static std::shared_ptr<platform::Texture> mainTextureOrStandIn(const std::string& name, int width, int height);
    // A button on the nine-sliced button back (or another back of the main atlas cut the same way),
    // stretched to width x height, that keeps its size when pressed.
    static std::shared_ptr<platform::Button> makeWideButton(int width, int height, const std::string& text,
                                                            const std::string& back = BUTTON_BACK);
    // Adds the dialog's back picture with its centre at (x, y); nothing when the picture is missing.
    static void addCentredBack(platform::DisplayObjectContainer& dialog, const std::shared_ptr<platform::Texture>& back,
                               double x, double y);
    // Adds the price dialogs' frame to a dialog pw x ph: the back centred right of its centre and the
    // white title above its top edge; gives the title field.
    static std::shared_ptr<platform::TextField> addPriceFrame(platform::DisplayObjectContainer& dialog, int pw,
                                                             int ph, const std::shared_ptr<platform::Texture>& back,
                                                             const std::string& title);
    // The round close button of the main atlas.
    static std::shared_ptr<platform::Button> makeCloseButton();
    // The close button added to the window with its centre at (x, y), shrinking while pressed; its
    // press asks the window to close (the window is held weakly).
    static std::shared_ptr<platform::Button> addCloseButton(Window& window, double x, double y);
};

}  // namespace orvo
