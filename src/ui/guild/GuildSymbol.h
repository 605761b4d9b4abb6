#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Canvas.h"
#include "platform/display/TextField.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

class Guild;

// One guild's row in the guild list: its rank, level, name, members against its capacity and a
// dot that is orange red while the guild waits for its next order and magenta while one is open.
class GuildSymbol : public GridSymbol {
public:
    static constexpr std::int32_t WIDTH = 1120;
    static constexpr std::int32_t HEIGHT = 80;
    static constexpr std::uint32_t WAITING_COLOR = 0xFF3300;
    static constexpr std::uint32_t OPEN_COLOR = 0xFF00CC;

    explicit GuildSymbol(std::shared_ptr<Guild> guild);
    static std::shared_ptr<GuildSymbol> make(std::shared_ptr<Guild> guild);

    std::shared_ptr<Guild> guild() const;
    // Null until the row is on the stage.
    const std::shared_ptr<platform::TextField>& nameTF() const { return nameTF_; }
    const std::shared_ptr<platform::TextField>& memberTF() const { return memberTF_; }
    const std::shared_ptr<platform::Canvas>& statusDot() const { return statusDot_; }

protected:
    void addedToStage() override;

private:
    void build();

    std::shared_ptr<platform::TextField> nameTF_;
    std::shared_ptr<platform::TextField> memberTF_;
    std::shared_ptr<platform::Canvas> statusDot_;
};

}  // namespace orvo
