#include "toolkit/asset/MissingArt.h"

#include <algorithm>

namespace orvo {
namespace {

std::vector<std::string>& notedArmatures() {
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

void MissingArt::noteArmature(const std::string& name) {
    auto& noted = notedArmatures();
    if (std::find(noted.begin(), noted.end(), name) == noted.end()) noted.push_back(name);
}

std::vector<std::string> MissingArt::takeArmatures() { return std::exchange(notedArmatures(), {}); }

}  // namespace orvo
