/*
 * Turns layout alignment names into enum values by exact, case-sensitive comparison, so "Left"
 * with a capital gives the centre like an unknown name.
 */
#include "platform/media/TextFormat.h"

namespace platform {

TextHAlign textHAlignFromName(std::string_view name) {
    if (name == "left") return TextHAlign::Left;
    if (name == "right") return TextHAlign::Right;
    return TextHAlign::Center;
}

TextVAlign textVAlignFromName(std::string_view name) {
    if (name == "top") return TextVAlign::Top;
    if (name == "bottom") return TextVAlign::Bottom;
    return TextVAlign::Center;
}

}  // namespace platform
