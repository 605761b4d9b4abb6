#pragma once

#include <memory>

#include "ui/npc/NpcCard.h"

namespace orvo {

class Coop;

// A villager's card in the co-op picker: name, face, favour and two stars, lit by how much the
// villager likes the building the choice is for.
class NpcSelectSymbol : public NpcCard {
public:
    static constexpr const char* STAR_OFF = "npcList_star_off.png";
    static constexpr const char* STAR_ON = "npcList_star_on.png";
    static constexpr double STAR_SCALE = 4;

    static std::shared_ptr<NpcSelectSymbol> make(const TextureAssetHelper* assetHelper, std::shared_ptr<NpcLog> npcLog,
                                                 std::shared_ptr<Coop> coop);
    NpcSelectSymbol(const TextureAssetHelper* assetHelper, std::shared_ptr<NpcLog> npcLog, std::shared_ptr<Coop> coop);

    // 0, 1 or 2.
    int litStars() const { return litStars_; }

protected:
    void addDetails() override;

private:
    void addStar(const char* picture, double x);

    std::shared_ptr<Coop> coop_;
    int litStars_ = 0;
};

}  // namespace orvo
