#pragma once

#include <memory>

#include "tutorial/TFunc.h"

namespace orvo {

class FruitTreeView;

// Picking fruit: the staging picks a fruit tree (afresh at each start); after the words the tree
// becomes the tap target and the step ends when its picking panel is ready.
class FruitTreePointStep : public TFunc {
public:
    void afterShowWords() override;

protected:
    std::weak_ptr<FruitTreeView> tree_;
};

}  // namespace orvo
