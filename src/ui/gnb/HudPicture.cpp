/*
 * Turns textures of a run-time atlas into images that are placed by their centres. The overloads
 * without an atlas fetch the current HUD atlas on each call and pass it to the others.
 */
#include "ui/gnb/HudPicture.h"

#include "manager/AssetHelperManager.h"
#include "platform/core/Log.h"
#include "toolkit/asset/InstantTextureAtlas.h"

namespace orvo {
namespace {

// The texture must not be null, as its size is read here; both callers check it first.
std::shared_ptr<platform::Image> centredImage(std::shared_ptr<platform::Texture> texture) {
    auto image = std::make_shared<platform::Image>(texture);
    image->setPivot(texture->width() / 2, texture->height() / 2);
    return image;
}

const InstantTextureAtlas& hudAtlas() { return AssetHelperManager::current().gnbTA(); }

}  // namespace

std::shared_ptr<platform::Image> HudPicture::centred(const InstantTextureAtlas& atlas, const std::string& name) {
    auto texture = atlas.getTexture(name);
    if (!texture) {
        platform::logWarning("HUD picture \"" + name + "\" is missing; drawn without it");
        return nullptr;
    }
    return centredImage(std::move(texture));
}

std::shared_ptr<platform::Image> HudPicture::centred(const std::string& name) { return centred(hudAtlas(), name); }

// For npcID 7 the name asked for is "npc_7_face". Callers have to check for null, as nothing is
// logged.
std::shared_ptr<platform::Image> HudPicture::npcFace(const InstantTextureAtlas& atlas, int npcID) {
    auto texture = atlas.getTexture("npc_" + std::to_string(npcID) + "_face");
    return texture ? centredImage(std::move(texture)) : nullptr;
}

std::shared_ptr<platform::Image> HudPicture::npcFace(int npcID) { return npcFace(hudAtlas(), npcID); }

}  // namespace orvo
