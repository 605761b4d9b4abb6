#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Maps the face names that text formats use to font files. A face is either a font family looked up
// among the installed fonts or a pair of files shipped with the game. A face that cannot be found is an
// error: text in a silently substituted face would look right in tests and wrong on players' screens.
class FontRegistry {
public:
    // Knows the game's faces: "korHead" (NanumGothic, the Korean interface face) and "Verdana" (DejaVu Sans,
    // the Latin face shipped everywhere).
    FontRegistry();

    void registerFamily(const std::string& faceName, const std::string& family);
    // A face from files; without a bold file the regular one serves for bold text as well.
    void registerFiles(const std::string& faceName, const std::string& regularFile, const std::string& boldFile = {});
    bool hasFace(const std::string& faceName) const;

    // The face that draws characters a face has no glyph for ("korHead" at first, so Korean shows in a
    // Latin face too); empty for none.
    void setFallbackFace(const std::string& faceName) { fallbackFace_ = faceName; }
    const std::string& fallbackFace() const { return fallbackFace_; }

    // The font file of a face. Throws MediaError when the face is unknown, or when its family is not
    // installed (the installed font that the system would substitute has another family) or has no bold.
    const std::string& fontFile(const std::string& faceName, bool bold = false) const;

    // The family names a font file declares, empty when it is no readable font.
    static std::vector<std::string> familiesOfFile(const std::string& file);

private:
    struct Face {
        std::string family;  // empty for a face from files
        std::string regularFile;
        std::string boldFile;
    };
    static std::string findInstalledFile(const std::string& family, bool bold);

    std::map<std::string, Face> faces_;
    std::string fallbackFace_ = "korHead";
    mutable std::map<std::pair<std::string, bool>, std::string> resolved_;
};

}  // namespace platform
