#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Button.h"
#include "ui/window/Window.h"

namespace orvo {

class GridContainer;
class GridScroller;
class Guild;
class ItemSelectSymbol;

// The goods a member can ask the guild for, by category and level: a tap on one chooses it and
// closes the selector; "닫기" closes it with no choice.
class ItemSelectWindow : public Window {
public:
    static constexpr const char* TITLE = "요청할 아이템 선택";

    ItemSelectWindow(int pw, int ph, std::shared_ptr<Guild> guild);
    ~ItemSelectWindow() override;
    static std::shared_ptr<ItemSelectWindow> make(int pw, int ph, std::shared_ptr<Guild> guild);

    // The tapped cell; null until one is tapped.
    const std::shared_ptr<ItemSelectSymbol>& selectedSymbol() const { return selectedSymbol_; }
    const std::string& category() const { return category_; }

    // Null until the window is on the stage.
    const std::vector<std::shared_ptr<platform::Button>>& categoryButtons() const { return categoryButtons_; }
    const std::shared_ptr<GridContainer>& gridContainer() const { return grid_; }
    const std::shared_ptr<GridScroller>& scroller() const { return scroller_; }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }

protected:
    void addedToStage() override;

private:
    void build();
    void showSymbols(const std::string& category);
    void onCellTapped();

    std::shared_ptr<Guild> guild_;
    std::string category_;
    std::shared_ptr<ItemSelectSymbol> selectedSymbol_;
    std::vector<std::shared_ptr<platform::Button>> categoryButtons_;
    std::shared_ptr<GridContainer> grid_;
    std::shared_ptr<GridScroller> scroller_;
    std::shared_ptr<platform::Button> closeBtn_;
};

}  // namespace orvo
