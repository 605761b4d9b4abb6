#pragma once

#include "data/item/Item.h"

#include <memory>

namespace orvo {

// A crop or a fruit; fromField 1 marks a crop grown on fields.
class Fruit : public Item, public std::enable_shared_from_this<Fruit> {
public:
    static constexpr const char* RICE_KEY = "70_1";
    static constexpr int RICE_ID = 1;
    static constexpr const char* APPLE_KEY = "70_24";
    // The seed that the ginseng container sows into ginseng fields.
    static constexpr int GINSENG_SEED_ID = 32;

    static std::shared_ptr<Fruit> create(const nlohmann::json& row);

    int fromField() const { return fromField_; }
    void setFromField(int fromField) { fromField_ = fromField; }
    // A fruit counts itself, so that it can stand where a quantity's record is asked for.
    std::shared_ptr<Fruit> data() { return shared_from_this(); }

    nlohmann::json toJSON() const override;

private:
    int fromField_ = 0;
};

}  // namespace orvo
