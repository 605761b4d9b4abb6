#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include "platform/display/TextField.h"

namespace orvo {

// A text field that grows and shrinks with its text and keeps its pivot on the same part of the
// box ("left"/"center"/"right", "top"/"center"/"bottom"), so that the point where a screen placed
// it stays put whatever the text becomes.
class AutoSizeTextField : public platform::TextField {
public:
    AutoSizeTextField(double width, double height, std::string text, std::string fontName = "Verdana",
                      int fontSize = 12, std::uint32_t color = 0, bool bold = false);

    // A field sized by its text in both directions, its pivot aligned at once. Screens make their
    // fields this way.
    static std::shared_ptr<AutoSizeTextField> make(const std::string& fontName, int fontSize, std::uint32_t color,
                                                   const std::string& pivotH = "center",
                                                   const std::string& pivotV = "center");

    // Changes the text and aligns the pivot again. Set the text through this class (not through a
    // plain TextField reference), or the anchor is not kept.
    void setText(std::string text);

    const std::string& pivotH() const { return pivotH_; }
    void setPivotH(std::string value);
    const std::string& pivotV() const { return pivotV_; }
    void setPivotV(std::string value);

    // Puts the pivot on the named part of the box as it is now.
    void alignPivot();

private:
    std::string pivotH_ = "center";
    std::string pivotV_ = "center";
};

}  // namespace orvo
