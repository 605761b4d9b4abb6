#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

class Npc;
class NpcLog;
class NpcXpPanel;
class TextureAssetHelper;

// A villager's card in the villager lists: its back, name, face and favour gauge. The cards of the
// directory and of the picker add their own lines below.
class NpcCard : public GridSymbol {
public:
    static constexpr std::int32_t WIDTH = 295;
    static constexpr std::int32_t HEIGHT = 545;
    static constexpr const char* BACK_PICTURE = "npcList_card.png";

    // assetHelper is the list's atlas and outlives its cards (the list window owns both).
    NpcCard(const TextureAssetHelper* assetHelper, std::shared_ptr<NpcLog> npcLog);

    const std::shared_ptr<NpcLog>& npcLog() const { return npcLog_; }
    std::shared_ptr<Npc> npc() const;
    // The villager's key, by which tutorial steps find a card.
    std::string npcKey() const;
    const std::shared_ptr<NpcXpPanel>& xpGage() const { return xpGage_; }

protected:
    void addedToStage() override;
    // The lines the kind of card adds, once, when it first arrives.
    virtual void addDetails() = 0;
    std::shared_ptr<platform::TextField> addLine(double x, double y, double width, const std::string& text,
                                                 bool centred);
    std::shared_ptr<platform::Texture> picture(const std::string& name) const;

private:
    void addBack();
    void addFace();
    void addGauge();

    const TextureAssetHelper* assetHelper_;
    std::shared_ptr<NpcLog> npcLog_;
    std::shared_ptr<NpcXpPanel> xpGage_;
    bool built_ = false;
};

}  // namespace orvo
