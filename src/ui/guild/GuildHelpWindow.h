#pragma once

#include <memory>

#include "platform/display/Button.h"
#include "ui/window/Window.h"

namespace orvo {

class GridContainer;
class GridScroller;
class Guild;
class GuildMember;
class GuildMemberSymbol;

// The members' help requests, one card each. On the player's own card a tap asks for an item (or
// another one) or, once someone has helped, collects it; on another member's open request it
// offers to help, giving up one of the item. A card without a request does nothing.
//
// The member record changes in memory at once and goes to a guild store; a refusal puts the record
// back. The helper is charged in the same step as the record changes, and given the item back if
// the store refuses; the collected item arrives when the store has kept the collection. Without a
// store nothing changes hands and the cards stay as they were drawn.
class GuildHelpWindow : public Window {
public:
    static constexpr const char* TITLE = "조합원";
    static constexpr const char* ALREADY_HELPED_TEXT = "이미 누군가가 도와줬습니다.";
    static constexpr const char* HELP_QUESTION = "도와주시겠습니까?";
    static constexpr const char* LACK_TEXT = "아이템이 부족해서 도와줄 수 없습니다.";
    static constexpr int SELECTOR_WIDTH = 960;
    static constexpr int SELECTOR_HEIGHT = 640;

    GuildHelpWindow(int pw, int ph, std::shared_ptr<Guild> guild);
    ~GuildHelpWindow() override;
    static std::shared_ptr<GuildHelpWindow> make(int pw, int ph, std::shared_ptr<Guild> guild);

    const std::shared_ptr<Guild>& guild() const { return guild_; }
    // Null until the window is on the stage.
    const std::shared_ptr<GridContainer>& gridContainer() const { return grid_; }
    const std::shared_ptr<GridScroller>& scroller() const { return scroller_; }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }

protected:
    void addedToStage() override;

private:
    void build();
    void onCardTapped();
    void collect(GuildMemberSymbol& card);
    void chooseRequest(GuildMemberSymbol& card);
    void ask(const std::weak_ptr<GuildMemberSymbol>& card, const std::string& itemKey);
    void offerHelp(GuildMemberSymbol& card);
    void help(const std::weak_ptr<GuildMemberSymbol>& card);
    // Hands the member record to the store; onKept runs when the store has kept it (the card is
    // then drawn again while this window lives), onRefused when it refuses, after the record has
    // been put back as it was before.
    void keep(const std::shared_ptr<GuildMember>& member, const GuildMember& before,
              const std::weak_ptr<GuildMemberSymbol>& card, std::function<void()> onKept,
              std::function<void()> onRefused);

    std::shared_ptr<Guild> guild_;
    std::shared_ptr<GridContainer> grid_;
    std::shared_ptr<GridScroller> scroller_;
    std::shared_ptr<platform::Button> closeBtn_;
};

}  // namespace orvo
