/*
 * Lays out one row of a contributor ranking when it first reaches the stage. The rank comes from
 * the caller and is kept as given, while the player and share texts are read from the log behind
 * the symbol. The texts are set once and not updated afterwards.
 */
#include "ui/guild/GuildOrderLogSymbol.h"
#include "helper/PlayerText.h"

#include <string>

#include "log/guild/GuildOrderLog.h"
#include "ui/guild/GuildParts.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr double kInset = 4;
constexpr int kRankWidth = 60;
constexpr double kPlayerX = 80;
constexpr double kPlayerWidth = 260;
constexpr double kShareX = 350;
constexpr int kShareWidth = 110;
constexpr int kTextSize = 26;
}  // namespace

GuildOrderLogSymbol::GuildOrderLogSymbol(std::int32_t pw, std::int32_t ph, std::shared_ptr<GuildOrderLog> guildOrderLog,
                                         int rank)
    : GridSymbol(pw, ph, std::move(guildOrderLog)), rank_(rank) {}

std::shared_ptr<GuildOrderLogSymbol> GuildOrderLogSymbol::make(std::int32_t pw, std::int32_t ph,
                                                               std::shared_ptr<GuildOrderLog> guildOrderLog, int rank) {
    return std::make_shared<GuildOrderLogSymbol>(pw, ph, std::move(guildOrderLog), rank);
}

std::shared_ptr<GuildOrderLog> GuildOrderLogSymbol::guildOrderLog() const {
    return SymbolHelper::refererAs<GuildOrderLog>(*this);
}

void GuildOrderLogSymbol::addedToStage() {
    const auto log = guildOrderLog();
    // playerTF_ marks a built row, so returning to the stage adds nothing twice.
    if (playerTF_ || !log) return;
    // The inset on all four sides leaves a gap between neighbouring rows: a 480 x 80 row gets a
    // 472 x 72 back at (4, 4).
    GuildParts::addBack(*this, pw() - 2 * kInset, ph() - 2 * kInset, GuildParts::LIGHT_GREY, kInset, kInset);
    // Needs the field's final height, so it runs after addText: a field 36 high in an 80 high row
    // lands at y 22.
    const auto middle = [this](platform::TextField& field) { field.setY((ph() - field.height()) / 2); };
    middle(*GuildParts::addText(*this, std::to_string(rank_), kRankWidth, kTextSize, kInset, 0, "center"));
    playerTF_ = GuildParts::addFittedText(*this, PlayerText::plain(log->playerID()), kPlayerWidth, ph(), kTextSize,
                                          kPlayerX, 0);
    shareTF_ = GuildParts::addText(*this, log->shareText(), kShareWidth, kTextSize, kShareX, 0, "right");
    middle(*shareTF_);
}

}  // namespace orvo
