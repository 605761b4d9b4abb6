#pragma once

#include <functional>
#include <memory>
#include <string>

#include "log/AdverLog.h"
#include "log/SellingLog.h"
#include "net/trade/TradeProblem.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/display/Sprite.h"
#include "ui/selling/TradeWindow.h"

namespace orvo {

class GoodsLine;
class TradeNotice;

// The advert form: the ranch name ("목장명", the player's nickname), the introduction ("소개", the
// profile's, which a tap on it lets the player rewrite for this advert) and the goods of the
// player's stall ("판매물품"), read anew when the form opens. "등록하기" posts the advert for two
// hours with the listings read so far (none while the read is on its way) and closes the form; a
// failed post keeps it open. The opener learns of the post from setOnPosted, also of a post whose
// answer comes after the form was closed.
class CreateAdverWindow : public TradeWindow {
public:
    static constexpr int WIDTH = 720;
    static constexpr int HEIGHT = 560;
    static constexpr const char* NAME_LABEL = "목장명";
    static constexpr const char* INTRO_LABEL = "소개";
    static constexpr const char* GOODS_LABEL = "판매물품";
    static constexpr const char* OK_TEXT = "등록하기";
    static constexpr int INTRO_BUTTON_WIDTH = 500;
    static constexpr int ATLAS_SIZE = 512;

    // adverLog: the advert posted in this run, or null.
    CreateAdverWindow(int pw, int ph, AdverLogPtr adverLog);
    ~CreateAdverWindow() override;

    // Builds the content once the show has ended and reads the stall.
    void start() override;

    const AdverLogPtr& adverLog() const { return adverLog_; }
    using Posted = std::function<void(const AdverLogPtr& advert)>;
    // Told of the advert the form posts; the opener guards it, since it may come after the form went.
    void setOnPosted(Posted onPosted) { onPosted_ = std::move(onPosted); }
    // The advert this form posted; null until then (and for a form closed without a post).
    const AdverLogPtr& postedAdverLog() const { return posted_; }
    const std::string& intro() const { return intro_; }

    // Each null until the form has started.
    const std::shared_ptr<platform::Button>& okBtn() const { return okBtn_; }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    const std::shared_ptr<platform::TextField>& nameTF() const { return nameTF_; }
    const std::shared_ptr<platform::TextField>& introTF() const { return introTF_; }
    const std::shared_ptr<platform::Button>& introBtn() const { return introBtn_; }
    const std::shared_ptr<GoodsLine>& goodsLine() const { return goodsLine_; }
    const std::shared_ptr<TradeNotice>& notice() const { return notice_; }

protected:
    // The back; the content follows the show.
    void build() override;

private:
    void buildContent();
    void addLabel(const char* text, double y);
    void addIntro();
    void readGoods();
    void showGoods(const SellingLogList& listings);
    void editIntro();
    void post();

    AdverLogPtr adverLog_;
    AdverLogPtr posted_;
    Posted onPosted_;
    std::string intro_;
    std::shared_ptr<platform::Sprite> goodsHolder_ = std::make_shared<platform::Sprite>();
    std::shared_ptr<GoodsLine> goodsLine_;
    std::shared_ptr<TradeNotice> notice_;
    std::shared_ptr<platform::TextField> nameTF_;
    std::shared_ptr<platform::TextField> introTF_;
    std::shared_ptr<platform::Button> introBtn_;
    std::shared_ptr<platform::Button> okBtn_;
    std::shared_ptr<platform::Button> closeBtn_;
};

}  // namespace orvo
