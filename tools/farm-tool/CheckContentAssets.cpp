#include "CheckContentAssets.h"

#include <fstream>
#include <sstream>

#include "platform/media/AtlasDescription.h"
#include "platform/media/MediaError.h"

namespace farmtool {

namespace {

bool looksLikeAtlas(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(512, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head.find("<TextureAtlas") != std::string::npos;
}

}  // namespace

CheckContentAssets CheckContentAssets::load(const std::filesystem::path& assetsDir) {
    CheckContentAssets assets;
    std::error_code error;
    std::filesystem::recursive_directory_iterator it(assetsDir, error), end;
    if (error) {
        assets.problems_.push_back("assets: cannot read " + assetsDir.filename().string() + ": " + error.message());
        return assets;
    }
    for (; it != end; it.increment(error)) {
        if (error) break;
        if (!it->is_regular_file()) continue;
        assets.files_.insert(it->path().filename().string());
        if (it->path().extension() != ".xml" || !looksLikeAtlas(it->path())) continue;
        try {
            auto atlas = platform::AtlasDescription::loadFile(it->path().string());
            for (const auto& region : atlas.subTextures()) assets.regions_.insert(region.name);
        } catch (const platform::MediaError& problem) {
            assets.problems_.push_back("assets: " + it->path().filename().string() + ": " + problem.what());
        }
    }
    return assets;
}

bool CheckContentAssets::hasRegionWithPrefix(const std::string& prefix) const {
    auto it = regions_.lower_bound(prefix);
    return it != regions_.end() && it->compare(0, prefix.size(), prefix) == 0;
}

}  // namespace farmtool
