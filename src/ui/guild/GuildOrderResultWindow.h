#pragma once

#include <memory>
#include <string>

#include "platform/display/TextField.h"
#include "ui/window/Window.h"

namespace orvo {

class GridContainer;
class Guild;
class GuildOrder;
class Me;

// The results of the ended guild orders the player delivered to, newest first, one per tap
// anywhere, each shown once: showing one marks it in the saved game's "guildOrderResult" and, for
// a guild a store keeps, credits the player's share in the same step. With nothing left to show it
// closes.
class GuildOrderResultWindow : public Window {
public:
    static constexpr int WIDTH = 640;
    static constexpr int HEIGHT = 640;
    static constexpr const char* TITLE = "조합주문 결과";

    explicit GuildOrderResultWindow(std::shared_ptr<Guild> guild);
    ~GuildOrderResultWindow() override;
    static std::shared_ptr<GuildOrderResultWindow> make(std::shared_ptr<Guild> guild);

    // The mark of an order's result: the guild's id, "_" and the order's key.
    static std::string markKey(const Guild& guild, const GuildOrder& order);
    // The first ended order, in the guild's list order, that the player delivered to and has not
    // seen the result of; null when none.
    static std::shared_ptr<GuildOrder> findUnseen(const Guild& guild, Me& me);

    // The order shown now; null before the first step.
    const std::shared_ptr<GuildOrder>& shownOrder() const { return shownOrder_; }
    // Null until the window is on the stage.
    const std::shared_ptr<GridContainer>& totalGainGrid() const { return totalGainGrid_; }
    const std::shared_ptr<GridContainer>& myGainGrid() const { return myGainGrid_; }
    const std::shared_ptr<platform::TextField>& titleTF() const { return titleTF_; }

protected:
    void addedToStage() override;

private:
    void build();
    // Shows the newest unseen result and waits for the next tap, or closes when there is none.
    void step();
    void markSeen(Me& me, const GuildOrder& order);

    std::shared_ptr<Guild> guild_;
    std::shared_ptr<GuildOrder> shownOrder_;
    std::shared_ptr<GridContainer> totalGainGrid_;
    std::shared_ptr<GridContainer> myGainGrid_;
    std::shared_ptr<platform::TextField> titleTF_;
};

}  // namespace orvo
