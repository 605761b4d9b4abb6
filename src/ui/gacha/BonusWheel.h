#pragma once

#include <memory>

#include "data/IDataQty.h"
#include "platform/display/Sprite.h"
#include "toolkit/display/StageSprite.h"

namespace orvo {

class TextureAssetHelper;

// The round prize board that the villagers' lucky wheel spins: the board picture
// "char_wheel_board.png" centred on the wheel's origin, a white disc under each prize and the
// prizes' cells, up to four, evenly round the rim clockwise from the left, each cell's quantity
// inward of its disc. It lays the prizes out and holds them; the spinning window turns it by its
// rotation about its origin.
class BonusWheel : public StageSprite {
public:
    static constexpr const char* BOARD = "char_wheel_board.png";
    static constexpr int MAX_PRIZES = 4;
    static constexpr double RIM_RADIUS = 190;
    static constexpr double DISC_SIZE = 80;
    static constexpr int SYMBOL_SIZE = 100;
    static constexpr double SYMBOL_ICON_SCALE = 0.8;

    // assetHelper holds the board picture and must outlive the wheel (its window owns both).
    BonusWheel(const TextureAssetHelper& assetHelper, DataQtyList prizes);

    // Cell i is the DataQtySymbol of prize i, under its item's key: a prize given as a relation row
    // (a lucky gain) is shown, and later credited, as the item it names. Empty until the wheel has
    // been on the stage.
    const std::shared_ptr<platform::Sprite>& symbolHolder() const { return symbolHolder_; }
    // Disc i lies under cell i.
    const std::shared_ptr<platform::Sprite>& discHolder() const { return discHolder_; }
    const DataQtyList& prizes() const { return prizes_; }
    // Lays the discs and cells out again from the prizes.
    void refresh();

protected:
    void addedToStage() override;

private:
    void addBoard();

    const TextureAssetHelper& assetHelper_;
    DataQtyList prizes_;
    std::shared_ptr<platform::Sprite> discHolder_;
    std::shared_ptr<platform::Sprite> symbolHolder_;
};

}  // namespace orvo
