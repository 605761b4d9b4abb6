/*
 * Splits an atlas file name into base and extension and derives the folder paths the loaders use.
 * The lower-case extension decides between compressed and plain images, and for texture atlases
 * the operating system then picks the compressed subfolder.
 */
#include "toolkit/asset/AssetFileName.h"

#include <algorithm>
#include <cctype>

#include "toolkit/asset/AssetError.h"

namespace orvo {
namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative char values.
std::string lowerCased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Android devices report a Linux kernel, iOS devices an "OS" name; anything else is a desktop.
std::string compressedFolder(const std::string& operatingSystem) {
    if (operatingSystem.find("Linux") != std::string::npos) return "/atf/e";
    if (operatingSystem.find("OS") != std::string::npos) return "/atf/p";
    return "/atf/d";
}

}  // namespace

// "main.PNG" gives base "main", extension "PNG" and lowerExtension "png"; "main" and "main.v2.png"
// both throw, as exactly one dot is allowed.
AssetFileName AssetFileName::parse(const std::string& fileName) {
    const auto dot = fileName.find('.');
    if (dot == std::string::npos || fileName.find('.', dot + 1) != std::string::npos) {
        throw AssetError("FileName has to #.# format");
    }
    AssetFileName name{fileName.substr(0, dot), fileName.substr(dot + 1), lowerCased(fileName.substr(dot + 1))};
    if (name.lowerExtension != "png" && name.lowerExtension != "atf") throw AssetError("Extension is .png or .atf");
    return name;
}

std::string AssetFileName::textureImagePath(const std::string& operatingSystem) const {
    const std::string folder = isCompressed() ? compressedFolder(operatingSystem) : "/png";
    return folder + "/" + base + "." + lowerExtension;
}

// Unlike textureImagePath, this has no device subfolder and keeps the caller's letter case:
// "hero.PNG" becomes "/png/hero_texture.PNG".
std::string AssetFileName::armatureImagePath() const {
    const std::string folder = isCompressed() ? "/atf" : "/png";
    return folder + "/" + base + "_texture." + extension;
}

}  // namespace orvo
