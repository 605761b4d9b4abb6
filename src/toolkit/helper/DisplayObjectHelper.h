#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Button.h"
#include "platform/display/TextField.h"

namespace orvo {

class Icon;

// The standard label fields and the default text button that screens put together their pieces
// from. Everything made here belongs to the caller.
class DisplayObjectHelper {
public:
    static constexpr const char* DUMMY_BUTTON_TEXTURE = "btnBackSelected";
    static constexpr std::uint32_t DUMMY_BUTTON_FALLBACK_ARGB = 0xFF3300FF;

    // A field pw wide holding one block of text: font size fontSize x 1.25, height of the text plus 2.
    // hAlign is "left", "center" or "right".
    std::shared_ptr<platform::TextField> makeLabelTextField(int pw, const std::string& text,
                                                            const std::string& fontName, int fontSize,
                                                            std::uint32_t fontColor,
                                                            std::string_view hAlign = "center") const;
    // The main atlas's button back stretched to w x h with a white "korHead" 36 label; before the
    // atlas is loaded (or without that picture) a solid w x h texture stands in, so it never fails.
    std::shared_ptr<platform::Button> createDummyButton(int w, int h, const std::string& text) const;
    // The main atlas's picture of that name as a button, its pivot at its centre; without the picture
    // a solid w x h stand-in takes its place, with a logged warning.
    std::shared_ptr<platform::Button> createPictureButton(const std::string& name, int w, int h) const;
    // The icon's picture of the icon atlas as a button, its pivot at its centre; without the picture
    // (or the icon) the icon atlas's placeholder stands in.
    std::shared_ptr<platform::Button> createIconButton(const Icon* icon) const;
    // A w x h field in dark grey "korHead" 36, aligned right.
    std::shared_ptr<platform::TextField> createLabelText(const std::string& text, double w, double h) const;
};

}  // namespace orvo
