/*
 * Adds a line of text to an icon cell and lays both out the first time the cell reaches the stage.
 * The base class scales and adds the icon, then placeIcon moves it and makeTextField creates the
 * field from the text stored so far. The existence of tf_ marks the layout as done, so a later
 * change of icon scale resizes the image but does not move icon or text.
 */
#include "ui/symbol/IconTextSymbol.h"

#include "toolkit/asset/FontEmbed.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr double kTextBelowIcon = 10;
constexpr double kLineExtra = 6;
}  // namespace

IconTextSymbol::IconTextSymbol(std::int32_t pw, std::int32_t ph, std::shared_ptr<platform::Image> iconImg,
                               double iconScale, bool isHorizontal, unsigned fontSize, std::string fontName,
                               std::uint32_t fontColor)
    : IconSymbol(pw, ph, std::move(iconImg), iconScale),
      isHorizontal_(isHorizontal),
      fontSize_(fontSize),
      fontName_(fontName.empty() ? std::string(FontEmbed::ENG_PLAIN) : std::move(fontName)),
      fontColor_(fontColor) {}

void IconTextSymbol::setText(std::string text) {
    text_ = std::move(text);
    if (tf_) tf_->setText(text_);
}

// Laid out once: the cell may reach the stage again as its list scrolls or its window reopens.
void IconTextSymbol::addedToStage() {
    IconSymbol::addedToStage();
    if (tf_) return;
    placeIcon();
    makeTextField();
}

void IconTextSymbol::placeIcon() {
    const auto& icon = iconImg();
    if (!icon) return;
    // The pivot goes to the texture's centre because the positions below are those of the icon's
    // middle.
    if (const auto& texture = icon->texture()) icon->setPivot(texture->width() / 2, texture->height() / 2);
    if (isHorizontal_) {
        icon->setPosition(iconSize() / 2.0, ph() / 2.0);
    } else {
        icon->setPosition(pw() / 2.0, iconSize() / 2.0);
    }
}

void IconTextSymbol::makeTextField() {
    const double size = fontSize_;
    const double lineHeight = size + kLineExtra;
    const std::string face = SymbolHelper::faceFor(fontName_);
    if (isHorizontal_) {
        // Leaves a gap of half the font size after the icon: with pw 200, icon size 50 and font
        // size 30 the field is 135 wide and starts at x 65.
        const double width = pw() - iconSize() - size / 2;
        tf_ = SymbolHelper::makeText(width, lineHeight, text_,
                                     SymbolHelper::format(face, static_cast<int>(fontSize_), fontColor_));
        tf_->setPosition(pw() - width, (ph() - lineHeight) / 2);
    } else {
        tf_ = SymbolHelper::makeText(pw(), lineHeight, text_,
                                     SymbolHelper::format(face, static_cast<int>(fontSize_), fontColor_,
                                                          platform::TextHAlign::Center));
        tf_->setPosition(0, iconSize() + kTextBelowIcon);
    }
    addChild(tf_);
}

}  // namespace orvo
