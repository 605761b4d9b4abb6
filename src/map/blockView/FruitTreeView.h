#pragma once

#include <memory>
#include <string>

#include "app/ITickable.h"
#include "map/blockView/ImageBodyView.h"

namespace orvo {

class FruitTree;
class FruitTreeLog;

// A fruit tree: one picture per state, assetName + "_3" (no fruit), "_4" (some) or "_5" (full).
// Its picture hangs from a point h x 25 units lower than the atlas's anchor, so that it sways and
// scales about its foot.
//
// To be filled with the producing views: the tick that regrows the record and changes the picture,
// the press feedback, yoyo() and skip(). Until then the tree shows "_3".
class FruitTreeView : public ImageBodyView, public ITickable {
public:
    static constexpr const char* GROW_COMPLETE = "FruitTreeViewGrowComplete";
    static constexpr const char* SKIP_COMPLETE = "FruitTreeViewSkipComplete";

    using ImageBodyView::ImageBodyView;

    std::shared_ptr<FruitTree> fruitTree() const;
    const std::shared_ptr<FruitTreeLog>& fruitTreeLog() const { return fruitTreeLog_; }
    void setFruitTreeLog(std::shared_ptr<FruitTreeLog> log) { fruitTreeLog_ = std::move(log); }
    // The suffix of the picture shown.
    const std::string& suffix() const { return suffix_; }

    void addBody() override;
    void tick() override {}

protected:
    std::string textureName() const override { return assetName() + "_" + suffix_; }

private:
    std::shared_ptr<FruitTreeLog> fruitTreeLog_;
    std::string suffix_ = "3";
};

}  // namespace orvo
