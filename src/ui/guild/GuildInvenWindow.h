#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Button.h"
#include "toolkit/display/NewPanel.h"
#include "ui/window/Window.h"

namespace orvo {

class GridContainer;
class GridScroller;
class Guild;
class GuildInvenSymbol;

// The guild's shared storage by category, stored goods first: a tap on a row shows "+" and "-",
// which open the chooser to put goods in or take them out. The chosen change goes to a guild store,
// which applies it to the storage; goods put in leave the player's inventory at once and come back
// if the store refuses ("누군가가 이미 창고에서 꺼내가서 모자랍니다."), goods taken out arrive when
// the store has given them. Without a store the storage and the inventory stay as they are.
class GuildInvenWindow : public Window {
public:
    static constexpr const char* TITLE = "조합창고";
    static constexpr const char* SHORT_TEXT = "누군가가 이미 창고에서 꺼내가서 모자랍니다.";
    static constexpr int CHOOSER_WIDTH = 400;
    static constexpr int CHOOSER_HEIGHT = 500;

    GuildInvenWindow(int pw, int ph, std::shared_ptr<Guild> guild);
    ~GuildInvenWindow() override;
    static std::shared_ptr<GuildInvenWindow> make(int pw, int ph, std::shared_ptr<Guild> guild);

    const std::shared_ptr<Guild>& guild() const { return guild_; }
    const std::string& category() const { return category_; }
    // The row tapped last; null before.
    std::shared_ptr<GuildInvenSymbol> selectedSymbol() const { return selected_.lock(); }

    // Null until the window is on the stage.
    const std::vector<std::shared_ptr<platform::Button>>& categoryButtons() const { return categoryButtons_; }
    const std::shared_ptr<GridContainer>& gridContainer() const { return grid_; }
    const std::shared_ptr<GridScroller>& scroller() const { return scroller_; }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    const std::shared_ptr<platform::Button>& upgradeBtn() const { return upgradeBtn_; }
    // The plus/minus panel; null until a row is tapped, and again after "+" or "-".
    const std::shared_ptr<NewPanel>& plusMinusPanel() const { return plusMinusPanel_; }
    const std::shared_ptr<platform::Button>& plusBtn() const { return plusBtn_; }
    const std::shared_ptr<platform::Button>& minusBtn() const { return minusBtn_; }

protected:
    void addedToStage() override;

private:
    void build();
    void showSymbols(const std::string& category);
    void onRowTapped();
    void showPlusMinus(GuildInvenSymbol& row);
    void makePlusMinusPanel();
    void openChooser(bool putIn);
    void updateGuildInven(const std::string& itemKey, int chosenQty, bool putIn);
    // The row of that item shows the guild's count again.
    void refreshRow(const std::string& itemKey);

    std::shared_ptr<Guild> guild_;
    std::string category_;
    std::weak_ptr<GuildInvenSymbol> selected_;
    std::vector<std::shared_ptr<platform::Button>> categoryButtons_;
    std::shared_ptr<GridContainer> grid_;
    std::shared_ptr<GridScroller> scroller_;
    std::shared_ptr<platform::Button> closeBtn_;
    std::shared_ptr<platform::Button> upgradeBtn_;
    std::shared_ptr<NewPanel> plusMinusPanel_;
    std::shared_ptr<platform::Button> plusBtn_;
    std::shared_ptr<platform::Button> minusBtn_;
};

}  // namespace orvo
