#pragma once

#include <functional>
#include <memory>

#include "helper/LifetimeToken.h"
#include "net/trade/TradeProblem.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace orvo {

// What a trade screen shows in place of a stall or a board it could not read: the reason
// ("서버 연결이 원활하지 않습니다.", or that trade opens once the game is connected) and, for a read that
// failed, the button that asks again. Hidden while there is nothing to tell.
class TradeNotice : public platform::Sprite {
public:
    static constexpr const char* RETRY_TEXT = "다시 시도";

    // retry runs on the button; its owner guards it, since the button may outlive the screen.
    TradeNotice(double width, double height, std::function<void()> retry);

    // Shows the problem's text; the retry button only where asking again can help.
    void show(const TradeProblem& problem);
    void hide() { setVisible(false); }

    const std::shared_ptr<platform::TextField>& textTF() const { return textTF_; }
    const std::shared_ptr<platform::Button>& retryBtn() const { return retryBtn_; }

private:
    std::shared_ptr<platform::TextField> textTF_;
    std::shared_ptr<platform::Button> retryBtn_;
    std::function<void()> retry_;
    LifetimeToken lifetime_;
};

}  // namespace orvo
