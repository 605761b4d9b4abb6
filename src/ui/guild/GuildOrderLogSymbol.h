#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/TextField.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

class GuildOrderLog;

// One contributor of the current guild order: the place by quantity delivered, the member's player
// id and the member's share of the order ("33.3%").
class GuildOrderLogSymbol : public GridSymbol {
public:
    static constexpr std::int32_t WIDTH = 480;
    static constexpr std::int32_t HEIGHT = 80;

    GuildOrderLogSymbol(std::int32_t pw, std::int32_t ph, std::shared_ptr<GuildOrderLog> guildOrderLog, int rank);
    static std::shared_ptr<GuildOrderLogSymbol> make(std::int32_t pw, std::int32_t ph,
                                                     std::shared_ptr<GuildOrderLog> guildOrderLog, int rank);

    std::shared_ptr<GuildOrderLog> guildOrderLog() const;
    int rank() const { return rank_; }
    // Null until the row is on the stage.
    const std::shared_ptr<platform::TextField>& playerTF() const { return playerTF_; }
    const std::shared_ptr<platform::TextField>& shareTF() const { return shareTF_; }

protected:
    void addedToStage() override;

private:
    int rank_;
    std::shared_ptr<platform::TextField> playerTF_;
    std::shared_ptr<platform::TextField> shareTF_;
};

}  // namespace orvo
