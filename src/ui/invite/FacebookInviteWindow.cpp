/*
 * Loads the dialog atlas, builds the window from it, then shows invitable friends page by page in
 * a horizontal strip. Arrival on the stage starts the load, whose callback builds the content and
 * calls ready(); start() then asks for the first page. Each request goes out through the native
 * bridge, and its answer replaces the cells, their names and the paging cursors. Picks live in the
 * cells, so an invitation reads them back from the grid. scroller_ stays null without Facebook,
 * and that alone decides whether pages are requested and the invite button shows.
 */
#include "ui/invite/FacebookInviteWindow.h"

#include "app/SuperManager.h"
#include "bridge/NativeBridge.h"
#include "eventType/TouchEventType.h"
#include "net/NetManager.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/AssetError.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "toolkit/ui/ScrollDirection.h"
#include "ui/dialog/DialogParts.h"
#include "ui/friend/FacebookFriendSymbol.h"
#include "ui/friend/FriendScreenParts.h"

namespace orvo {

namespace {

constexpr double kStripX = 20;
constexpr double kStripY = 90;
constexpr int kPagingWidth = 240;
constexpr int kButtonHeight = 80;
constexpr int kInviteWidth = 480;
// The paging row starts 20 below the strip: 90 + 320 + 20 = 430.
constexpr double kPagingY = kStripY + FacebookInviteWindow::CELL_HEIGHT + 20;
constexpr double kInviteAboveBottom = 110;
constexpr double kCloseInset = 50;

NativeBridge& bridge() { return SuperManager::nativeBridge(); }

// The page text of a paging button: the cursor after "after=" or "before=".
std::string pageText(const char* direction, const std::string& cursor) { return std::string(direction) + cursor; }

// A text member of the answer at that place; "" when there is none.
std::string textAt(const nlohmann::json& answer, const nlohmann::json::json_pointer& at) {
    // A missing step anywhere on the path ends here, because at() would throw on it. A value that
    // is not text, such as a number or null, also gives "".
    if (!answer.contains(at)) return {};
    const auto& value = answer.at(at);
    return value.is_string() ? value.get<std::string>() : std::string();
}

}  // namespace

FacebookInviteWindow::FacebookInviteWindow(int pw, int ph)
    : Window(pw, ph), pictures_(SuperManager::netManager().sharedHttp()) {}

FacebookInviteWindow::~FacebookInviteWindow() = default;

void FacebookInviteWindow::addedToStage() {
    if (built_) return;
    // Set before the load rather than in its callback, so a second arrival while the atlas is
    // still loading does not start another build.
    built_ = true;
    atlas_.load(lifetime().guard([this] {
        build();
        ready();
    }));
}

void FacebookInviteWindow::build() {
    labels_ = std::make_unique<InstantTextureAtlas>(LABEL_ATLAS_SIZE, LABEL_ATLAS_SIZE);
    addBack();
    if (bridge().isFacebookAvailable()) {
        addStrip();
    } else {
        noFacebookTF_ = FriendScreenParts::noFacebookNotice(pw() - 2 * kStripX, CELL_HEIGHT);
        noFacebookTF_->setPosition(kStripX, kStripY);
        addChild(noFacebookTF_);
    }
    // Comes after the strip, because addButtons() shows the invite button only when scroller_
    // exists.
    addButtons();
}

void FacebookInviteWindow::addBack() {
    auto back = atlas_.image(BACK);
    // Without the picture the window simply has no backdrop; the rest is still built.
    if (!back) return;
    back->setWidth(pw());
    back->setHeight(ph());
    addChild(back);
}

void FacebookInviteWindow::addStrip() {
    // The margin is taken off both sides: a window 1000 wide gets a strip of 1000 - 2 * 20 = 960.
    const int viewWidth = pw() - 2 * int(kStripX);
    scroller_ = std::make_shared<GridScroller>(SuperManager::gameFrame().juggler(), viewWidth, CELL_HEIGHT,
                                               ScrollDirection::HORIZONTAL,
                                               platform::Rectangle(0, 0, viewWidth, CELL_HEIGHT));
    scroller_->setPosition(kStripX, kStripY);
    grid_ = std::make_shared<GridContainer>(CELL_WIDTH, CELL_HEIGHT, GridContainer::ONE_ROW_COLUMNS, 1, CELL_GAP);
    scroller_->add(grid_);
    scroller_->addEventListener(TouchEventType::TAP, lifetime().guard([this](platform::Event& event) {
        // The tap ends at the strip, so listeners on its parents do not handle it too.
        event.stopPropagation();
        onStripTapped();
    }));
    addChild(scroller_);
}

void FacebookInviteWindow::addButtons() {
    closeBtn_ = DialogParts::addCloseButton(*this, pw() - kCloseInset, kCloseInset);
    prevBtn_ = FriendScreenParts::button(kPagingWidth, kButtonHeight, PREV_TEXT);
    nextBtn_ = FriendScreenParts::button(kPagingWidth, kButtonHeight, NEXT_TEXT);
    // The two buttons are centred at 30% and 70% of the width: in a window 1000 wide they start at
    // 300 - 120 = 180 and 700 - 120 = 580.
    prevBtn_->setPosition(pw() * 0.3 - kPagingWidth * 0.5, kPagingY);
    nextBtn_->setPosition(pw() * 0.7 - kPagingWidth * 0.5, kPagingY);
    inviteBtn_ = FriendScreenParts::button(kInviteWidth, kButtonHeight, INVITE_TEXT);
    inviteBtn_->setPosition((pw() - kInviteWidth) * 0.5, ph() - kInviteAboveBottom);
    auto& events = EventManager::current();
    events.addButtonTriggerEvent(*prevBtn_, lifetime().guard([this](platform::Event&) {
        // The cursor is read when the button fires, so it is the shown page's. pageText() makes a
        // new string, so requestPage() can clear beforeCursor_ without emptying its own argument.
        requestPage(pageText("before=", beforeCursor_));
    }));
    events.addButtonTriggerEvent(*nextBtn_, lifetime().guard([this](platform::Event&) {
        requestPage(pageText("after=", afterCursor_));
    }));
    events.addButtonTriggerEvent(*inviteBtn_, lifetime().guard([this](platform::Event&) { invite(); }));
    for (const auto& button : {prevBtn_, nextBtn_, inviteBtn_}) addChild(button);
    prevBtn_->setVisible(false);
    nextBtn_->setVisible(false);
    inviteBtn_->setVisible(scroller_ != nullptr);
}

void FacebookInviteWindow::start() {
    Window::start();
    // A non-null scroller_ also means that build() has run, so the paging buttons requestPage()
    // hides exist. The empty text asks for the first page.
    if (scroller_) requestPage("");
}

// Until the answer comes neither paging button shows, so a page is never asked for twice at once.
void FacebookInviteWindow::requestPage(const std::string& pageText) {
    beforeCursor_.clear();
    afterCursor_.clear();
    prevBtn_->setVisible(false);
    nextBtn_->setVisible(false);
    const int asked = ++pageRequests_;
    bridge().requestInvitableFriends(pageText, PAGE_SIZE,
                                     lifetime().guard([this, asked](const nlohmann::json& answer) {
                                         // Each request keeps its own number: if 1 and 2 are both
                                         // under way, the answer to 1 finds pageRequests_ at 2 and
                                         // is dropped. An answer that comes while the window is
                                         // off the stage is dropped too.
                                         if (stage() && asked == pageRequests_) showPage(answer);
                                     }),
                                     {});
}

void FacebookInviteWindow::showPage(const nlohmann::json& answer) {
    // The old page's picture loads stop before its cells are removed.
    pictures_.stop();
    scroller_->clear();
    // Every page names its labels from "tf_0" up again, so the old names must leave the atlas
    // before new ones are drawn under the same keys.
    labels_->clearNotPersistentsAndPacker();
    if (!answer.is_object()) return;
    showPaging(answer);
    if (answer.contains("data") && answer["data"].is_array()) {
        int index = 0;
        for (const auto& entry : answer["data"]) addFriend(entry, index++);
    }
    scroller_->updateContentBounds();
}

void FacebookInviteWindow::showPaging(const nlohmann::json& answer) {
    // The link decides whether the button shows, and the cursor only what it asks for: an answer
    // with a "before" cursor but no "previous" link keeps PREV hidden.
    if (answer.contains("/paging/previous"_json_pointer)) {
        beforeCursor_ = textAt(answer, "/paging/cursors/before"_json_pointer);
        prevBtn_->setVisible(true);
    }
    if (answer.contains("/paging/next"_json_pointer)) {
        afterCursor_ = textAt(answer, "/paging/cursors/after"_json_pointer);
        nextBtn_->setVisible(true);
    }
}

void FacebookInviteWindow::addFriend(const nlohmann::json& entry, int index) {
    auto cell = FacebookFriendSymbol::make(CELL_WIDTH, CELL_HEIGHT, entry);
    grid_->add(cell);
    auto name = nameImage(cell->friendName(), index);
    // The name takes the bottom 80 of the cell, from y = 320 - 80 = 240.
    name->setY(CELL_HEIGHT - NAME_HEIGHT);
    cell->addPart(name);
    // The callback holds the cell weakly, so a picture that arrives after its page has gone finds
    // no cell and is dropped.
    pictures_.load(cell->pictureURL(), lifetime().guard([weak = std::weak_ptr<FacebookFriendSymbol>(cell)](
                                           std::shared_ptr<platform::Texture> picture) {
        if (auto shown = weak.lock()) shown->showPicture(picture, 0, 0, false);
    }));
}

// The names of a page are drawn into the window's own atlas, so the strip draws from one texture. A
// page longer than the atlas holds shows the rest of its names as plain text fields.
std::shared_ptr<platform::DisplayObject> FacebookInviteWindow::nameImage(const std::string& name, int index) {
    auto field = FriendScreenParts::nameLabel(CELL_WIDTH, NAME_HEIGHT, name);
    try {
        // Both a null image and an AssetError lead to the plain field returned at the end, so the
        // caller gets something to show either way.
        if (auto image = labels_->addTextField(LABEL_PREFIX + std::to_string(index), *field)) {
            image->setTouchable(false);
            return image;
        }
    } catch (const AssetError& error) {
        platform::logWarning(std::string("invitation window: ") + error.what());
    }
    return field;
}

void FacebookInviteWindow::onStripTapped() {
    // A tap in the gap between two cells finds no cell and changes no pick.
    if (auto* cell = scroller_->getAncesstorOfTouchTargetByClass<FacebookFriendSymbol>()) cell->clicked();
}

std::string FacebookInviteWindow::selectedRecipients() const {
    std::string recipients;
    // The grid is null before the build and on a device without Facebook, when nobody can be
    // picked.
    if (!grid_) return recipients;
    for (const auto& symbol : grid_->symbols()) {
        const auto* cell = dynamic_cast<const FacebookFriendSymbol*>(symbol.get());
        if (!cell || !cell->selected()) continue;
        // The separator goes in front of each further id, so picks "11" and "42" give "11,42" with
        // no comma at either end.
        if (!recipients.empty()) recipients += RECIPIENT_SEPARATOR;
        recipients += cell->id();
    }
    return recipients;
}

// Whether the player sends or cancels the dialog, the window and its picks stay as they are.
void FacebookInviteWindow::invite() { bridge().inviteFriends(selectedRecipients(), {}, {}); }

void FacebookInviteWindow::removedFromStage() {
    pictures_.stop();
    atlas_.release();
    // labels_ is still null when the window leaves before its atlas has loaded.
    if (labels_) labels_->purge();
}

}  // namespace orvo
