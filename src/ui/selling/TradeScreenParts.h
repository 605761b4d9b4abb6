#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/media/TextFormat.h"

namespace orvo {

class DialogAtlas;
class TradeService;

// What the stall, billboard and buying screens build alike: their window back, texts, buttons, and
// the way to the trade services.
class TradeScreenParts {
public:
    TradeScreenParts() = delete;

    // Their picture set and its back, stretched through its middle.
    static constexpr const char* ATLAS = "agreementWindow.png";
    static constexpr const char* WINDOW_BACK = "agree_window_back.png";
    static constexpr const char* CARD_BACK = "agree_back.png";
    static constexpr std::uint32_t TEXT_COLOR = 0x333333;

    // The services of this run; null before the game installed them (the screens then show trade as
    // closed).
    static TradeService* service();

    // The atlas's picture stretched to width x height with its corners kept; null (logged) while the
    // atlas lacks it.
    static std::shared_ptr<platform::Image> stretched(const DialogAtlas& atlas, const std::string& name, double width,
                                                      double height);
    // A text of the game's Korean face in its box, shrunk to fit it where it is long. Markup is off:
    // what other players wrote shows as they typed it.
    static std::shared_ptr<platform::TextField> text(double width, double height, const std::string& text, int size,
                                                     std::uint32_t color = TEXT_COLOR,
                                                     platform::TextHAlign align = platform::TextHAlign::Center);
    // The standard labelled button, its label shrunk to the button where it is long.
    static std::shared_ptr<platform::Button> button(int width, int height, const std::string& label);
};

}  // namespace orvo
