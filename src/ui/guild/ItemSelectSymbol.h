#pragma once

#include <cstdint>
#include <memory>

#include "data/item/Item.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

// One kind of goods to ask the guild for: its icon.
class ItemSelectSymbol : public GridSymbol {
public:
    static constexpr std::int32_t WIDTH = 100;
    static constexpr std::int32_t HEIGHT = 100;

    ItemSelectSymbol(std::int32_t pw, std::int32_t ph, ItemPtr item);
    static std::shared_ptr<ItemSelectSymbol> make(std::int32_t pw, std::int32_t ph, ItemPtr item);

    ItemPtr item() const;

protected:
    void addedToStage() override;

private:
    bool built_ = false;
};

}  // namespace orvo
