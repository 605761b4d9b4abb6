#include "ui/symbol/SymbolHelper.h"

#include <cstdlib>

#include "app/SuperManager.h"
#include "data/IDataQty.h"
#include "data/IHasIcon.h"
#include "manager/AssetHelperManager.h"
#include "log/Me.h"
#include "platform/core/Log.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/asset/TextureAssetHelper.h"

namespace orvo {

namespace {
constexpr const char* kCheckName = "quest_check";
constexpr int kStandInCheckSize = 40;
constexpr std::uint32_t kStandInCheckColor = 0xFF33AA33u;
}  // namespace

std::shared_ptr<platform::Image> SymbolHelper::makeIcon(const Data* data) {
    // The cast yields null both for a null record and for one that is not an IHasIcon, so the two
    // cases take the same path.
    const auto* hasIcon = dynamic_cast<const IHasIcon*>(data);
    auto icon = AssetHelperManager::current().iconAsset().makeIconImageByHasIcon(hasIcon);
    // With the pivot in the middle, cells can place and scale the icon about its centre. An icon
    // without a texture has no size to halve and keeps its pivot.
    if (const auto& texture = icon->texture()) icon->setPivot(texture->width() / 2, texture->height() / 2);
    return icon;
}

std::string SymbolHelper::faceFor(const std::string& fontName) {
    // A loaded bitmap font wins under any name. Only the four digit fonts are swapped when they
    // are not loaded; another name is passed on unchanged.
    if (platform::TextField::bitmapFont(fontName)) return fontName;
    const bool isDigitFont = fontName == FontEmbed::ENG_PLAIN || fontName == FontEmbed::ENG_STROKE ||
                             fontName == FontEmbed::GNB_NUM_PLAIN || fontName == FontEmbed::GNB_NUM_STROKE;
    return isDigitFont ? std::string(kFallbackFace) : fontName;
}

platform::TextFormat SymbolHelper::format(const std::string& fontName, int size, std::uint32_t color,
                                          platform::TextHAlign hAlign, platform::TextVAlign vAlign) {
    platform::TextFormat result;
    result.font = fontName;
    result.size = size;
    result.color = color;
    result.hAlign = hAlign;
    result.vAlign = vAlign;
    return result;
}

std::shared_ptr<platform::TextField> SymbolHelper::makeText(double width, double height, const std::string& text,
                                                            const platform::TextFormat& format) {
    return std::make_shared<platform::TextField>(width, height, text, format);
}

// Tries one size at a time and measures again after each step: from 24 with a minimum of 18, a
// text that first fits at 21 takes three steps. At the minimum the loop stops even if the text
// still overflows, and a field that starts at or below it is left alone.
void SymbolHelper::fitInBox(platform::TextField& field, int minimumSize) {
    const auto fits = [&field] {
        const platform::Rectangle text = field.textBounds();
        // Broken words are checked apart from the bounds, because a word split over two lines can
        // still lie inside the box.
        return field.wordBreaks() == 0 && text.width <= field.boxWidth() && text.height <= field.boxHeight();
    };
    while (field.format().size > minimumSize && !fits()) field.setFontSize(field.format().size - 1);
}

std::shared_ptr<platform::Image> SymbolHelper::makeImage(const TextureAssetHelper& assetHelper,
                                                         const std::string& name) {
    auto texture = assetHelper.getTexture(name);
    // Callers must test for null before adding the picture as a child.
    if (!texture) {
        platform::logWarning("symbol picture \"" + name + "\" is missing from its atlas; drawn without it");
        return nullptr;
    }
    return std::make_shared<platform::Image>(std::move(texture));
}

std::shared_ptr<platform::Image> SymbolHelper::makeCheckMark() {
    auto texture = AssetHelperManager::current().gnbTA().getTexture(kCheckName);
    if (!texture) texture = platform::Texture::fromColor(kStandInCheckSize, kStandInCheckSize, kStandInCheckColor);
    auto check = std::make_shared<platform::Image>(texture);
    check->setPivot(texture->width() / 2, texture->height() / 2);
    return check;
}

// The frame is asked for only once it is known to exist, and its player may still be null, so
// callers test the result.
const Me* SymbolHelper::player() { return SuperManager::hasGameFrame() ? SuperManager::gameFrame().me() : nullptr; }

int SymbolHelper::qtyOf(const IDataQty* dataQty) { return dataQty ? dataQty->qty() : 0; }

std::string SymbolHelper::signedText(int qty) {
    // A cost pops out as the units it takes, never as a gain.
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(qty)));
    // The digits carry no sign of their own, so it is put back here; zero passes both tests and
    // stays bare.
    if (qty > 0) return "+" + digits;
    if (qty < 0) return "-" + digits;
    return digits;
}

}  // namespace orvo
