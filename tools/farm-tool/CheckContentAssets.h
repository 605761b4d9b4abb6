#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace farmtool {

// What an asset tree holds, by the names the game asks for: the regions of each atlas description
// (*.xml with a "TextureAtlas" root, named by its file without ".xml"), the armatures of each skeletal
// set ("<set>_skeleton.xml") and the names of all files.
class CheckContentAssets {
public:
    // Problems reading the tree (an unreadable or malformed atlas or skeleton) are kept as problem lines.
    static CheckContentAssets load(const std::filesystem::path& assetsDir);

    bool hasAtlas(const std::string& atlas) const { return regions_.count(atlas) != 0; }
    bool hasRegion(const std::string& atlas, const std::string& name) const;
    // True when a region of the atlas begins with `prefix` (the icon atlas names regions "<id>_<what>",
    // a frame clip's frames share the prefix "<asset>.<movement>").
    bool hasRegionWithPrefix(const std::string& atlas, const std::string& prefix) const;
    bool hasSkeleton(const std::string& set) const { return armatures_.count(set) != 0; }
    bool hasArmature(const std::string& set, const std::string& name) const;
    // Stand-ins: pictures the generator lists in "stand-ins.txt" as not drawn yet (a shape labelled
    // with its name). An armature is one when a picture it shows, or one of its child armatures, is.
    bool isStandInPicture(const std::string& atlas, const std::string& name) const;
    bool isStandInFrames(const std::string& atlas, const std::string& prefix) const;
    bool isStandInArmature(const std::string& set, const std::string& name) const;
    // True when a file of that name (without its folder) is somewhere in the tree.
    bool hasFile(const std::string& name) const { return files_.count(name) != 0; }
    const std::vector<std::string>& problems() const { return problems_; }

private:
    void readAtlas(const std::filesystem::path& file);
    void readSkeleton(const std::filesystem::path& file, const std::string& set);
    void readStandIns(const std::filesystem::path& file);
    bool isStandInArmature(const std::string& set, const std::string& name, int depth) const;

    std::map<std::string, std::set<std::string>> regions_;
    std::map<std::string, std::set<std::string>> armatures_;
    // Per set and armature: the pictures and the child armatures its slots show.
    std::map<std::string, std::map<std::string, std::pair<std::set<std::string>, std::set<std::string>>>> shown_;
    std::map<std::string, std::set<std::string>> standIns_;
    std::set<std::string> files_;
    std::vector<std::string> problems_;
};

}  // namespace farmtool
