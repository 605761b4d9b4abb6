/*
 * Builds a card once, when it first reaches the stage with a member behind it, and afterwards
 * redraws just the parts that change. addedToStage lays the back and the text fields, then hands
 * over to refresh for the icon and the helper's text. Both fetch the member through the symbol's
 * referer, so the card keeps no copy of the record's values.
 */
#include "ui/guild/GuildMemberSymbol.h"
#include "helper/PlayerText.h"

#include "data/DataManager.h"
#include "data/item/Item.h"
#include "log/guild/GuildMember.h"
#include "ui/guild/GuildParts.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr double kInset = 10;
constexpr double kIconY = 120;
constexpr double kHelperLabelY = 240;
constexpr double kHelperY = 280;
constexpr double kLineHeight = 40;
constexpr double kPlayerY = 340;
constexpr int kTextSize = 24;
}  // namespace

GuildMemberSymbol::GuildMemberSymbol(std::int32_t pw, std::int32_t ph, std::shared_ptr<GuildMember> guildMember)
    : GridSymbol(pw, ph, std::move(guildMember)) {}

std::shared_ptr<GuildMemberSymbol> GuildMemberSymbol::make(std::int32_t pw, std::int32_t ph,
                                                           std::shared_ptr<GuildMember> guildMember) {
    return std::make_shared<GuildMemberSymbol>(pw, ph, std::move(guildMember));
}

std::shared_ptr<GuildMember> GuildMemberSymbol::guildMember() const {
    return SymbolHelper::refererAs<GuildMember>(*this);
}

void GuildMemberSymbol::addedToStage() {
    const auto member = guildMember();
    // playerTF_ doubles as the built mark: a card that returns to the stage keeps its children,
    // and one without a member stays unbuilt and can try again.
    if (playerTF_ || !member) return;
    GuildParts::addBack(*this, pw(), ph(), GuildParts::LIGHT_GREY);
    const double lineWidth = pw() - 2 * kInset;
    GuildParts::addText(*this, "도우미", int(lineWidth), kTextSize, kInset, kHelperLabelY, "center",
                        GuildParts::DARK_GREY);
    helperTF_ = GuildParts::addFittedText(*this, "", lineWidth, kLineHeight, kTextSize, kInset, kHelperY, "center");
    playerTF_ = GuildParts::addFittedText(*this, PlayerText::plain(member->playerID()), lineWidth, kLineHeight,
                                          kTextSize, kInset, kPlayerY, "center");
    refresh();
}

void GuildMemberSymbol::refresh() {
    const auto member = guildMember();
    // A call before the fields exist changes nothing; addedToStage calls again once they do.
    if (!helperTF_ || !member) return;
    // The old icon goes before the lookup, so refreshes never stack icons and an unknown key
    // leaves none.
    if (itemIcon_) itemIcon_->removeFromParent(true);
    itemIcon_.reset();
    const auto item = DataManager::current().getDataByKeyAs<Item>(member->dataKey());
    if (!item) {
        GuildParts::setFittedText(*helperTF_, "");
        return;
    }
    itemIcon_ = SymbolHelper::makeIcon(item.get());
    itemIcon_->setPosition(pw() / 2.0, kIconY);
    itemIcon_->setTouchable(false);
    addChild(itemIcon_);
    GuildParts::setFittedText(*helperTF_, member->isHelped() ? PlayerText::plain(member->helperID()) : HELP_ME);
}

}  // namespace orvo
