#pragma once

#include <memory>

#include "toolkit/ui/GridSymbol.h"

namespace orvo {

class Npc;
class NpcXpPanel;

// A seated villager's card in the co-op windows: its face on a dark disc, its name along the bottom
// and its favour gauge.
class CoopNpcSelectSymbol : public GridSymbol {
public:
    static constexpr std::int32_t SIZE = 200;
    static constexpr double FACE_SCALE = 0.8;

    static std::shared_ptr<CoopNpcSelectSymbol> make(std::shared_ptr<Npc> npc);
    explicit CoopNpcSelectSymbol(std::shared_ptr<Npc> npc);

    const std::shared_ptr<Npc>& npc() const { return npc_; }
    const std::shared_ptr<NpcXpPanel>& xpGage() const { return xpGage_; }

protected:
    void addedToStage() override;

private:
    std::shared_ptr<Npc> npc_;
    std::shared_ptr<NpcXpPanel> xpGage_;
    bool built_ = false;
};

}  // namespace orvo
