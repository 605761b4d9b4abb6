/*
 * Builds a line of text with a button under it, centred as one block and hidden at first; show()
 * picks the text and whether the button appears, and a press hides the notice and runs the owner's
 * callback.
 */
#include "ui/selling/TradeNotice.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "toolkit/manager/EventManager.h"
#include "ui/selling/TradeScreenParts.h"

namespace orvo {

namespace {
constexpr int kTextSize = 30;
constexpr double kTextHeight = 80;
constexpr int kRetryWidth = 220;
constexpr int kRetryHeight = 70;
constexpr double kGap = 20;
}  // namespace

TradeNotice::TradeNotice(double width, double height, std::function<void()> retry) : retry_(std::move(retry)) {
    // In a view 400 high, top is (400 - 80 - 20 - 70) / 2 = 115 and the button starts at 215; in a
    // view lower than 170 top stays at 0.
    const double top = std::max(0.0, (height - kTextHeight - kGap - kRetryHeight) / 2);
    textTF_ = TradeScreenParts::text(width, kTextHeight, "", kTextSize);
    textTF_->setY(top);
    addChild(textTF_);
    retryBtn_ = TradeScreenParts::button(kRetryWidth, kRetryHeight, RETRY_TEXT);
    retryBtn_->setPosition((width - kRetryWidth) / 2, top + kTextHeight + kGap);
    addChild(retryBtn_);
    SuperManager::eventManager().addButtonTriggerEvent(*retryBtn_, lifetime_.guard([this](platform::Event&) {
        // Hidden before the retry runs, so a retry that fails at once can show the notice again.
        hide();
        if (retry_) retry_();
    }));
    setVisible(false);
}

void TradeNotice::show(const TradeProblem& problem) {
    textTF_->setText(problem.text);
    const bool again = problem.kind == TradeProblem::Kind::Connection || problem.kind == TradeProblem::Kind::Unsettled;
    retryBtn_->setVisible(again);
    setVisible(true);
}

}  // namespace orvo
