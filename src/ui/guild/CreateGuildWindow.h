#pragma once

#include <memory>
#include <string>

#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "ui/window/Window.h"

namespace orvo {

class Guild;

// The form that founds a guild: a name and an introduction, which only "생성" fills (with random
// names), and "확인", which builds the new guild with the player as its creator and first member.
// A guild store keeps it and names its id, which becomes the player's guild; without one the guild
// is kept nowhere. The form stays open after "확인" until "닫기", or until the store's answer has
// been told to the player.
class CreateGuildWindow : public Window {
public:
    static constexpr const char* PLACEHOLDER = "(탭해서 입력)";
    static constexpr const char* CREATED_TEXT = "조합을 생성했습니다.";

    CreateGuildWindow(int pw, int ph);
    ~CreateGuildWindow() override;

    // What "확인" would found the guild with.
    const std::string& name() const { return name_; }
    const std::string& intro() const { return intro_; }
    // The guild the last "확인" built; null before.
    const std::shared_ptr<Guild>& builtGuild() const { return builtGuild_; }

    // Null until the window is on the stage.
    const std::shared_ptr<platform::TextField>& nameTF() const { return nameTF_; }
    const std::shared_ptr<platform::TextField>& introTF() const { return introTF_; }
    const std::shared_ptr<platform::Button>& randomBtn() const { return randomBtn_; }
    const std::shared_ptr<platform::Button>& publicBtn() const { return publicBtn_; }
    const std::shared_ptr<platform::Button>& privateBtn() const { return privateBtn_; }
    const std::shared_ptr<platform::Button>& okBtn() const { return okBtn_; }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }

    // A random whole number below 2^31 in lowercase hexadecimal, as the random fill ends its texts.
    static std::string randomHex();

protected:
    void addedToStage() override;

private:
    void build();
    void addLabel(const std::string& text, double fieldY);
    void fillRandomly();
    void found();
    void onFounded(const std::string& guildID);

    std::string name_ = PLACEHOLDER;
    std::string intro_ = PLACEHOLDER;
    std::shared_ptr<Guild> builtGuild_;
    // A founding handed to the store and not answered yet: "확인" waits for it.
    bool founding_ = false;
    std::shared_ptr<platform::TextField> nameTF_;
    std::shared_ptr<platform::TextField> introTF_;
    std::shared_ptr<platform::Button> randomBtn_;
    std::shared_ptr<platform::Button> publicBtn_;
    std::shared_ptr<platform::Button> privateBtn_;
    std::shared_ptr<platform::Button> okBtn_;
    std::shared_ptr<platform::Button> closeBtn_;
};

}  // namespace orvo
