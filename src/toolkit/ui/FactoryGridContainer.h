#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "eventType/UIEventType.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Sprite.h"
#include "toolkit/display/Padding.h"
#include "toolkit/display/TouchManager.h"
#include "toolkit/ui/ContainerBase.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

// A one-direction list of cells of differing sizes ("left": side by side, "top": stacked) with one
// selected cell. A tap selects the cell under the finger unless the lock test refuses it; cells
// that grow announce it with UI_RESIZE and the list lays itself out again. Scrollers measure it by
// its layout size (pw x ph), which counts a cell still hidden for its delay or still growing.
class FactoryGridContainer : public ContainerBase {
public:
    static constexpr const char* UI_RESIZE = UIEventType::RESIZE;
    using LockTest = std::function<bool(const GridSymbol&)>;

    FactoryGridContainer(platform::Scheduler& juggler, std::string direction, std::int32_t spacing = 0,
                         Padding padding = Padding());

    // The cell stays hidden until delaySeconds have passed.
    void add(const std::shared_ptr<GridSymbol>& symbol, double delaySeconds = 0);
    void selectSymbol(GridSymbol* symbol);
    GridSymbol* findSymbolByIdx(std::size_t idx) const;
    void refresh();
    // Cells the test calls locked (a recipe above the player's level) are never selected.
    void setLockTest(LockTest test) { lockTest_ = std::move(test); }

    std::int32_t pw() const { return pw_; }
    std::int32_t ph() const { return ph_; }
    platform::Rectangle bounds() const override { return platform::Rectangle(0, 0, pw_, ph_); }
    GridSymbol* selectedSymbol() const { return selectedSymbol_; }
    const std::shared_ptr<platform::Sprite>& symbolHolder() const { return symbolHolder_; }

private:
    void place(GridSymbol& symbol, const GridSymbol* previous) const;
    void layoutAll();
    void updateSize();
    void trackTouches();
    void onEnded();

    platform::Scheduler& juggler_;
    std::string direction_;
    std::int32_t spacing_;
    Padding padding_;
    std::shared_ptr<platform::Sprite> symbolHolder_;
    std::vector<std::shared_ptr<GridSymbol>> symbols_;
    GridSymbol* selectedSymbol_ = nullptr;
    LockTest lockTest_;
    std::int32_t pw_ = 0, ph_ = 0;
    std::unique_ptr<TouchManager> touchManager_;
};

}  // namespace orvo
