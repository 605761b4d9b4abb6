/*
 * Shows the founding form and takes a new guild from its two texts to the guild store.
 * fillRandomly() sets the texts, found() builds the guild from them and passes it to the store,
 * and the store's answer comes back through callbacks. Joining the player to the guild is kept
 * apart from updating the form, so the first still happens when the form has gone. founding_ keeps
 * a second request from starting while one is unanswered.
 */
#include "ui/guild/CreateGuildWindow.h"

#include <cstdio>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/RandomName.h"
#include "helper/RandomGenerator.h"
#include "log/Me.h"
#include "log/guild/Guild.h"
#include "log/guild/GuildStore.h"
#include "manager/WindowManager.h"
#include "platform/core/Log.h"
#include "ui/guild/GuildParts.h"

namespace orvo {

namespace {
constexpr int kTitleSize = 48;
constexpr double kTitleY = 20;
constexpr int kLabelSize = 30;
constexpr int kLabelWidth = 200;
constexpr double kLabelRight = 300;
constexpr double kFieldX = 320;
constexpr int kFieldWidth = 640;
constexpr int kNameHeight = 60;
constexpr int kIntroHeight = 180;
constexpr double kNameY = 130;
constexpr double kIntroY = 220;
constexpr double kOpenY = 430;
constexpr int kRandomWidth = 80;
constexpr double kRandomGap = 20;
constexpr int kChoiceWidth = 160;
constexpr int kChoiceHeight = 60;
constexpr double kChoiceGap = 20;
constexpr int kOkWidth = 200;
constexpr int kOkHeight = 80;
constexpr double kOkFromBottom = 120;
constexpr int kCloseSize = 60;
constexpr double kCloseInset = 10;
constexpr double kLargestRandom = 2147483647;
}  // namespace

CreateGuildWindow::CreateGuildWindow(int pw, int ph) : Window(pw, ph) {}

CreateGuildWindow::~CreateGuildWindow() = default;

std::string CreateGuildWindow::randomHex() {
    // The fraction is dropped: a random value of 0.5 gives 1073741823, written as 3fffffff. The
    // largest value, 7fffffff, has eight digits, so the buffer has room to spare.
    const auto number = static_cast<unsigned long>(RandomGenerator::current().random() * kLargestRandom);
    char text[16];
    std::snprintf(text, sizeof text, "%lx", number);
    return text;
}

void CreateGuildWindow::addedToStage() {
    // The form is built on its first joining only; later ones keep the fields and their texts.
    if (!okBtn_) build();
}

void CreateGuildWindow::build() {
    GuildParts::addBack(*this, pw(), ph());
    GuildParts::addText(*this, "조합 생성", pw(), kTitleSize, 0, kTitleY, "center");
    // Labels are placed by their middle, here 130 + 30 = 160, to line up with the field beside
    // them.
    addLabel("이름", kNameY + kNameHeight / 2.0);
    // The field starts with whatever name_ holds, which is the placeholder until the random fill
    // replaces it.
    nameTF_ = GuildParts::addBorderedValue(*this, name_, kFieldWidth, kNameHeight, kLabelSize, kFieldX, kNameY);
    randomBtn_ = GuildParts::addButton(*this, lifetime(), kRandomWidth, kNameHeight, "생성",
                                       kFieldX + kFieldWidth + kRandomGap, kNameY, [this] { fillRandomly(); });
    addLabel("소개", kIntroY + kIntroHeight / 2.0);
    introTF_ = GuildParts::addBorderedValue(*this, intro_, kFieldWidth, kIntroHeight, kLabelSize, kFieldX, kIntroY);
    addLabel("공개조합", kOpenY + kChoiceHeight / 2.0);
    // Whether others may find the guild is for a store to keep; the choice changes nothing here.
    publicBtn_ = GuildParts::addButton(*this, lifetime(), kChoiceWidth, kChoiceHeight, "공개", kFieldX, kOpenY, [] {});
    privateBtn_ = GuildParts::addButton(*this, lifetime(), kChoiceWidth, kChoiceHeight, "비공개",
                                        kFieldX + kChoiceWidth + kChoiceGap, kOpenY, [] {});
    okBtn_ = GuildParts::addButton(*this, lifetime(), kOkWidth, kOkHeight, "확인", (pw() - kOkWidth) / 2.0,
                                   ph() - kOkFromBottom, [this] { found(); });
    closeBtn_ = GuildParts::addButton(*this, lifetime(), kCloseSize, kCloseSize, "닫기",
                                      pw() - kCloseSize - kCloseInset, kCloseInset, [this] { dispatchCloseEvent(); });
    ready();
}

// A right-aligned label whose middle is at that height.
void CreateGuildWindow::addLabel(const std::string& text, double middleY) {
    // The label's box ends at 300, 20 short of the fields. It is added at height 0 and moved
    // afterwards, because centring needs its measured height.
    auto label = GuildParts::addText(*this, text, kLabelWidth, kLabelSize, kLabelRight - kLabelWidth, 0, "right");
    label->setY(middleY - label->height() / 2);
}

void CreateGuildWindow::fillRandomly() {
    // The members are what found() reads; the text fields only display them, so both are updated
    // together.
    name_ = RandomName::makeRandomName() + " " + randomHex();
    intro_ = RandomName::makeRandomName() + "/" + RandomName::makeRandomName() + randomHex();
    nameTF_->setText(name_);
    introTF_->setText(intro_);
}

void CreateGuildWindow::found() {
    Me* me = SuperManager::me();
    // A press is ignored while an earlier founding is unanswered or the window is closing.
    if (!me || founding_ || isClosing()) return;
    // Built before the store is looked up, so builtGuild() returns the new guild even when no
    // store is installed. In that case each further press builds another one.
    builtGuild_ = Guild::found(name_, intro_, me->objectId(), SuperManager::ticker().currentTime());
    GuildStore* store = GuildStore::installed();
    if (!store) return;
    // Set before the call, so that an answer given within createGuild() can clear it for good.
    founding_ = true;
    // Only the form's part is tied to the window's lifetime; the success callback itself does not
    // capture the window.
    auto tellPlayer = lifetime().guard([this](const std::string& guildID) { onFounded(guildID); });
    store->createGuild(
        builtGuild_,
        [tellPlayer](const std::string& guildID) mutable {
            // The guild exists from now on with the player in it, whether or not the form is still open.
            if (Me* player = SuperManager::me()) player->changeGuildID(guildID);
            // Saving follows the change of guild id, so the save includes it, and comes before the
            // form reacts.
            GuildParts::saveGame();
            tellPlayer(guildID);
        },
        lifetime().guard([this](const std::string& error) {
            // Nothing of the player's has changed at this point, so a failure only frees the form
            // for another try.
            founding_ = false;
            platform::logWarning("the new guild could not be kept: " + error);
        }));
}

void CreateGuildWindow::onFounded(const std::string& guildID) {
    founding_ = false;
    // The guild built here learns the id under which the store keeps it.
    if (builtGuild_) builtGuild_->setObjectId(guildID);
    // A form that is already closing opens no alert; otherwise it closes when the alert calls
    // back.
    if (isClosing()) return;
    SuperManager::windowManager().openAlert(CREATED_TEXT, lifetime().guard([this] { dispatchCloseEvent(); }));
}

}  // namespace orvo
