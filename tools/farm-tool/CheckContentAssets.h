#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace farmtool {

// The picture names of an asset tree: every region of every atlas description (*.xml with a
// "TextureAtlas" root) below the folder. Other XML files are passed over.
class CheckContentAssets {
public:
    // Problems reading the tree (an unreadable or malformed atlas) are kept as problem lines.
    static CheckContentAssets load(const std::filesystem::path& assetsDir);

    bool hasRegion(const std::string& name) const { return regions_.count(name) != 0; }
    // True when a region's name begins with `prefix` (the icon atlas names regions "<id>_<what>").
    bool hasRegionWithPrefix(const std::string& prefix) const;
    std::size_t regionCount() const { return regions_.size(); }
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::set<std::string> regions_;
    std::vector<std::string> problems_;
};

}  // namespace farmtool
