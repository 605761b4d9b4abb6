#pragma once

#include <cstdint>
#include <memory>

#include "data/item/Item.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace orvo {

// The bar that names an item and tells what it is for, shown while a finger rests on its icon.
class ItemToolTip : public platform::Sprite {
public:
    static constexpr std::uint32_t kNameColor = 0x3366CC;
    static constexpr std::uint32_t kDetailColor = 0x333333;

    ItemToolTip(std::int32_t pw, std::int32_t ph);

    std::int32_t pw() const { return pw_; }
    std::int32_t ph() const { return ph_; }
    const std::shared_ptr<Item>& item() const { return item_; }
    // Shows the item's name and, after it, its detail. A null item is refused with a warning.
    void setItem(std::shared_ptr<Item> item);

    const std::shared_ptr<platform::TextField>& nameTF() const { return nameTF_; }
    const std::shared_ptr<platform::TextField>& detailTF() const { return detailTF_; }

private:
    std::int32_t pw_, ph_;
    std::shared_ptr<Item> item_;
    std::shared_ptr<platform::DisplayObject> back_;
    std::shared_ptr<platform::TextField> nameTF_;
    std::shared_ptr<platform::TextField> detailTF_;
};

}  // namespace orvo
