#pragma once

#include "data/block/Block.h"

namespace orvo {

// A ginseng bed. Its row's lv is carried as the occupying value.
class GinsengField : public Block {
public:
    static std::shared_ptr<GinsengField> create(const nlohmann::json& row);

    int lv() const { return carriedLv(); }
    int duration() const { return duration_; }
    void setDuration(int duration) { duration_ = duration; }

    nlohmann::json toJSON() const override;

private:
    int duration_ = 0;
};

}  // namespace orvo
