#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

class GuildMember;

// One member's card among the help requests: the item the member asks for, who helped ("Help Me!"
// while nobody has) and the member's player id along the bottom.
class GuildMemberSymbol : public GridSymbol {
public:
    static constexpr std::int32_t WIDTH = 240;
    static constexpr std::int32_t HEIGHT = 400;
    static constexpr const char* HELP_ME = "Help Me!";

    GuildMemberSymbol(std::int32_t pw, std::int32_t ph, std::shared_ptr<GuildMember> guildMember);
    static std::shared_ptr<GuildMemberSymbol> make(std::int32_t pw, std::int32_t ph,
                                                   std::shared_ptr<GuildMember> guildMember);

    std::shared_ptr<GuildMember> guildMember() const;
    // Null until the card is on the stage; the icon also while nothing is asked.
    const std::shared_ptr<platform::Image>& itemIcon() const { return itemIcon_; }
    const std::shared_ptr<platform::TextField>& helperTF() const { return helperTF_; }
    const std::shared_ptr<platform::TextField>& playerTF() const { return playerTF_; }

    // The request as the member record holds it now: its item's icon and the helper, or nothing.
    void refresh() override;

protected:
    void addedToStage() override;

private:
    std::shared_ptr<platform::Image> itemIcon_;
    std::shared_ptr<platform::TextField> helperTF_;
    std::shared_ptr<platform::TextField> playerTF_;
};

}  // namespace orvo
