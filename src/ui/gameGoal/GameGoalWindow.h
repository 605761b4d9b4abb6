#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Button.h"
#include "ui/window/Window.h"

namespace orvo {

class Badge;
class GridContainer;
class GridScroller;

// The achievements list over the whole screen: a tab per kind (and "all" first), each tab with the
// count of its groups whose step can be claimed, and one row per open group of the shown kind.
// A claim in a row recounts the badges; the rows stay as they are until a kind is shown again.
class GameGoalWindow : public Window {
public:
    static constexpr std::int32_t SYMBOL_WIDTH = 960;
    static constexpr std::int32_t SYMBOL_HEIGHT = 120;
    static constexpr int ROW_GAP = 10;
    static constexpr int TAB_WIDTH = 120;
    static constexpr int TAB_HEIGHT = 60;
    static constexpr int TAB_PITCH = 140;
    static constexpr int BADGE_SIZE = 40;
    static constexpr const char* BADGE_BACK = "badgeBack";
    static constexpr const char* ALL_TAB_LABEL = "all";

    GameGoalWindow(int pw, int ph);
    ~GameGoalWindow() override;

    void start() override;
    // Fills the list with the open groups of the kind (every open group for 0), in seq order.
    void showKind(int kind);

    int shownKind() const { return shownKind_; }
    // In tab order: "all", then the kinds in the order of the kinds table.
    const std::vector<std::shared_ptr<platform::Button>>& tabs() const { return tabs_; }
    const std::vector<std::shared_ptr<Badge>>& badges() const { return badges_; }
    const std::vector<int>& tabKinds() const { return tabKinds_; }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    const std::shared_ptr<GridContainer>& gridContainer() const { return grid_; }
    const std::shared_ptr<GridScroller>& scroller() const { return scroller_; }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void build();
    void addTabs();
    void addList();
    void showBadgeCounts();
    void onRowChange(platform::Event& event);

    bool built_ = false;
    int shownKind_ = 0;
    std::vector<int> tabKinds_;
    std::vector<std::shared_ptr<platform::Button>> tabs_;
    std::vector<std::shared_ptr<Badge>> badges_;
    std::shared_ptr<platform::Button> closeBtn_;
    std::shared_ptr<GridScroller> scroller_;
    std::shared_ptr<GridContainer> grid_;
};

}  // namespace orvo
