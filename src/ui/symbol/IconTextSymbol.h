#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/TextField.h"
#include "ui/symbol/IconSymbol.h"

namespace orvo {

// An icon cell with one line of text, under the icon or to its right. Icon and text are laid out
// when the cell first reaches the stage; the text may be set before that.
class IconTextSymbol : public IconSymbol {
public:
    static constexpr std::uint32_t kDefaultFontColor = 0x111111;

    // An empty font name means the plain digit font.
    IconTextSymbol(std::int32_t pw, std::int32_t ph, std::shared_ptr<platform::Image> iconImg, double iconScale,
                   bool isHorizontal, unsigned fontSize, std::string fontName = {},
                   std::uint32_t fontColor = kDefaultFontColor);

    const std::string& text() const { return text_; }
    // Also writes the field once it exists.
    void setText(std::string text);
    bool isHorizontal() const { return isHorizontal_; }
    unsigned fontSize() const { return fontSize_; }
    const std::string& fontName() const { return fontName_; }
    std::uint32_t fontColor() const { return fontColor_; }
    // Null until the cell has been on the stage.
    const std::shared_ptr<platform::TextField>& tf() const { return tf_; }

protected:
    void addedToStage() override;

private:
    // The icon's design size: the atlas draws icons 100 units square.
    int iconSize() const { return static_cast<int>(100 * iconScale()); }
    void placeIcon();
    void makeTextField();

    std::string text_;
    bool isHorizontal_;
    unsigned fontSize_;
    std::string fontName_;
    std::uint32_t fontColor_;
    std::shared_ptr<platform::TextField> tf_;
};

}  // namespace orvo
