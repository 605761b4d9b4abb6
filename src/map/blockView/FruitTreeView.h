#pragma once

#include <memory>
#include <string>

#include "app/ITickable.h"
#include "map/blockView/FertilizedSparkle.h"
#include "map/blockView/ISkippable.h"
#include "map/blockView/ImageBodyView.h"

namespace orvo {

class Fruit;
class FruitTree;
class FruitTreeLog;
class IFruitMaker;

// A fruit tree: one picture per state, assetName + "_3" (no fruit), "_4" (some) or "_5" (half full
// or more). Its picture hangs from a point h x 25 units lower than the atlas's anchor, so that it
// sways and scales about its foot. Each tick regrows its record by one step.
class FruitTreeView : public ImageBodyView, public ITickable, public ISkippable {
public:
    static constexpr const char* GROW_COMPLETE = "FruitTreeViewGrowComplete";
    static constexpr const char* SKIP_COMPLETE = "FruitTreeViewSkipComplete";
    // The states a tick finds: no fruit, some fruit, at least half the capacity.
    static constexpr unsigned LARGE = 2;
    static constexpr unsigned HALF = 3;
    static constexpr unsigned FULL = 4;
    // A press shrinks the tree to this share of its scale.
    static constexpr double PRESSED_SCALE = 0.9;

    using ImageBodyView::ImageBodyView;

    std::shared_ptr<FruitTree> fruitTree() const;
    std::shared_ptr<IFruitMaker> fruitMaker() const;
    // The fruit the tree bears; none when its definition names none.
    std::shared_ptr<Fruit> fruit() const;
    // Seconds for one fruit to grow back.
    int duration() const;
    const std::shared_ptr<FruitTreeLog>& fruitTreeLog() const { return fruitTreeLog_; }
    void setFruitTreeLog(std::shared_ptr<FruitTreeLog> log) { fruitTreeLog_ = std::move(log); }
    // The suffix of the picture shown.
    const std::string& suffix() const { return suffix_; }
    unsigned state() const { return state_; }
    bool isComplete() const { return state_ == FULL; }
    const FertilizedSparkle& sparkle() const { return sparkle_; }

    // The picture of the shown suffix, hung from its foot, scaled and mirrored as the view faces.
    void addBody() override;
    // Every adding shows the record's state anew at the next tick.
    void added() override;
    // Sparkles not yet shown are dropped with the view.
    void removed() override;
    // One regrowth step of the record, then the picture of its state; a fertilised tree sparkles.
    void tick() override;
    // Sends SKIP_COMPLETE unless the tree is full; the record of a tree cannot be hurried.
    void skip() override;
    // The shake after a gather.
    void yoyo();
    void showTouchBegan() override;
    void showTouchEnded() override;

protected:
    std::string textureName() const override { return assetName() + "_" + suffix_; }

private:
    static unsigned stateOf(const FruitTreeLog& log);
    static std::string suffixOf(unsigned state);
    void showSuffix(const std::string& suffix);
    void tweenBodyScale(double share, double seconds, const std::string& transition, bool settle);

    std::shared_ptr<FruitTreeLog> fruitTreeLog_;
    std::string suffix_ = "3";
    unsigned state_ = 0;
    unsigned previousState_ = 0;
    FertilizedSparkle sparkle_;
};

}  // namespace orvo
