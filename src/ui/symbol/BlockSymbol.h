#pragma once

#include <cstdint>
#include <memory>

#include "data/block/Block.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextField.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

// The name of a block definition on a white rounded back, drawn when the cell first reaches the
// stage. The block is the cell's referer.
class BlockSymbol : public GridSymbol {
public:
    static constexpr std::int32_t WIDTH = 100;
    static constexpr std::int32_t HEIGHT = 100;
    static constexpr std::uint32_t kNameColor = 0x000000;

    BlockSymbol(std::int32_t pw, std::int32_t ph, std::shared_ptr<Block> block);

    static std::shared_ptr<BlockSymbol> make(std::shared_ptr<Block> block);

    // Null when the cell stands for no block.
    std::shared_ptr<Block> block() const;
    // Null until the cell has been on the stage.
    const std::shared_ptr<platform::DisplayObject>& backShape() const { return backShape_; }
    const std::shared_ptr<platform::TextField>& nameTF() const { return nameTF_; }

protected:
    void addedToStage() override;

private:
    std::shared_ptr<platform::DisplayObject> backShape_;
    std::shared_ptr<platform::TextField> nameTF_;
};

}  // namespace orvo
