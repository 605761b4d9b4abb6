#pragma once

#include <memory>

#include "app/ITickable.h"
#include "ui/npc/NpcCard.h"

namespace orvo {

// A villager's card in the directory: besides name, face and favour it shows the favour title, the
// nickname, the hobby and the time until the villager's next wheel. The countdown runs from the
// record's start plus the villager's lucky delay and is cleared when it reaches 0.
class NpcListSymbol : public NpcCard, public ITickable {
public:
    static constexpr const char* WHEEL_ICON = "npcList_wheel.png";
    static constexpr const char* NICK_LABEL = "별명 : ";
    static constexpr const char* HOBBY_LABEL = "취미 : ";

    static std::shared_ptr<NpcListSymbol> make(const TextureAssetHelper* assetHelper, std::shared_ptr<NpcLog> npcLog);
    NpcListSymbol(const TextureAssetHelper* assetHelper, std::shared_ptr<NpcLog> npcLog);

    const std::shared_ptr<platform::TextField>& titleTF() const { return titleTF_; }
    const std::shared_ptr<platform::TextField>& luckyTF() const { return luckyTF_; }

    void tick() override;

protected:
    void addDetails() override;
    void addedToStage() override;
    void removedFromStage() override;

private:
    std::shared_ptr<platform::TextField> titleTF_;
    std::shared_ptr<platform::TextField> luckyTF_;
};

}  // namespace orvo
