/*
 * Keeps a text field anchored by recomputing its pivot whenever its text or its pivot names
 * change. The names are turned into shares of the box, 0 to 1, and alignPivot() multiplies them by
 * the current box size.
 */
#include "toolkit/widget/AutoSizeTextField.h"
#include "platform/media/TextFormat.h"

namespace orvo {

namespace {

platform::TextFormat formatOf(std::string fontName, int fontSize, std::uint32_t color, bool bold) {
    platform::TextFormat format;
    format.font = std::move(fontName);
    format.size = fontSize;
    format.color = color;
    format.bold = bold;
    return format;
}

double shareOfWidth(const std::string& name) {
    switch (platform::textHAlignFromName(name)) {
        case platform::TextHAlign::Left: return 0;
        case platform::TextHAlign::Right: return 1;
        // Whatever is neither left nor right is anchored at the middle.
        default: return 0.5;
    }
}

double shareOfHeight(const std::string& name) {
    switch (platform::textVAlignFromName(name)) {
        case platform::TextVAlign::Top: return 0;
        case platform::TextVAlign::Bottom: return 1;
        default: return 0.5;
    }
}

}  // namespace

// The box keeps the given size and the pivot is not aligned here; that waits for make(),
// setText(), a pivot setter or alignPivot().
AutoSizeTextField::AutoSizeTextField(double width, double height, std::string text, std::string fontName,
                                     int fontSize, std::uint32_t color, bool bold)
    : platform::TextField(width, height, std::move(text), formatOf(std::move(fontName), fontSize, color, bold)) {}

std::shared_ptr<AutoSizeTextField> AutoSizeTextField::make(const std::string& fontName, int fontSize,
                                                           std::uint32_t color, const std::string& pivotH,
                                                           const std::string& pivotV) {
    auto field = std::make_shared<AutoSizeTextField>(10, 10, "", fontName, fontSize, color);
    field->pivotH_ = pivotH;
    field->pivotV_ = pivotV;
    // Auto-sizing replaces the 10 x 10 starting box, so it has to be on before the pivot is
    // measured from the box.
    field->setAutoSize(platform::TextAutoSize::BothDirections);
    field->alignPivot();
    return field;
}

void AutoSizeTextField::setText(std::string text) {
    // The text goes in first because the pivot depends on the box it produces.
    platform::TextField::setText(std::move(text));
    alignPivot();
}

void AutoSizeTextField::setPivotH(std::string value) {
    pivotH_ = std::move(value);
    alignPivot();
}

void AutoSizeTextField::setPivotV(std::string value) {
    pivotV_ = std::move(value);
    alignPivot();
}

// The pivot is in the field's own units (before its scale), so it names the same part of the box
// whatever the field is scaled to.
void AutoSizeTextField::alignPivot() {
    // For a centred field whose box widens from 200 to 260, the pivot goes from 100 to 130, so the
    // text grows 30 to each side of its position.
    setPivot(boxWidth() * shareOfWidth(pivotH_), boxHeight() * shareOfHeight(pivotV_));
}

}  // namespace orvo
