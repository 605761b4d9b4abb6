/*
 * Lists the player's Facebook friends who use the app in a strip that scrolls sideways, under a
 * row of buttons. On its first time on the stage the window builds its parts and then takes one of
 * three ways: a notice without Facebook, the friends with an open session, or the sign-in button.
 * A successful sign-in joins the second way through showSignedIn(). The answer then becomes cells,
 * whose pictures arrive later one by one.
 */
#include "ui/friend/FriendListWindow.h"

#include "app/SuperManager.h"
#include "bridge/NativeBridge.h"
#include "manager/WindowManager.h"
#include "net/NetManager.h"
#include "platform/display/Image.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "toolkit/ui/ScrollDirection.h"
#include "ui/dialog/DialogParts.h"
#include "ui/friend/FacebookFriendSymbol.h"
#include "ui/friend/FriendScreenParts.h"

namespace orvo {

namespace {

constexpr int kHomeWidth = 160;
constexpr int kFacebookWidth = 200;
constexpr int kButtonHeight = 80;
constexpr int kCloseSize = 60;
constexpr double kMargin = 40;
constexpr double kButtonsY = 30;
// The buttons end at 30 + 80 = 110, and 30 more puts the strip's top at 140. The notice shown
// without Facebook takes the same place.
constexpr double kStripY = kButtonsY + kButtonHeight + 30;
constexpr int kStripHeight = FriendListWindow::CELL_HEIGHT;

NativeBridge& bridge() { return SuperManager::nativeBridge(); }

}  // namespace

FriendListWindow::FriendListWindow(int pw, int ph)
    : Window(pw, ph), pictures_(SuperManager::netManager().sharedHttp()) {
    setUseBlackClose(true);
}

FriendListWindow::~FriendListWindow() = default;

void FriendListWindow::addedToStage() {
    // The window can come onto the stage more than once, and a second pass would add every part
    // and request the friends again.
    if (built_) return;
    built_ = true;
    // Has to come first, because the branches below use the buttons and the strip's place.
    build();
    if (!bridge().isFacebookAvailable()) {
        noFacebookTF_ = FriendScreenParts::noFacebookNotice(pw() - 2 * kMargin, kStripHeight);
        noFacebookTF_->setPosition(kMargin, kStripY);
        addChild(noFacebookTF_);
    } else if (bridge().isFacebookSessionOpen()) {
        showSignedIn();
    } else {
        loginBtn_->setVisible(true);
    }
    // Called on all three ways, with no condition on the friends' answer having come.
    ready();
}

void FriendListWindow::build() {
    if (auto back = FriendScreenParts::stretchedBack(BACK, pw(), ph())) addChild(back);
    addButtons();
    addStrip();
}

void FriendListWindow::addButtons() {
    homeBtn_ = FriendScreenParts::button(kHomeWidth, kButtonHeight, HOME_TEXT);
    homeBtn_->setPosition(kMargin, kButtonsY);
    // The sign-in and the invitation share one place; at most one of them shows.
    loginBtn_ = FriendScreenParts::button(kFacebookWidth, kButtonHeight, LOGIN_TEXT);
    inviteBtn_ = FriendScreenParts::button(kFacebookWidth, kButtonHeight, INVITE_TEXT);
    for (const auto& facebook : {loginBtn_, inviteBtn_}) {
        // Both stand at x 40 + 160 + 20 = 220 and start hidden; addedToStage() and showSignedIn()
        // decide which one appears. Without Facebook neither does.
        facebook->setPosition(kMargin + kHomeWidth + 20, kButtonsY);
        facebook->setVisible(false);
    }
    closeBtn_ = FriendScreenParts::button(kCloseSize, kCloseSize, CLOSE_TEXT);
    closeBtn_->setPosition(pw() - kCloseSize, 0);
    auto& events = EventManager::current();
    events.addButtonTriggerEvent(*homeBtn_, lifetime().guard([this](platform::Event&) { goHome(); }));
    events.addButtonTriggerEvent(*loginBtn_, lifetime().guard([this](platform::Event&) { login(); }));
    events.addButtonTriggerEvent(*inviteBtn_,
                                 lifetime().guard([](platform::Event&) { SuperManager::windowManager().openInviteWindow(); }));
    events.addButtonTriggerEvent(*closeBtn_, lifetime().guard([this](platform::Event&) { dispatchCloseEvent(); }));
    for (const auto& button : {homeBtn_, loginBtn_, inviteBtn_, closeBtn_}) addChild(button);
}

void FriendListWindow::addStrip() {
    // The margin comes off both sides, so a window 800 wide gets a strip of 720. The viewport has
    // the same size, and cells beyond it are reached by scrolling.
    const int stripWidth = pw() - 2 * int(kMargin);
    scroller_ = std::make_shared<GridScroller>(SuperManager::gameFrame().juggler(), stripWidth, kStripHeight,
                                               ScrollDirection::HORIZONTAL,
                                               platform::Rectangle(0, 0, stripWidth, kStripHeight));
    scroller_->setPosition(kMargin, kStripY);
    grid_ = std::make_shared<GridContainer>(CELL_WIDTH, CELL_HEIGHT, GridContainer::ONE_ROW_COLUMNS, 1, CELL_GAP);
    scroller_->add(grid_);
    addChild(scroller_);
}

void FriendListWindow::showSignedIn() {
    // After a sign-in the button is still visible and must give up the shared place; with a
    // session already open it is hidden anyway.
    loginBtn_->setVisible(false);
    inviteBtn_->setVisible(true);
    requestAppFriends();
}

// A failed sign-in changes nothing: the button stays for another try.
void FriendListWindow::login() {
    bridge().loginFacebook(whileShown([this](const nlohmann::json&) { showSignedIn(); }), {});
}

void FriendListWindow::requestAppFriends() {
    // No failure handler is given, so a failed request leaves the strip empty and the buttons
    // usable.
    bridge().requestAppFriends(whileShown([this](const nlohmann::json& answer) { listAppFriends(answer); }), {});
}

void FriendListWindow::listAppFriends(const nlohmann::json& answer) {
    // The checks build on each other: indexing a const object by a missing key is undefined, so
    // contains() must pass before "data" is read. An answer of another shape adds no cells.
    if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_array()) return;
    for (const auto& entry : answer["data"]) addFriend(entry);
    // Once after the whole loop is enough, since the scroller needs the grid's width only when all
    // cells are in.
    scroller_->updateContentBounds();
}

void FriendListWindow::addFriend(const nlohmann::json& entry) {
    auto cell = FacebookFriendSymbol::make(CELL_WIDTH, CELL_HEIGHT, entry);
    grid_->add(cell);
    auto name = FriendScreenParts::nameLabel(NAME_WIDTH, NAME_HEIGHT, cell->friendName());
    name->setY(CELL_HEIGHT - NAME_ABOVE_BOTTOM);
    cell->addPart(name);
    // The cell and its name show at once, and the picture follows when it is loaded. The callback
    // holds the cell weakly, so a pending load does not keep it alive and a picture for a cell
    // that is gone is dropped. The 0 for x has no effect, because centred is set.
    pictures_.load(cell->pictureURL(), lifetime().guard([weak = std::weak_ptr<FacebookFriendSymbol>(cell)](
                                           std::shared_ptr<platform::Texture> picture) {
        if (auto shown = weak.lock()) shown->showPicture(picture, 0, PICTURE_Y, true);
    }));
}

// The player's own farm is rebuilt and shown even when it is already the one on screen.
void FriendListWindow::goHome() {
    // Without a game frame there is no farm to show, but the window closes all the same.
    if (SuperManager::hasGameFrame()) SuperManager::gameFrame().goHome();
    dispatchCloseEvent();
}

// The lifetime guard only covers a destroyed window. One taken off the stage may live on, so its
// picture loads are stopped here.
void FriendListWindow::removedFromStage() { pictures_.stop(); }

}  // namespace orvo
