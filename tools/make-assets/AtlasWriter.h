#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "PictureDraft.h"
#include "PlaceholderPainter.h"

namespace orvo::assets {

// Packs painted pictures into one atlas image exactly ATLAS_WIDTH pixels wide (the game's pixel hit test
// assumes that width for every atlas that keeps an alpha mask) and writes it with its description.
class AtlasWriter {
public:
    static constexpr int ATLAS_WIDTH = 2048;
    static constexpr int PADDING = 2;

    explicit AtlasWriter(PlaceholderPainter& painter) : painter_(painter) {}

    // Writes imageFile and xmlFile; the description names the image by imageName. Throws
    // std::runtime_error when the pictures do not fit or a file cannot be written.
    void write(const std::vector<PictureDraft>& pictures, const std::filesystem::path& imageFile,
               const std::filesystem::path& xmlFile, const std::string& imageName);

    // The stand-ins with their own names written on them among the pictures written so far, one
    // "<atlas image>\t<region>\t<label>" line each: the game's screen check reports any it sees.
    const std::string& standInList() const { return standInList_; }

private:
    PlaceholderPainter& painter_;
    std::string standInList_;
};

std::string xmlEscape(const std::string& text);
void writeTextFile(const std::filesystem::path& file, const std::string& content);

}  // namespace orvo::assets
