#include "CheckContentAssets.h"

#include <fstream>

#include "platform/media/AtlasDescription.h"
#include "platform/media/MediaError.h"
#include "platform/skeleton/SkeletonParser.h"

namespace farmtool {

namespace {

constexpr const char* kSkeletonSuffix = "_skeleton.xml";
constexpr const char* kTextureSuffix = "_texture";
constexpr const char* kStandInList = "stand-ins.txt";
// Child armatures are followed this deep, which no generated armature exceeds.
constexpr int kArmatureDepth = 3;

// Reads at most the first 512 bytes, enough to tell an atlas from other XML without parsing it. A
// file that cannot be opened leaves the text empty and counts as no atlas.
bool looksLikeAtlas(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(512, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head.find("<TextureAtlas") != std::string::npos;
}

bool endsWith(const std::string& text, const std::string& end) {
    // The length test must come first, as the subtraction would wrap around for a text shorter
    // than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

CheckContentAssets CheckContentAssets::load(const std::filesystem::path& assetsDir) {
    CheckContentAssets assets;
    std::error_code error;
    std::filesystem::recursive_directory_iterator it(assetsDir, error), end;
    // An unreadable root gives an index with one problem and no names, rather than an exception.
    if (error) {
        assets.problems_.push_back("assets: cannot read " + assetsDir.filename().string() + ": " + error.message());
        return assets;
    }
    for (; it != end; it.increment(error)) {
        if (error) break;
        if (!it->is_regular_file()) continue;
        const std::string name = it->path().filename().string();
        assets.files_.insert(name);
        if (name == kStandInList) {
            assets.readStandIns(it->path());
        } else if (endsWith(name, kSkeletonSuffix)) {
            // Skeletons are tested before atlases because their names end in .xml too. The set's
            // name is what precedes the suffix: "armature_0_skeleton.xml" has 23 characters, less
            // 13 leaves "armature_0".
            assets.readSkeleton(it->path(), name.substr(0, name.size() - std::string(kSkeletonSuffix).size()));
        } else if (it->path().extension() == ".xml" && looksLikeAtlas(it->path())) {
            assets.readAtlas(it->path());
        }
    }
    return assets;
}

void CheckContentAssets::readAtlas(const std::filesystem::path& file) {
    try {
        auto atlas = platform::AtlasDescription::loadFile(file.string());
        // Reached only when parsing succeeded, so a broken file leaves no entry here. The key is
        // the file name without its extension, so "icon.xml" is found as "icon".
        auto& names = regions_[file.stem().string()];
        for (const auto& region : atlas.subTextures()) names.insert(region.name);
    } catch (const platform::MediaError& problem) {
        problems_.push_back("assets: " + file.filename().string() + ": " + problem.what());
    }
}

void CheckContentAssets::readSkeleton(const std::filesystem::path& file, const std::string& set) {
    try {
        auto skeleton = platform::SkeletonParser::loadFile(file.string());
        auto& names = armatures_[set];
        for (const auto& armature : skeleton.armatures) {
            names.insert(armature.name);
            // References into shown_, filled with the pictures and child armatures of all slots
            // and displays, whichever of them is visible at a given moment; isStandInArmature()
            // follows them later.
            auto& [pictures, children] = shown_[set][armature.name];
            for (const auto& slot : armature.slots)
                for (const auto& display : slot.displays) {
                    if (!display.textureName.empty()) pictures.insert(display.textureName);
                    if (!display.armatureName.empty()) children.insert(display.armatureName);
                }
        }
    } catch (const platform::MediaError& problem) {
        problems_.push_back("assets: " + file.filename().string() + ": " + problem.what());
    }
}

void CheckContentAssets::readStandIns(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        // Splits at the first tab into set and picture name; a line without a tab is ignored.
        if (tab != std::string::npos) standIns_[line.substr(0, tab)].insert(line.substr(tab + 1));
    }
}

bool CheckContentAssets::isStandInPicture(const std::string& atlas, const std::string& name) const {
    auto it = standIns_.find(atlas);
    return it != standIns_.end() && it->second.count(name) != 0;
}

bool CheckContentAssets::isStandInFrames(const std::string& atlas, const std::string& prefix) const {
    auto it = standIns_.find(atlas);
    if (it == standIns_.end()) return false;
    auto first = it->second.lower_bound(prefix);
    return first != it->second.end() && first->compare(0, prefix.size(), prefix) == 0;
}

bool CheckContentAssets::isStandInArmature(const std::string& set, const std::string& name) const {
    return isStandInArmature(set, name, kArmatureDepth);
}

bool CheckContentAssets::isStandInArmature(const std::string& set, const std::string& name, int depth) const {
    auto inSet = shown_.find(set);
    if (inSet == shown_.end() || depth == 0) return false;
    auto armature = inSet->second.find(name);
    if (armature == inSet->second.end()) return false;
    const auto& [pictures, children] = armature->second;
    for (const auto& picture : pictures)
        if (isStandInPicture(set + kTextureSuffix, picture)) return true;
    for (const auto& child : children)
        if (isStandInArmature(set, child, depth - 1)) return true;
    return false;
}

bool CheckContentAssets::hasRegion(const std::string& atlas, const std::string& name) const {
    auto it = regions_.find(atlas);
    return it != regions_.end() && it->second.count(name) != 0;
}

// The same sorted search as in isStandInFrames(), here over the regions an atlas really has.
bool CheckContentAssets::hasRegionWithPrefix(const std::string& atlas, const std::string& prefix) const {
    auto names = regions_.find(atlas);
    if (names == regions_.end()) return false;
    auto it = names->second.lower_bound(prefix);
    return it != names->second.end() && it->compare(0, prefix.size(), prefix) == 0;
}

bool CheckContentAssets::hasArmature(const std::string& set, const std::string& name) const {
    auto it = armatures_.find(set);
    return it != armatures_.end() && it->second.count(name) != 0;
}

}  // namespace farmtool
