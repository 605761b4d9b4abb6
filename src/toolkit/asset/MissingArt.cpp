#include "toolkit/asset/MissingArt.h"

#include <algorithm>

namespace orvo {
namespace {

std::vector<std::string>& noted() {
    static std::vector<std::string> noted;
    return noted;
}

}  // namespace

std::shared_ptr<platform::Texture> MissingArt::standIn(int width, int height, std::uint32_t argb,
                                                       const std::string& name) {
    auto texture = platform::Texture::fromColor(width, height, argb);
    texture->setOrigin(STAND_IN_ATLAS, name);
    return texture;
}

bool MissingArt::isStandIn(const platform::Texture& texture) { return texture.atlasName() == STAND_IN_ATLAS; }

void MissingArt::noteArmature(const std::string& name) { note("armature \"" + name + "\""); }

void MissingArt::note(const std::string& what) {
    auto& all = noted();
    if (std::find(all.begin(), all.end(), what) == all.end()) all.push_back(what);
}

// Leaves the shared list empty, so an item missed again after this call is noted again.
std::vector<std::string> MissingArt::takeNoted() { return std::exchange(noted(), {}); }

}  // namespace orvo
