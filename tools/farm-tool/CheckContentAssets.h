#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace farmtool {

// The picture names of an asset tree: every region of every atlas description (*.xml with a
// "TextureAtlas" root) below the folder, and the names of all its files.
class CheckContentAssets {
public:
    // Problems reading the tree (an unreadable or malformed atlas) are kept as problem lines.
    static CheckContentAssets load(const std::filesystem::path& assetsDir);

    bool hasRegion(const std::string& name) const { return regions_.count(name) != 0; }
    // True when a region's name begins with `prefix` (the icon atlas names regions "<id>_<what>").
    bool hasRegionWithPrefix(const std::string& prefix) const;
    // True when a file of that name (without its folder) is somewhere in the tree.
    bool hasFile(const std::string& name) const { return files_.count(name) != 0; }
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::set<std::string> regions_;
    std::set<std::string> files_;
    std::vector<std::string> problems_;
};

}  // namespace farmtool
