#pragma once

#include <memory>

#include "tutorial/TFunc.h"

namespace orvo {

class FieldView;

// Harvesting: the camera goes to the first field (from the back of the map) whose crop is ripe; the
// step ends when its harvest panel is up. Step 57 sends the player back here while crops are left.
class TF_51 : public TFunc {
public:
    void beforeShowWords(CompFunc compFunc = {}) override;
    void afterShowWords() override;

private:
    std::weak_ptr<FieldView> field_;
};

}  // namespace orvo
