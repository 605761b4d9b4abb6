#pragma once

#include <memory>
#include <string>

#include "platform/display/Image.h"

namespace orvo {

class InstantTextureAtlas;

// Pictures of the HUD's run-time atlas as the quest column, the quest window and the progression
// screens place them: by their centres. Without an atlas given, the shared HUD atlas is read.
class HudPicture {
public:
    HudPicture() = delete;

    // The picture with its pivot at its centre; null, with a warning naming it, while the atlas
    // lacks it, so that a screen is drawn without the picture rather than not at all.
    static std::shared_ptr<platform::Image> centred(const InstantTextureAtlas& atlas, const std::string& name);
    static std::shared_ptr<platform::Image> centred(const std::string& name);
    // A villager's face "npc_<id>_face", pivot centred; null, quietly, when the atlas has none: a
    // villager without a face is simply drawn without one.
    static std::shared_ptr<platform::Image> npcFace(const InstantTextureAtlas& atlas, int npcID);
    static std::shared_ptr<platform::Image> npcFace(int npcID);
};

}  // namespace orvo
