/*
 * Collects a name, an introduction and the stall's goods, and posts them as an advert. build()
 * adds only the back; start() adds the content and then reads the stall, in that order because
 * readGoods() needs the notice. intro_ holds the text to be posted and introTF_ merely displays
 * it, so an edit has to change both. The goods line is for display: post() sends the name and the
 * introduction but hands over no listings itself. After a successful post the opener is told first
 * and the form closes second.
 */
#include "ui/adver/CreateAdverWindow.h"

#include "app/SuperManager.h"
#include "data/IHasIcon.h"
#include "helper/PlayerText.h"
#include "log/Me.h"
#include "manager/UIManager.h"
#include "manager/WindowManager.h"
#include "net/trade/TradeService.h"
#include "platform/display/Texture.h"
#include "toolkit/manager/EventManager.h"
#include "ui/adver/GoodsLine.h"
#include "ui/dialog/DialogParts.h"
#include "ui/selling/TradeNotice.h"
#include "ui/selling/TradeScreenParts.h"

namespace orvo {

namespace {
constexpr double kLabelX = 40;
constexpr double kLabelWidth = 150;
constexpr double kLabelHeight = 50;
constexpr int kLabelSize = 30;
constexpr double kValueX = 200;
constexpr double kValueWidth = 480;
constexpr double kNameY = 50;
constexpr int kNameSize = 30;
constexpr double kIntroY = 120;
// The introduction's room: a hundred characters shrink into it rather than running into the goods.
constexpr double kIntroHeight = 130;
constexpr int kIntroSize = 26;
constexpr double kIntroButtonLeft = 190;
constexpr std::uint32_t kIntroButtonColor = 0x40FFFFFF;
constexpr double kGoodsY = 270;
constexpr double kGoodsHeight = 130;
constexpr int kOkWidth = 260;
constexpr int kOkHeight = 70;
constexpr double kOkBottomInset = 40;
constexpr double kCloseInset = 8;

WindowManager& windows() { return SuperManager::windowManager(); }

}  // namespace

CreateAdverWindow::CreateAdverWindow(int pw, int ph, AdverLogPtr adverLog)
    : TradeWindow(pw, ph, ATLAS_SIZE, ATLAS_SIZE), adverLog_(std::move(adverLog)) {}

CreateAdverWindow::~CreateAdverWindow() = default;

void CreateAdverWindow::build() { addBack(pw(), ph()); }

void CreateAdverWindow::start() {
    TradeWindow::start();
    buildContent();
    readGoods();
}

void CreateAdverWindow::buildContent() {
    // Without a Me the form still opens, with an empty name and introduction.
    const Me* me = SuperManager::me();
    addLabel(NAME_LABEL, kNameY);
    nameTF_ = TradeScreenParts::text(kValueWidth, kLabelHeight, me ? me->playerInfo().nick() : "", kNameSize,
                                     TradeScreenParts::TEXT_COLOR, platform::TextHAlign::Left);
    nameTF_->setPosition(kValueX, kNameY);
    addChild(nameTF_);

    // The profile's text and the text typed in editIntro() both go through plain(), so intro_ has
    // the same form whichever way it was set.
    intro_ = me ? PlayerText::plain(me->playerInfo().intro()) : "";
    addLabel(INTRO_LABEL, kIntroY);
    addIntro();

    addLabel(GOODS_LABEL, kGoodsY);
    // The holder keeps the goods' place among the children: showGoods() can swap its content at
    // each answer while the notice, added after it, stays on top.
    goodsHolder_->setPosition(kValueX, kGoodsY);
    addChild(goodsHolder_);
    notice_ = std::make_shared<TradeNotice>(kValueWidth, kGoodsHeight, lifetime().guard([this] { readGoods(); }));
    notice_->setPosition(kValueX, kGoodsY);
    addChild(notice_);

    okBtn_ = TradeScreenParts::button(kOkWidth, kOkHeight, OK_TEXT);
    // Centred and measured from the bottom edge: in a form of 720 by 560 the button lies at x 230
    // and y 560 - 40 - 70 = 450.
    okBtn_->setPosition((pw() - kOkWidth) / 2.0, ph() - kOkBottomInset - kOkHeight);
    addChild(okBtn_);
    SuperManager::eventManager().addButtonTriggerEvent(*okBtn_, lifetime().guard([this](platform::Event&) { post(); }));
    closeBtn_ = DialogParts::addCloseButton(*this, pw() - kCloseInset, kCloseInset);
}

void CreateAdverWindow::addLabel(const char* text, double y) {
    auto label = TradeScreenParts::text(kLabelWidth, kLabelHeight, text, kLabelSize, 0x3A2A10,
                                        platform::TextHAlign::Left);
    label->setPosition(kLabelX, y);
    addChild(label);
}

// A faint button over the introduction opens the text entry with it.
void CreateAdverWindow::addIntro() {
    introTF_ = TradeScreenParts::text(kValueWidth, kIntroHeight, intro_, kIntroSize, TradeScreenParts::TEXT_COLOR,
                                      platform::TextHAlign::Left);
    auto format = introTF_->format();
    format.vAlign = platform::TextVAlign::Top;
    introTF_->setFormat(format);
    // The offset sets the first line level with the middle of its label: (50 - 26) / 2 = 12, so
    // the text starts at y 132. Top alignment keeps it there however short the text is.
    introTF_->setPosition(kValueX, kIntroY + (kLabelHeight - kIntroSize) / 2);
    addChild(introTF_);
    // The button runs from x 190 to 690, ten beyond the text on either side. It is added after the
    // text so that it lies above it and gets the tap.
    introBtn_ = std::make_shared<platform::Button>(
        platform::Texture::fromColor(INTRO_BUTTON_WIDTH, int(kIntroHeight), kIntroButtonColor));
    introBtn_->setPosition(kIntroButtonLeft, kIntroY);
    addChild(introBtn_);
    SuperManager::eventManager().addButtonTriggerEvent(*introBtn_,
                                                       lifetime().guard([this](platform::Event&) { editIntro(); }));
}

void CreateAdverWindow::editIntro() {
    // The entry starts from the current text, so a second edit continues the first. The result
    // stays in this form; nothing is written back to the player's profile here.
    SuperManager::uiManager().openNativeInputText(intro_, whileOpen([this](const std::string& entered) {
        intro_ = PlayerText::plain(entered);
        introTF_->setText(intro_);
    }));
}

void CreateAdverWindow::readGoods() {
    notice_->hide();
    TradeService* trade = TradeScreenParts::service();
    if (!trade) return notice_->show(TradeProblem::closed());
    trade->myStall().open(whileOpen([this](const SellingLogList& listings) { showGoods(listings); }),
                          whileOpen([this](const TradeProblem& problem) {
                              if (!problem.text.empty()) notice_->show(problem);
                          }));
}

// Sold listings too: the advert copies the whole stall.
void CreateAdverWindow::showGoods(const SellingLogList& listings) {
    // Emptying the holder first lets a repeated read replace the goods line instead of laying a
    // second one over it.
    goodsHolder_->removeChildren(0, -1, true);
    icons().clear();
    std::vector<std::shared_ptr<platform::Image>> goodsIcons;
    DataQtyList entries;
    for (const auto& listing : listings) {
        // Icon and entry are added in pairs, even when the icon is null, because GoodsLine matches
        // them by index.
        goodsIcons.push_back(icons().iconOf(dynamic_cast<const IHasIcon*>(listing->data().get())));
        entries.push_back(listing->itemGain());
    }
    goodsLine_ = std::make_shared<GoodsLine>(std::move(goodsIcons), entries, GoodsLine::cellsWithin(kValueWidth));
    goodsHolder_->addChild(goodsLine_);
}

void CreateAdverWindow::post() {
    TradeService* trade = TradeScreenParts::service();
    if (!trade) return windows().openAlert(TradeProblem::CLOSED_TEXT);
    // Only the closing is tied to the open form. The callback below holds copies of onPosted_ and
    // closeForm and not the form itself, so it can still tell the opener when the form is gone.
    auto closeForm = whileOpen([this](const AdverLogPtr& advert) {
        posted_ = advert;
        dispatchCloseEvent();
    });
    trade->billboard().post(nameTF_->text(), intro_,
                            [tell = onPosted_, closeForm](const AdverLogPtr& advert) mutable {
                                // Telling comes before closing, so the opener already has the
                                // advert when the close event reaches it.
                                if (tell) tell(advert);
                                closeForm(advert);
                            },
                            whileOpen([](const TradeProblem& problem) {
                                if (!problem.text.empty()) windows().openAlert(problem.text);
                            }));
}


}  // namespace orvo
