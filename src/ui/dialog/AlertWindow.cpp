#include "ui/dialog/AlertWindow.h"
#include "app/SuperManager.h"
#include "conf/UIConfig.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/display/TouchHelper.h"
#include "ui/dialog/DialogAtlas.h"
#include "ui/dialog/DialogParts.h"

namespace orvo {

namespace {
// The back picture sits a little right of and above the centre, where its frame looks balanced.
constexpr double kBackOffsetX = 40;
constexpr double kBackOffsetY = -20;
constexpr double kHintBelowBottom = 100;
// An alert may come before the definitions have given the text sizes (a start-up step that could
// not reach its server); it then takes the size the game's content gives it.
constexpr int kTextSizeBeforeDefinitions = 32;

int textSize() { return UIConfig::LARGE_KOR_SIZE() > 0 ? UIConfig::LARGE_KOR_SIZE() : kTextSizeBeforeDefinitions; }
}  // namespace

AlertWindow::AlertWindow(unsigned pw, unsigned ph, std::string text)
    : Window(int(pw), int(ph)), text_(std::move(text)), atlas_(std::make_unique<DialogAtlas>(ATLAS)) {}

AlertWindow::~AlertWindow() = default;

void AlertWindow::addedToStage() {
    atlas_->load([this] {
        build();
        ready();
    });
}

void AlertWindow::build() {
    DialogParts::addCentredBack(*this, atlas_->texture(BACK), pw() * 0.5 + kBackOffsetX, ph() * 0.5 + kBackOffsetY);
    const double fieldWidth = pw() * 0.8;
    const double fieldHeight = ph() * 0.5;
    textField_ = DialogParts::makeText(fieldWidth, fieldHeight, text_, textSize(), DialogParts::BLACK);
    textField_->setPosition(pw() * 0.1, ph() * 0.1);
    addChild(textField_);
    hintField_ = DialogParts::makeText(fieldWidth, fieldHeight, TAP_HINT, textSize(), DialogParts::BLACK);
    hintField_->setPosition(pw() * 0.1, ph() + kHintBelowBottom - fieldHeight * 0.5);
    addChild(hintField_);
}

void AlertWindow::start() {
    Window::start();
    // The alert may be gone (closed with the others) before any touch ends.
    std::weak_ptr<AlertWindow> weak = std::static_pointer_cast<AlertWindow>(shared_from_this());
    TouchHelper(SuperManager::gameFrame().main().shared_from_this()).addStageTapEvent([weak] {
        if (auto alert = weak.lock()) alert->dispatchCloseEvent();
    });
}

void AlertWindow::removedFromStage() { atlas_->release(); }

}  // namespace orvo
