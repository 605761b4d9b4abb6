#pragma once

#include <memory>
#include <string>

#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "ui/window/Window.h"

namespace orvo {

class Guild;
class Me;

// One guild's name, introduction, level, dates and members, with "가입하기" to join it or, for the
// player's own guild, "탈퇴하기" to leave it. Each asks first. The player's guild id is saved with
// the game; with a guild store the changed guild goes to the store first, and only its success
// changes the player's guild (an error undoes the change of the guild's members).
class GuildDetailWindow : public Window {
public:
    // The list opens it with this size, which the window manager takes for the whole screen.
    static constexpr int WHOLE_SCREEN = -999;
    static constexpr const char* JOIN_QUESTION = "정말 가입합니까?";
    static constexpr const char* LEAVE_QUESTION = "정말 탈퇴하시겠습니까?";

    GuildDetailWindow(int pw, int ph, std::shared_ptr<Guild> guild);
    ~GuildDetailWindow() override;
    static std::shared_ptr<GuildDetailWindow> make(int pw, int ph, std::shared_ptr<Guild> guild);

    const std::shared_ptr<Guild>& guild() const { return guild_; }
    // The date part of an ISO 8601 date and time: what stands before the first "T".
    static std::string datePart(const std::string& isoDateTime);

    // Null until the window is on the stage. One of join and leave is shown.
    const std::shared_ptr<platform::Button>& joinBtn() const { return joinBtn_; }
    const std::shared_ptr<platform::Button>& leaveBtn() const { return leaveBtn_; }
    const std::shared_ptr<platform::Button>& visitBtn() const { return visitBtn_; }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    const std::shared_ptr<platform::TextField>& nameTF() const { return nameTF_; }
    const std::shared_ptr<platform::TextField>& introTF() const { return introTF_; }
    const std::shared_ptr<platform::TextField>& lvTF() const { return lvTF_; }
    const std::shared_ptr<platform::TextField>& dateTF() const { return dateTF_; }
    const std::shared_ptr<platform::TextField>& memberTF() const { return memberTF_; }

protected:
    void addedToStage() override;

private:
    void build();
    std::shared_ptr<platform::TextField> addRow(const std::string& label, const std::string& value, double y,
                                                double height);
    void askToJoin();
    void askToLeave();
    void join();
    void leave();
    // Once the store has kept the change (and the player's guild is saved): while this window is
    // shown, every window goes.
    void afterStoreKept();

    std::shared_ptr<Guild> guild_;
    double left_ = 0;
    double top_ = 0;
    double fieldWidth_ = 0;
    std::shared_ptr<platform::Button> joinBtn_;
    std::shared_ptr<platform::Button> leaveBtn_;
    std::shared_ptr<platform::Button> visitBtn_;
    std::shared_ptr<platform::Button> closeBtn_;
    std::shared_ptr<platform::TextField> nameTF_;
    std::shared_ptr<platform::TextField> introTF_;
    std::shared_ptr<platform::TextField> lvTF_;
    std::shared_ptr<platform::TextField> dateTF_;
    std::shared_ptr<platform::TextField> memberTF_;
};

}  // namespace orvo
