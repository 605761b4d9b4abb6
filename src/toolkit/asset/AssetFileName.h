#pragma once

#include <string>

namespace orvo {

// An atlas file name as loaders take it: base name, one ".", and the extension "png" or "atf" in any
// letter case. Paths are relative to the application's asset folder and begin with "/".
struct AssetFileName {
    std::string base;
    std::string extension;       // as the caller wrote it
    std::string lowerExtension;  // "png" or "atf"

    // Throws AssetError "FileName has to #.# format" or "Extension is .png or .atf".
    static AssetFileName parse(const std::string& fileName);

    bool isCompressed() const { return lowerExtension == "atf"; }
    // The image of a plain atlas; compressed images sit in a folder per device family.
    std::string textureImagePath(const std::string& operatingSystem) const;
    std::string textureDescriptionPath() const { return "/xml/" + base + ".xml"; }
    std::string armatureImagePath() const;
    std::string armatureAtlasPath() const { return "/xml/" + base + "_texture.xml"; }
    std::string armatureSkeletonPath() const { return "/xml/" + base + "_skeleton.xml"; }
};

}  // namespace orvo
