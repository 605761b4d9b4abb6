#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/window/Window.h"

namespace orvo {

class Guild;
class GridContainer;
class GridScroller;

// The guilds the player can look into: a ranking of the guilds a guild store lists, highest
// experience first, and a search tab that finds nothing yet. A tap on a row opens that guild's
// details; "조합생성" closes the list and then opens the creation form. Without a guild store both
// tabs stay empty.
class GuildListWindow : public Window {
public:
    // Guilds asked of the store at a time.
    static constexpr int LIMIT = 20;
    static constexpr const char* TITLE = "조합 리스트";

    GuildListWindow(int pw, int ph);
    ~GuildListWindow() override;

    // Null until the window is on the stage.
    const std::shared_ptr<platform::Button>& rankingBtn() const { return rankingBtn_; }
    const std::shared_ptr<platform::Button>& searchBtn() const { return searchBtn_; }
    const std::shared_ptr<platform::Button>& createBtn() const { return createBtn_; }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    // The grid of the tab shown; the ranking's rows in their order.
    const std::shared_ptr<GridContainer>& gridContainer() const { return grid_; }
    const std::shared_ptr<GridScroller>& scroller() const { return scroller_; }
    const std::shared_ptr<platform::TextField>& keywordTF() const { return keywordTF_; }
    bool showsRanking() const { return showsRanking_; }

protected:
    void addedToStage() override;

private:
    void build();
    void showRanking();
    void showSearch();
    // Empties the content layer and gives it a new scroller of rows at (0, y), w x h.
    void resetContent(double y, int width, int height);
    void listGuilds(int skip);
    void showGuilds(std::vector<std::shared_ptr<Guild>> guilds);
    void onRowTapped();
    void openCreateForm();

    std::shared_ptr<platform::Button> rankingBtn_;
    std::shared_ptr<platform::Button> searchBtn_;
    std::shared_ptr<platform::Button> createBtn_;
    std::shared_ptr<platform::Button> closeBtn_;
    std::shared_ptr<platform::Sprite> content_;
    std::shared_ptr<GridScroller> scroller_;
    std::shared_ptr<GridContainer> grid_;
    std::shared_ptr<platform::TextField> keywordTF_;
    bool showsRanking_ = false;
    // Counts the listings asked for, so that the answer to an older one (of a tab since rebuilt)
    // adds nothing.
    std::uint32_t listing_ = 0;
};

}  // namespace orvo
