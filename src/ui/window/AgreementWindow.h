#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "ui/dialog/DialogAtlas.h"
#include "ui/window/Window.h"

namespace orvo {

class ScrollingText;

// A new player's agreement to the terms of use and the privacy policy: each document's opening in a
// panel that scrolls it, its bar showing that more follows, with its own agree button; the start button works only while both are agreed to, and closing
// the window by it is the only way on. The backdrop does not close it.
class AgreementWindow : public Window {
public:
    static constexpr int WIDTH = 1120;
    static constexpr int HEIGHT = 640;
    static constexpr const char* ATLAS = "agreementWindow.png";
    static constexpr const char* BACK = "agree_window_back.png";
    static constexpr const char* TITLE = "agree_title.png";
    static constexpr const char* PANEL = "agree_back.png";
    static constexpr const char* AGREE_BUTTON = "agree_btn.png";
    static constexpr const char* START_BUTTON = "agree_start_btn.png";
    static constexpr const char* TERMS_TITLE = "이용약관";
    static constexpr const char* POLICY_TITLE = "개인정보 취급방침";
    // Shipped with the game, beside its art.
    static constexpr const char* TERMS_FILE = "/doc/terms.txt";
    static constexpr const char* POLICY_FILE = "/doc/policy.txt";
    // How much of each document its panel shows, in UTF-16 code units.
    static constexpr std::size_t PREVIEW_UNITS = 200;
    static constexpr double NOT_AGREED_ALPHA = 0.5;

    AgreementWindow();
    ~AgreementWindow() override;
    static std::shared_ptr<AgreementWindow> make() { return std::make_shared<AgreementWindow>(); }

    void start() override;

    bool termsAgreed() const { return termsAgreed_; }
    bool policyAgreed() const { return policyAgreed_; }
    // Each null until built.
    platform::Button* termsButton() const { return termsButton_.get(); }
    platform::Button* policyButton() const { return policyButton_.get(); }
    platform::Button* startButton() const { return startButton_.get(); }
    ScrollingText* termsBox() const { return termsBox_.get(); }
    ScrollingText* policyBox() const { return policyBox_.get(); }
    platform::TextField* termsField() const;
    platform::TextField* policyField() const;

    // The text's first count UTF-16 code units, or all of it when it is shorter; a character that
    // would be cut in two is left out whole.
    static std::string firstCodeUnits(const std::string& text, std::size_t count);

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    struct Column {
        std::shared_ptr<ScrollingText> document;
        std::shared_ptr<platform::Button> agree;
    };

    void build();
    Column addColumn(double x, const std::string& title);
    std::shared_ptr<platform::Button> addButton(const std::string& picture, double x, double y);
    void toggle(bool& agreed, platform::Button& button);
    void pressStart();
    static std::string readDocument(const std::string& file);

    DialogAtlas atlas_;
    bool termsAgreed_ = false;
    bool policyAgreed_ = false;
    std::shared_ptr<ScrollingText> termsBox_;
    std::shared_ptr<ScrollingText> policyBox_;
    std::shared_ptr<platform::Button> termsButton_;
    std::shared_ptr<platform::Button> policyButton_;
    std::shared_ptr<platform::Button> startButton_;
};

}  // namespace orvo
