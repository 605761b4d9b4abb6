#pragma once

#include <functional>
#include <memory>

#include "app/ITickable.h"
#include "helper/LifetimeToken.h"
#include "log/AdverLog.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "ui/window/Panel.h"

namespace orvo {

class CreateAdverWindow;

// The billboard's panel of the player's own advert: "내 광고", how it stands, and one of two buttons
// in one place. With no advert, or one that has ended, "광고를 등록합니다" opens the advert form; while
// an advert runs, "광고보고 새로 등록" asks whether to watch a video, whose success removes the running
// advert so that a new one can be posted. It ticks once a second while on the stage.
class MyAdverPanel : public Panel, public ITickable {
public:
    static constexpr int WIDTH = 560;
    static constexpr int HEIGHT = 220;
    static constexpr const char* TITLE_TEXT = "내 광고";
    static constexpr const char* POST_TEXT = "광고를 등록합니다";
    static constexpr const char* VIDEO_TEXT = "광고보고 새로 등록";
    static constexpr const char* CONFIRM_TEXT = "광고를 보고 새 광고 등록";
    static constexpr const char* NONE_TEXT = "아직 광고를 등록하지 않았습니다";
    static constexpr const char* LEFT_TEXT = "남은 시간 : ";
    static constexpr const char* ENDED_TEXT = "이전 광고는 끝났습니다. 새 광고를 등록해 주세요.";
    static constexpr const char* VIDEO_PLACEMENT = "adver";

    // adverLog: the player's advert as stored, or null. onPosted gets the advert the form posted; its
    // owner guards it.
    MyAdverPanel(AdverLogPtr adverLog, std::function<void(const AdverLogPtr&)> onPosted);
    ~MyAdverPanel() override;

    static std::shared_ptr<MyAdverPanel> make(AdverLogPtr adverLog, std::function<void(const AdverLogPtr&)> onPosted);

    // Shows another advert (the one just posted) and ticks.
    void reset(AdverLogPtr adverLog);
    // Chooses the button and the status text by the advert and the game time.
    void tick() override;

    const AdverLogPtr& adverLog() const { return adverLog_; }
    const std::shared_ptr<platform::TextField>& titleTF() const { return titleTF_; }
    const std::shared_ptr<platform::TextField>& statusTF() const { return statusTF_; }
    const std::shared_ptr<platform::Button>& postBtn() const { return postBtn_; }
    const std::shared_ptr<platform::Button>& videoBtn() const { return videoBtn_; }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void build();
    void openForm();
    void askForVideo();
    void removeAdvertAfterVideo();

    AdverLogPtr adverLog_;
    std::function<void(const AdverLogPtr&)> onPosted_;
    std::shared_ptr<platform::TextField> titleTF_;
    std::shared_ptr<platform::TextField> statusTF_;
    std::shared_ptr<platform::Button> postBtn_;
    std::shared_ptr<platform::Button> videoBtn_;
    // The form opened from here while it is open.
    std::weak_ptr<CreateAdverWindow> form_;
    bool built_ = false;
    LifetimeToken lifetime_;
};

}  // namespace orvo
