#include "ui/symbol/LevelCell.h"

#include "platform/display/Texture.h"
#include "ui/dialog/DialogParts.h"

namespace orvo {
namespace {

constexpr std::uint32_t kCellColor = 0xFFFFFFFF;
// Dark on the white square, where the white of the window's other labels would not show.
constexpr std::uint32_t kLabelColor = 0x333333;
constexpr int kLabelSize = 36;
constexpr double kLabelInset = 8;

}  // namespace

LevelCell::LevelCell(std::string lv, nlohmann::json savedGame)
    : GridSymbol(SIZE, SIZE), lv_(std::move(lv)), savedGame_(std::move(savedGame)) {
    button_ = std::make_shared<platform::Button>(platform::Texture::fromColor(SIZE, SIZE, kCellColor), lv_);
    platform::TextFormat format = DialogParts::korFormat(kLabelSize, kLabelColor);
    format.hAlign = platform::TextHAlign::Right;
    // Long keys ("lv100") still fit the square.
    format.autoScale = true;
    button_->setTextFormat(format);
    button_->setTextBounds({kLabelInset, 0, SIZE - 2 * kLabelInset, SIZE});
    button_->setUseScaleWhenDown(false);
    addChild(button_);
    setKey(lv_);
}

}  // namespace orvo
