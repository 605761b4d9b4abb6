/*
 * Draws one guild's row from left to right when it first reaches the stage: rank, level, name,
 * member count and status dot. The values are read from the guild once, in build, so later changes
 * to the guild do not reach a built row. addedToStage uses the name field as its mark that the
 * work is done.
 */
#include "ui/guild/GuildSymbol.h"
#include "helper/PlayerText.h"

#include <string>

#include "conf/UIConfig.h"
#include "log/guild/Guild.h"
#include "toolkit/helper/ShapeHelper.h"
#include "ui/guild/GuildParts.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr int kRankWidth = 80;
constexpr double kLevelX = 90;
constexpr int kLevelWidth = 100;
constexpr double kNameX = 200;
constexpr int kNameWidth = 640;
constexpr double kMembersX = 860;
constexpr int kMembersWidth = 160;
constexpr int kMembersSize = 30;
constexpr double kDotRadius = 20;
constexpr double kDotFromRight = 50;
}  // namespace

GuildSymbol::GuildSymbol(std::shared_ptr<Guild> guild) : GridSymbol(WIDTH, HEIGHT, std::move(guild)) {}

std::shared_ptr<GuildSymbol> GuildSymbol::make(std::shared_ptr<Guild> guild) {
    return std::make_shared<GuildSymbol>(std::move(guild));
}

std::shared_ptr<Guild> GuildSymbol::guild() const { return SymbolHelper::refererAs<Guild>(*this); }

void GuildSymbol::addedToStage() {
    if (!nameTF_) build();
}

void GuildSymbol::build() {
    const auto shown = guild();
    // Leaves nameTF_ null, so the next arrival on the stage tries again.
    if (!shown) return;
    GuildParts::addBack(*this, WIDTH, HEIGHT, GuildParts::LIGHT_GREY);
    const int size = UIConfig::LARGE_KOR_SIZE();
    // Runs on finished fields, since it needs their height: one 40 high gets y 20 in the 80 high
    // row.
    const auto centredAt = [](platform::TextField& field) { field.setY((HEIGHT - field.height()) / 2); };
    centredAt(*GuildParts::addText(*this, std::to_string(shown->rank()), kRankWidth, UIConfig::SMALL_NUM_SIZE(), 0, 0,
                                   "center"));
    centredAt(*GuildParts::addText(*this, "lv." + std::to_string(shown->lv()), kLevelWidth, size, kLevelX, 0));
    // The name's box already spans the full row height, so it is not shifted like the others.
    nameTF_ = GuildParts::addFittedText(*this, PlayerText::plain(shown->name()), kNameWidth, HEIGHT, size, kNameX, 0);
    memberTF_ = GuildParts::addText(*this,
                                    std::to_string(shown->memberCount()) + "/" + std::to_string(shown->maximumMember()),
                                    kMembersWidth, kMembersSize, kMembersX, 0);
    centredAt(*memberTF_);
    const std::uint32_t color = shown->isWaiting() ? WAITING_COLOR : OPEN_COLOR;
    // A corner radius of half the side turns the 40 x 40 square into a circle.
    statusDot_ = ShapeHelper::makeRoundRect(2 * kDotRadius, 2 * kDotRadius, kDotRadius, color);
    // Positions name the top left corner, so the radius is taken off: x is 1120 - 50 - 20 = 1050
    // and y is 40 - 20 = 20. The member field ends at 1020, clear of the dot.
    statusDot_->setPosition(WIDTH - kDotFromRight - kDotRadius, HEIGHT / 2.0 - kDotRadius);
    statusDot_->setTouchable(false);
    addChild(statusDot_);
}

}  // namespace orvo
