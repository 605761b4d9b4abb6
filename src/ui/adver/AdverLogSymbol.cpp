/*
 * Builds a fixed-size card for one advert log: a transparent touch layer, an optional back, an
 * optional picture, the log's id, name and introduction, and a line of its goods. Everything is
 * assembled once, during construction, from images the caller has already made. Children are added
 * from back to front, so the order of the steps in build is also the drawing order.
 */
#include "ui/adver/AdverLogSymbol.h"

#include "helper/PlayerText.h"
#include "platform/display/Quad.h"
#include "ui/selling/TradeScreenParts.h"
#include "ui/adver/GoodsLine.h"

namespace orvo {

namespace {
constexpr double kKeyX = 24;
constexpr double kKeyY = 12;
constexpr double kKeyWidth = 250;
constexpr double kKeyHeight = 24;
constexpr int kKeySize = 18;
constexpr double kPictureX = 90;
constexpr double kPictureY = 82;
constexpr double kPictureScale = 0.9;
// Below the back's title band, which holds the owner's id.
constexpr double kTextX = 288;
constexpr double kTextWidth = 250;
// The rows stack without gaps: the name covers y 46 to 84, the introduction starts at 84 and ends
// at 130, where the goods line begins. Changing one height means moving the rows below it.
constexpr double kNameY = 46;
constexpr double kNameHeight = 38;
constexpr int kNameSize = 28;
constexpr double kIntroY = 84;
constexpr double kIntroHeight = 46;
constexpr int kIntroSize = 20;
constexpr double kItemsX = 24;
constexpr double kItemsY = 130;
}  // namespace

AdverLogSymbol::AdverLogSymbol(AdverLogPtr adverLog, std::shared_ptr<platform::Image> picture,
                               std::shared_ptr<platform::Image> back,
                               std::vector<std::shared_ptr<platform::Image>> goodsIcons)
    : GridSymbol(WIDTH, HEIGHT, adverLog), adverLog_(std::move(adverLog)), picture_(std::move(picture)) {
    // Runs in the body because build reads adverLog_ and picture_, which must be set by then; the
    // back and the icons are only passed through.
    build(std::move(back), std::move(goodsIcons));
}

AdverLogSymbol::~AdverLogSymbol() = default;

std::shared_ptr<AdverLogSymbol> AdverLogSymbol::make(AdverLogPtr adverLog, std::shared_ptr<platform::Image> picture,
                                                     std::shared_ptr<platform::Image> back,
                                                     std::vector<std::shared_ptr<platform::Image>> goodsIcons) {
    return std::make_shared<AdverLogSymbol>(std::move(adverLog), std::move(picture), std::move(back),
                                            std::move(goodsIcons));
}

void AdverLogSymbol::build(std::shared_ptr<platform::Image> back,
                           std::vector<std::shared_ptr<platform::Image>> goodsIcons) {
    // Clear but touchable: a tap anywhere on the card, between its parts too, is a tap on the card.
    auto touchArea = std::make_shared<platform::Quad>(WIDTH, HEIGHT, 0xFFFFFF);
    touchArea->setAlpha(0);
    addChild(touchArea);
    if (back) {
        back->setPosition(BACK_INSET, BACK_INSET);
        addChild(back);
    }
    // A null picture leaves its place empty; the texts keep their fixed positions.
    if (picture_) {
        picture_->setScale(kPictureScale);
        picture_->setPosition(kPictureX, kPictureY);
        addChild(picture_);
    }
    if (adverLog_) addTexts();
    // Without a log the line is still made, with an empty list of goods. Its cell limit comes from
    // the card's width less 24 on each side, 48 in all.
    goodsLine_ = std::make_shared<GoodsLine>(std::move(goodsIcons), adverLog_ ? adverLog_->sellings() : DataQtyList{},
                                             GoodsLine::cellsWithin(WIDTH - 2 * kItemsX));
    goodsLine_->setPosition(kItemsX, kItemsY);
    addChild(goodsLine_);
}

// Ids, names and introductions come from other players' clients: plain text, drawn without markup.
void AdverLogSymbol::addTexts() {
    // Needs a non-null adverLog_, which build checks before calling; without a log the three text
    // fields stay null.
    keyTF_ = TradeScreenParts::text(kKeyWidth, kKeyHeight, PlayerText::plain(adverLog_->key()), kKeySize,
                                    TradeScreenParts::TEXT_COLOR, platform::TextHAlign::Left);
    keyTF_->setPosition(kKeyX, kKeyY);
    nameTF_ = TradeScreenParts::text(kTextWidth, kNameHeight, adverLog_->name(), kNameSize, 0x3A2A10,
                                     platform::TextHAlign::Left);
    nameTF_->setPosition(kTextX, kNameY);
    introTF_ = TradeScreenParts::text(kTextWidth, kIntroHeight, adverLog_->intro(), kIntroSize,
                                      TradeScreenParts::TEXT_COLOR, platform::TextHAlign::Left);
    introTF_->setPosition(kTextX, kIntroY);
    for (const auto& field : {keyTF_, nameTF_, introTF_}) addChild(field);
}

}  // namespace orvo
