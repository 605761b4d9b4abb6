/*
 * Builds the settings rows from the top down when the window starts and ties each control to a
 * handler. The sound and language handlers go through changeSetting(), which alters the shared
 * game setting and stores it; the others act on the player object, the game frame or another
 * window. A switch is flipped by its handler, not by the tap itself, so a handler can leave it
 * alone when it cannot act. The player object and the game frame may be absent, and both are
 * checked before use.
 */
#include "ui/window/SettingWindow.h"

#include "app/SuperManager.h"
#include "bridge/NativeBridge.h"
#include "log/Me.h"
#include "manager/SoundManager.h"
#include "manager/UIManager.h"
#include "manager/WindowManager.h"
#include "net/LocalStoreManager.h"
#include "object/GameSetting.h"
#include "platform/core/Log.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/IGnbContainer.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/helper/Helper.h"
#include "ui/dialog/DialogParts.h"

namespace orvo {
namespace {

// Columns across the default width of 800: names run from 70 to 220, controls start at 240, the
// nickname ends at 540 and EDIT fills 560 to 730. Widening one means moving the next.
constexpr double kNameX = 70;
constexpr double kNameWidth = 150;
constexpr double kControlX = 240;
constexpr double kFirstRowY = 70;
// A control of 72 in a pitch of 96 leaves 24 between rows. The sixth row, used in a developer run,
// spans 550 to 622 and still fits the default height of 680.
constexpr double kRowPitch = 96;
constexpr double kControlHeight = 72;
constexpr int kNameSize = 34;
constexpr int kButtonTextSize = 30;
constexpr std::uint32_t kNameColor = 0x5A3A1E;
constexpr std::uint32_t kNickColor = 0x333333;
constexpr double kNickWidth = 300;
constexpr int kNickSmallestSize = 16;
constexpr double kEditX = 560;
constexpr double kEditWidth = 170;
constexpr double kSwitchWidth = 200;
constexpr double kLanguageWidth = 170;
constexpr double kLanguageGap = 20;
constexpr double kDeveloperWidth = 300;
constexpr double kDeveloperGap = 30;
constexpr double kFacebookWidth = 300;
constexpr double kCloseMargin = 14;

// Indexes for rowY(). The Facebook row has none because start() gives it 4 or 5, depending on the
// developer row.
constexpr int kNickRow = 0;
constexpr int kBgmRow = 1;
constexpr int kEffectRow = 2;
constexpr int kLanguageRow = 3;
constexpr int kDeveloperRow = 4;

}  // namespace

SettingWindow::SettingWindow(int pw, int ph) : SettingAtlasWindow(pw, ph) {}

SettingWindow::~SettingWindow() = default;

void SettingWindow::start() {
    // The inherited start() arms the closing tap on the backdrop where that is enabled. The
    // handlers below capture this bare and rely on onTriggered() to hold them back once the window
    // is closing or gone.
    SettingAtlasWindow::start();
    closeButton_ = DialogParts::makeCloseButton();
    closeButton_->setPosition(pw() - closeButton_->width() - kCloseMargin, kCloseMargin);
    addChild(closeButton_);
    onTriggered(*closeButton_, [this] { dispatchCloseEvent(); });

    buildNickRow();
    buildSoundRows();
    buildLanguageRow();
    // Players never see the developer tools; the Facebook row then moves up into their place.
    const bool developer = frame() && frame()->isDeveloperRun();
    if (developer) buildDeveloperRow(kDeveloperRow);
    buildFacebookRow(developer ? kDeveloperRow + 1 : kDeveloperRow);
}

double SettingWindow::rowY(int row) const { return kFirstRowY + row * kRowPitch; }

void SettingWindow::addRowName(int row, const std::string& name) {
    auto field = DialogParts::makeText(kNameWidth, kControlHeight, name, kNameSize, kNameColor);
    // The format is read back, changed and set again, so that the size and colour given to
    // makeText() stay and only the alignment changes.
    platform::TextFormat format = field->format();
    format.hAlign = platform::TextHAlign::Left;
    field->setFormat(format);
    field->setPosition(kNameX, rowY(row));
    addChild(field);
}

std::shared_ptr<platform::Button> SettingWindow::makeButton(const std::string& text, bool selectedLook,
                                                            double width) {
    auto button = DialogParts::makeWideButton(int(width), int(kControlHeight), text,
                                              selectedLook ? SELECTED_LOOK : PLAIN_LOOK);
    button->setTextFormat(DialogParts::korFormat(kButtonTextSize, DialogParts::WHITE));
    return button;
}

std::shared_ptr<platform::Button> SettingWindow::addButton(const std::string& text, bool selectedLook, double x,
                                                           int row, double width) {
    auto button = makeButton(text, selectedLook, width);
    button->setPosition(x, rowY(row));
    addChild(button);
    return button;
}

std::shared_ptr<ToggleButton> SettingWindow::addSwitch(bool isOn, const std::string& onText,
                                                       const std::string& offText, double x, int row, double width) {
    // The two faces get the same size and no position of their own; the toggle that holds them is
    // placed in the row.
    auto on = makeButton(onText, true, width);
    auto off = makeButton(offText, false, width);
    auto toggle = std::make_shared<ToggleButton>(isOn, on, off);
    toggle->setPosition(x, rowY(row));
    addChild(toggle);
    return toggle;
}

void SettingWindow::buildNickRow() {
    addRowName(kNickRow, "별명");
    // Without a player object the label starts empty; an edit then still changes the label but
    // saves nothing.
    Me* me = SuperManager::me();
    nickLabel_ = DialogParts::makeText(kNickWidth, kControlHeight, me ? me->playerInfo().nick() : "", kNameSize,
                                       kNickColor);
    platform::TextFormat format = nickLabel_->format();
    format.hAlign = platform::TextHAlign::Left;
    // A long nickname (up to 100 characters) is set smaller instead of running under the button.
    format.autoScale = true;
    format.minimumScaledSize = kNickSmallestSize;
    nickLabel_->setFormat(format);
    nickLabel_->setPosition(kControlX, rowY(kNickRow));
    addChild(nickLabel_);
    editButton_ = addButton("EDIT", true, kEditX, kNickRow, kEditWidth);
    onTriggered(*editButton_, [this] { editNick(); });
}

void SettingWindow::buildSoundRows() {
    // Both open ON, whatever the stored volumes: a first tap always turns the sound off.
    addRowName(kBgmRow, "배경음");
    bgmSwitch_ = addSwitch(true, "ON", "OFF", kControlX, kBgmRow, kSwitchWidth);
    onTriggered(*bgmSwitch_, [this] { toggleBgm(); });
    addRowName(kEffectRow, "효과음");
    effectSwitch_ = addSwitch(true, "ON", "OFF", kControlX, kEffectRow, kSwitchWidth);
    onTriggered(*effectSwitch_, [this] { toggleEffect(); });
}

void SettingWindow::buildLanguageRow() {
    addRowName(kLanguageRow, "언어");
    // Only the button whose code equals the stored language wears the selected look; with a value
    // such as "ja" both stay plain.
    const GameSetting& setting = SuperManager::localStoreManager().gameSetting();
    engButton_ = addButton("ENG", setting.lang == ENGLISH, kControlX, kLanguageRow, kLanguageWidth);
    onTriggered(*engButton_, [this] { chooseLanguage(ENGLISH); });
    korButton_ = addButton("KOR", setting.lang == KOREAN, kControlX + kLanguageWidth + kLanguageGap, kLanguageRow,
                           kLanguageWidth);
    onTriggered(*korButton_, [this] { chooseLanguage(KOREAN); });
}

void SettingWindow::buildDeveloperRow(int row) {
    saveLoadButton_ = Helper::displayObjectHelper().createDummyButton(int(kDeveloperWidth), int(kControlHeight),
                                                                      "SAVE/LOAD");
    saveLoadButton_->setPosition(kNameX, rowY(row));
    addChild(saveLoadButton_);
    onTriggered(*saveLoadButton_, [this] { openSaveLoad(); });
    Me* me = SuperManager::me();
    // The switch stands at 70 + 300 + 30 = 400, right of the save-and-load button, and opens off
    // when there is no player object.
    adminSwitch_ = addSwitch(me && me->isAdmin(), "ADMIN ON", "ADMIN OFF", kNameX + kDeveloperWidth + kDeveloperGap,
                             row, kDeveloperWidth);
    onTriggered(*adminSwitch_, [this] { toggleAdmin(); });
}

void SettingWindow::buildFacebookRow(int row) {
    // The on face reads LOGIN and stands for an open session, so a tap on it logs out.
    facebookSwitch_ = addSwitch(SuperManager::nativeBridge().isFacebookSessionOpen(), "LOGIN", "LOGOUT", kNameX, row,
                                kFacebookWidth);
    onTriggered(*facebookSwitch_, [this] { toggleFacebook(); });
}

// The nickname is kept even when the window has gone meanwhile (the overlay covers the screen, so only
// the game itself can close it); only the label needs the window.
void SettingWindow::editNick() {
    // A weak pointer instead of the lifetime guard, which would skip the whole callback, saving
    // included, once the window is gone. frame() is static, so the callback can use it without
    // this.
    std::weak_ptr<SettingWindow> self = std::static_pointer_cast<SettingWindow>(shared_from_this());
    SuperManager::uiManager().openNativeInputText(nickLabel_->text(), [self](const std::string& text) {
        if (auto window = self.lock(); window && window->nickLabel_) window->nickLabel_->setText(text);
        Me* me = SuperManager::me();
        if (!me) return;
        me->playerInfo().setNick(text);
        if (IGameFrame* game = frame()) game->saveLocal();
    });
}

void SettingWindow::toggleBgm() {
    // Flipped first, because the volume follows the new state: on gives 1, off gives 0.
    bgmSwitch_->toggle();
    SoundManager& sound = SuperManager::soundManager();
    const double volume = bgmSwitch_->isOn() ? 1 : 0;
    sound.setBgmVolume(volume);
    sound.fadeBGM(volume);
    // Stores the volume the sound manager reports after the change, not the one asked for. The
    // reference capture holds because changeSetting() runs the change before it returns.
    changeSetting([&sound](GameSetting& setting) { setting.bgmVolume = sound.bgmVolume(); });
}

void SettingWindow::toggleEffect() {
    effectSwitch_->toggle();
    SoundManager& sound = SuperManager::soundManager();
    sound.setEffectVolume(effectSwitch_->isOn() ? 1 : 0);
    changeSetting([&sound](GameSetting& setting) { setting.effectVolume = sound.effectVolume(); });
}

void SettingWindow::changeSetting(const std::function<void(GameSetting&)>& change) {
    LocalStoreManager& store = SuperManager::localStoreManager();
    // storeGameSetting() takes no argument, so the change has to reach the store's own object
    // first.
    change(store.gameSetting());
    store.storeGameSetting();
}

// The texts and the title picture follow the language from the next start on, so the run ends here,
// also for the language already in use.
void SettingWindow::chooseLanguage(const std::string& lang) {
    changeSetting([&lang](GameSetting& setting) { setting.lang = lang; });
    // changeSetting() does not flush, so save() must come before quit() or the choice could be
    // lost.
    SuperManager::localStoreManager().save();
    platform::logInfo("language " + lang + " chosen; the game quits and starts in it next time");
    if (IGameFrame* game = frame()) game->quit();
}

void SettingWindow::openSaveLoad() {
    SuperManager::windowManager().openAdminWindow();
    dispatchCloseEvent();
}

void SettingWindow::toggleAdmin() {
    Me* me = SuperManager::me();
    // Leaves before the flip, so the switch cannot show a state that no player object holds.
    if (!me) return;
    adminSwitch_->toggle();
    me->setIsAdmin(adminSwitch_->isOn());
    // The frame, its container or the button may each be missing; the administrator flag is set
    // all the same.
    IGnbContainer* gnb = frame() ? frame()->gnbContainer() : nullptr;
    if (platform::DisplayObject* plusXp = gnb ? gnb->plusXpBtn() : nullptr) plusXp->setVisible(adminSwitch_->isOn());
}

void SettingWindow::toggleFacebook() {
    IGameFrame* game = frame();
    if (!game) return;
    // One callback serves both answers and ignores their contents, since showFacebookSession()
    // reads the session itself. The guard drops an answer that arrives after the window is gone.
    // Until then the switch keeps its face.
    auto answered = lifetime().guard([this](const nlohmann::json&) { showFacebookSession(); });
    if (facebookSwitch_->isOn()) {
        game->logout(answered, answered);
    } else {
        game->login(answered, answered);
    }
}

void SettingWindow::showFacebookSession() {
    // Flips only on a mismatch: after a failed login the switch is off and the session closed, so
    // nothing moves; after a successful one the session is open and the switch turns on.
    if (facebookSwitch_->isOn() != SuperManager::nativeBridge().isFacebookSessionOpen()) facebookSwitch_->toggle();
}

IGameFrame* SettingWindow::frame() { return SuperManager::hasGameFrame() ? &SuperManager::gameFrame() : nullptr; }

}  // namespace orvo
