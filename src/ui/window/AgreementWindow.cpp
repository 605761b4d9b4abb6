/*
 * Shows two documents side by side and lets the player go on only after agreeing to both. Reaching
 * the stage loads the atlas, whose callback builds the controls and then reports the window ready;
 * start() fills in the texts and so needs the built boxes. Each agree button flips its own flag,
 * and both flags together decide whether the start button is enabled. Pictures missing from the
 * atlas are left out or, for buttons, replaced by plain coloured ones.
 */
#include "ui/window/AgreementWindow.h"

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/media/Utf8.h"
#include "app/SuperManager.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/AssetFolder.h"
#include "toolkit/ui/ScrollingText.h"
#include "ui/dialog/DialogParts.h"

namespace orvo {

namespace {
constexpr double kTitleY = 8;
constexpr double kPanelY = 110;
constexpr double kPanelWidth = 500;
// The panels span 40 to 540 and 580 to 1080, which leaves equal margins of 40 in a window 1120
// wide.
constexpr double kLeftPanelX = 40;
constexpr double kRightPanelX = 580;
constexpr double kHeaderHeight = 52;
constexpr int kHeaderSize = 26;
constexpr double kDocumentInset = 20;
// This comes to 110 + 52 + 12 = 174, so the text ends at 174 + 256 = 430, above the agree buttons
// at 452.
constexpr double kDocumentY = kPanelY + kHeaderHeight + 12;
constexpr double kDocumentHeight = 256;
constexpr int kDocumentSize = 19;
constexpr std::uint32_t kHeaderColor = 0x5A3A1E;
constexpr std::uint32_t kDocumentColor = 0x333333;
constexpr double kAgreeY = 452;
constexpr double kStartY = 540;
// Stand-ins keep the window usable when its atlas is missing: the player can still agree and start.
constexpr int kStandInWidth = 240;
constexpr int kStandInHeight = 64;
constexpr std::uint32_t kStandInColor = 0xFF6A8F5A;
}  // namespace

AgreementWindow::AgreementWindow() : Window(WIDTH, HEIGHT), atlas_(ATLAS) {}

AgreementWindow::~AgreementWindow() = default;

void AgreementWindow::addedToStage() {
    atlas_.load([this] {
        build();
        ready();
    });
}

void AgreementWindow::build() {
    // Added first so that it lies behind everything else.
    if (auto back = atlas_.texture(BACK)) addChild(std::make_shared<platform::Image>(back));
    if (auto title = atlas_.texture(TITLE)) {
        auto image = std::make_shared<platform::Image>(title);
        image->setPosition(int((WIDTH - image->width()) / 2), kTitleY);
        addChild(image);
    }
    Column terms = addColumn(kLeftPanelX, TERMS_TITLE);
    termsBox_ = terms.document;
    termsButton_ = terms.agree;
    Column policy = addColumn(kRightPanelX, POLICY_TITLE);
    policyBox_ = policy.document;
    policyButton_ = policy.agree;
    termsButton_->addEventListener(platform::Button::kTriggered, [this](platform::Event& event) {
        event.stopPropagation();
        toggle(termsAgreed_, *termsButton_);
    });
    policyButton_->addEventListener(platform::Button::kTriggered, [this](platform::Event& event) {
        event.stopPropagation();
        toggle(policyAgreed_, *policyButton_);
    });
    startButton_ = addButton(START_BUTTON, WIDTH / 2.0, kStartY);
    // Matches the two flags, which both begin as false; from here on only toggle() changes it.
    startButton_->setEnabled(false);
    startButton_->addEventListener(platform::Button::kTriggered, [this](platform::Event& event) {
        event.stopPropagation();
        pressStart();
    });
}

// A panel headed by the document's name over its (still empty) text, and the agree button below.
AgreementWindow::Column AgreementWindow::addColumn(double x, const std::string& title) {
    if (auto panel = atlas_.texture(PANEL)) {
        auto image = std::make_shared<platform::Image>(panel);
        image->setPosition(x, kPanelY);
        addChild(image);
    }
    auto header = DialogParts::makeText(kPanelWidth, kHeaderHeight, title, kHeaderSize, kHeaderColor);
    platform::TextFormat headerFormat = header->format();
    headerFormat.bold = true;
    header->setFormat(headerFormat);
    header->setPosition(x, kPanelY);
    addChild(header);

    Column column;
    // A document whose opening runs longer than its panel scrolls in it, at its own size.
    platform::TextFormat format = DialogParts::korFormat(kDocumentSize, kDocumentColor);
    format.hAlign = platform::TextHAlign::Left;
    format.vAlign = platform::TextVAlign::Top;
    format.leading = 4;
    column.document = std::make_shared<ScrollingText>(SuperManager::gameFrame().juggler(),
                                                      int(kPanelWidth - 2 * kDocumentInset), int(kDocumentHeight), format);
    column.document->setPosition(x + kDocumentInset, kDocumentY);
    addChild(column.document);

    column.agree = addButton(AGREE_BUTTON, x + kPanelWidth / 2, kAgreeY);
    column.agree->setAlpha(NOT_AGREED_ALPHA);
    return column;
}

// Centred on x, its top at y.
std::shared_ptr<platform::Button> AgreementWindow::addButton(const std::string& picture, double x, double y) {
    std::shared_ptr<platform::Button> button;
    if (auto texture = atlas_.texture(picture)) {
        button = std::make_shared<platform::Button>(texture);
    } else {
        // The picture's name picks the label, so any picture other than the start button's gets
        // the agree label.
        const std::string label = picture == START_BUTTON ? "시작" : "동의";
        button = std::make_shared<platform::Button>(
            platform::Texture::fromColor(kStandInWidth, kStandInHeight, kStandInColor), label);
    }
    button->setPosition(int(x - button->width() / 2), y);
    addChild(button);
    return button;
}

void AgreementWindow::start() {
    Window::start();
    termsBox_->setText(firstCodeUnits(readDocument(TERMS_FILE), PREVIEW_UNITS));
    policyBox_->setText(firstCodeUnits(readDocument(POLICY_FILE), PREVIEW_UNITS));
}

platform::TextField* AgreementWindow::termsField() const { return termsBox_ ? &termsBox_->field() : nullptr; }

platform::TextField* AgreementWindow::policyField() const { return policyBox_ ? &policyBox_->field() : nullptr; }

// The flag is passed by reference and flipped before the start button is worked out from both. A
// second tap withdraws the agreement and disables the start button again. Taps during closing are
// ignored, so the flags keep the state the window was closed with.
void AgreementWindow::toggle(bool& agreed, platform::Button& button) {
    if (isClosing()) return;
    agreed = !agreed;
    button.setAlpha(agreed ? 1 : NOT_AGREED_ALPHA);
    startButton_->setEnabled(termsAgreed_ && policyAgreed_);
}

void AgreementWindow::pressStart() {
    // Checked again so that closing does not rest on the button's enabled state alone.
    if (!termsAgreed_ || !policyAgreed_) return;
    dispatchCloseEvent();
}

void AgreementWindow::removedFromStage() { atlas_.release(); }

std::string AgreementWindow::readDocument(const std::string& file) {
    const std::string path = AssetFolder::resolve(file);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        platform::logError("the document " + path + " could not be read; its panel stays empty");
        return {};
    }
    std::ostringstream text;
    // An empty file sets the fail bit on the text stream, but str() still returns an empty string.
    text << in.rdbuf();
    return text.str();
}

// The offset counts UTF-8 bytes while the units count UTF-16, where a character from 0x10000 up
// takes two. With a count of 3, two Hangul syllables and an emoji give 2 units and 6 bytes; the
// emoji would make 4 units, so the loop stops and the first 6 bytes are returned.
std::string AgreementWindow::firstCodeUnits(const std::string& text, std::size_t count) {
    std::size_t units = 0;
    std::size_t offset = 0;
    while (offset < text.size()) {
        const std::size_t needed = platform::utf8::decode(text, offset) >= 0x10000 ? 2 : 1;
        if (units + needed > count) break;
        units += needed;
        offset += platform::utf8::characterLength(text, offset);
    }
    return text.substr(0, offset);
}

}  // namespace orvo
