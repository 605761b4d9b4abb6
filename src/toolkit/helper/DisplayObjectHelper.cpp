/*
 * Builds text fields and buttons in the toolkit's common style. Buttons take their texture from
 * the asset helpers by name or icon and fall back to a generated one when the lookup finds
 * nothing, so callers get a button even if the art is absent. Labels come either with a height
 * measured from their text or with a box size given by the caller.
 */
#include "toolkit/helper/DisplayObjectHelper.h"

#include <cmath>

#include "data/meta/Icon.h"
#include "manager/AssetHelperManager.h"
#include "platform/core/Log.h"
#include "platform/display/Rectangle.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/asset/IconTextureAssetHelper.h"
#include "toolkit/asset/MissingArt.h"
#include "toolkit/asset/TextureAssetHelper.h"

namespace orvo {
namespace {

// Label sizes are given in the layout's design units; the fields draw a quarter larger.
constexpr double kLabelFontScale = 1.25;
// Room under the text so that descenders are not cut by the field's box.
constexpr double kLabelExtraHeight = 2;
// The high start height makes the first layout one unwrapped block whose bounds give the height.
constexpr double kLabelStartHeight = 10;

// Used as it stands; kLabelFontScale applies only to makeLabelTextField().
constexpr int kButtonFontSize = 36;
constexpr std::uint32_t kButtonFontColor = 0xFFFFFF;
// The stretching part of the button back, in texture pixels; corners outside it keep their size.
const platform::Rectangle kButtonScale9Grid(21, 21, 80, 20);

constexpr int kLabelTextFontSize = 36;
constexpr std::uint32_t kLabelTextColor = 0x333333;

// The size matters only for the plain fallback; a texture from the atlas comes in its own size,
// and the caller stretches the button afterwards.
std::shared_ptr<platform::Texture> dummyButtonTexture(int w, int h) {
    if (auto texture = AssetHelperManager::current().mainAsset().getTexture(DisplayObjectHelper::DUMMY_BUTTON_TEXTURE))
        return texture;
    return platform::Texture::fromColor(w, h, DisplayObjectHelper::DUMMY_BUTTON_FALLBACK_ARGB);
}

}  // namespace

std::shared_ptr<platform::TextField> DisplayObjectHelper::makeLabelTextField(int pw, const std::string& text,
                                                                             const std::string& fontName,
                                                                             int fontSize, std::uint32_t fontColor,
                                                                             std::string_view hAlign) const {
    platform::TextFormat format;
    format.font = fontName;
    // The text format holds whole pixels: 27 x 1.25 = 33.75 draws at 34.
    format.size = int(std::lround(fontSize * kLabelFontScale));
    format.color = fontColor;
    format.hAlign = platform::textHAlignFromName(hAlign);
    auto field = std::make_shared<platform::TextField>(pw, kLabelStartHeight, text, format);
    // The width stays as given and the height follows the text: bounds 42 high make a field 44
    // high.
    field->setHeight(field->textBounds().height + kLabelExtraHeight);
    return field;
}

std::shared_ptr<platform::Button> DisplayObjectHelper::createDummyButton(int w, int h, const std::string& text) const {
    platform::TextFormat format;
    format.font = FontEmbed::KOR_HEAD;
    format.size = kButtonFontSize;
    format.color = kButtonFontColor;
    auto button = std::make_shared<platform::Button>(dummyButtonTexture(w, h), text);
    button->setTextFormat(format);
    // The grid covers x 21 to 101 and y 21 to 41 of the texture, so the width and height set below
    // stretch that middle and leave the corners undistorted.
    button->setScale9Grid(kButtonScale9Grid);
    button->setWidth(w);
    button->setHeight(h);
    return button;
}

std::shared_ptr<platform::Button> DisplayObjectHelper::createPictureButton(const std::string& name, int w,
                                                                          int h) const {
    auto texture = AssetHelperManager::current().mainAsset().getTexture(name);
    if (!texture) {
        platform::logWarning("the main atlas has no " + name + "; a plain button stands in");
        texture = MissingArt::standIn(w, h, DUMMY_BUTTON_FALLBACK_ARGB, name);
    }
    auto button = std::make_shared<platform::Button>(texture);
    // The pivot moves to the centre, 60 and 40 for a button of 120 x 80, so callers must position
    // it by its middle. Buttons from createDummyButton() get no such pivot.
    button->setPivot(button->width() / 2, button->height() / 2);
    return button;
}

std::shared_ptr<platform::Button> DisplayObjectHelper::createIconButton(const Icon* icon) const {
    auto texture = AssetHelperManager::current().iconAsset().getTextureByIcon(icon);
    if (!texture) {
        constexpr int size = IconTextureAssetHelper::kPlaceholderSize;
        texture = MissingArt::standIn(size, size, 0xFF000000u | IconTextureAssetHelper::kPlaceholderColor,
                                      icon ? icon->assetName() : "no icon");
    }
    auto button = std::make_shared<platform::Button>(texture);
    button->setPivot(button->width() / 2, button->height() / 2);
    return button;
}

// The box is fixed by the caller and is not fitted to the text as in makeLabelTextField(), so it
// must be large enough for the font.
std::shared_ptr<platform::TextField> DisplayObjectHelper::createLabelText(const std::string& text, double w,
                                                                          double h) const {
    platform::TextFormat format;
    format.font = FontEmbed::KOR_HEAD;
    format.size = kLabelTextFontSize;
    format.color = kLabelTextColor;
    format.hAlign = platform::TextHAlign::Right;
    return std::make_shared<platform::TextField>(w, h, text, format);
}

}  // namespace orvo
