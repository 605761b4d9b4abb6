#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/Data.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/media/TextFormat.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

class IDataQty;
class Me;
class TextureAssetHelper;

// What every cell and flying icon builds its parts from: record icons from the icon atlas, text
// fields in the game's faces, and pictures of the shared atlases.
class SymbolHelper {
public:
    // Drawn when a digit font is not loaded (headless runs, tests), so a cell never lacks its text.
    static constexpr const char* kFallbackFace = "Verdana";

    SymbolHelper() = delete;

    // The record's icon (the placeholder when the record or its icon is missing), pivot centred.
    static std::shared_ptr<platform::Image> makeIcon(const Data* data);
    // A digit bitmap font ("plain", "stroke", the HUD's) when it is loaded, else the fallback face;
    // any other name is a face of the font registry and stays as it is.
    static std::string faceFor(const std::string& fontName);
    static platform::TextFormat format(const std::string& fontName, int size, std::uint32_t color,
                                       platform::TextHAlign hAlign = platform::TextHAlign::Left,
                                       platform::TextVAlign vAlign = platform::TextVAlign::Center);
    static std::shared_ptr<platform::TextField> makeText(double width, double height, const std::string& text,
                                                         const platform::TextFormat& format);
    // Steps the field's font size down, not below minimumSize, until its text lies inside its box
    // without a word broken: a box laid out for short texts keeps a longer one readable and whole.
    static void fitInBox(platform::TextField& field, int minimumSize);
    // A picture of an atlas, or null with a logged warning when the atlas lacks it.
    static std::shared_ptr<platform::Image> makeImage(const TextureAssetHelper& assetHelper, const std::string& name);
    // The mark of a need that is met: "quest_check" of the HUD atlas, pivot centred; a plain green
    // mark while that atlas lacks it, so that "enough" always shows.
    static std::shared_ptr<platform::Image> makeCheckMark();
    // The signed-in player, or null (no game frame, or no player yet).
    static const Me* player();
    // The signed quantity of a maybe-missing record; 0 without one.
    static int qtyOf(const IDataQty* dataQty);
    // "+5" for a gain, "-3" for a cost (never "+"), "0" for nothing.
    static std::string signedText(int qty);
    // The record a cell stands for, or null when it stands for none (or for another kind).
    template <class T>
    static std::shared_ptr<T> refererAs(const GridSymbol& symbol) {
        const auto* record = std::any_cast<std::shared_ptr<T>>(&symbol.referer());
        return record ? *record : nullptr;
    }
};

}  // namespace orvo
