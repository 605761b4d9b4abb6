/*
 * Loads a tab-separated list into a map keyed by atlas and region name, in which labelOf looks up
 * a texture's two names.
 */
#include "tester/ArtStandIns.h"

#include <fstream>

namespace orvo {

ArtStandIns ArtStandIns::read(const std::filesystem::path& assetFolder) {
    ArtStandIns standIns;
    std::ifstream in(assetFolder / LIST_FILE);
    for (std::string line; std::getline(in, line);) {
        const std::size_t first = line.find('\t');
        // Without a first tab, second stays npos too, so the one check below skips every line with
        // fewer than two tabs.
        const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos) continue;
        // Only the first two tabs split the line; further ones stay in the label.
        standIns.add(line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1));
    }
    return standIns;
}

void ArtStandIns::add(const std::string& atlas, const std::string& region, const std::string& label) {
    // A repeated atlas and region pair replaces the earlier label.
    labels_[{atlas, region}] = label;
}

const std::string* ArtStandIns::labelOf(const platform::Texture& texture) const {
    const auto found = labels_.find({texture.atlasName(), texture.regionName()});
    return found == labels_.end() ? nullptr : &found->second;
}

}  // namespace orvo
