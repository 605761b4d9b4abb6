#include "ui/gnb/HudPicture.h"

#include "manager/AssetHelperManager.h"
#include "platform/core/Log.h"

namespace orvo {
namespace {

std::shared_ptr<platform::Image> centredImage(std::shared_ptr<platform::Texture> texture) {
    auto image = std::make_shared<platform::Image>(texture);
    image->setPivot(texture->width() / 2, texture->height() / 2);
    return image;
}

}  // namespace

std::shared_ptr<platform::Image> HudPicture::centred(const std::string& name) {
    auto texture = AssetHelperManager::current().gnbTA().getTexture(name);
    if (!texture) {
        platform::logWarning("HUD picture \"" + name + "\" is missing; drawn without it");
        return nullptr;
    }
    return centredImage(std::move(texture));
}

std::shared_ptr<platform::Image> HudPicture::npcFace(int npcID) {
    auto texture = AssetHelperManager::current().gnbTA().getTexture("npc_" + std::to_string(npcID) + "_face");
    return texture ? centredImage(std::move(texture)) : nullptr;
}

}  // namespace orvo
