#pragma once

#include <memory>

#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/skeleton/Armature.h"
#include "ui/window/Window.h"

namespace orvo {

class GinsengFieldView;
class GinsengLog;
class WindowArmatureAsset;

// A grown ginseng root of a ginseng field, standing hidden in the earth under its age
// ("3살짜리 인삼"). "1년 더" lets it grow a year more (an hour of game time) and closes; "뽑기" pulls
// it: the field's record starts again at age 1, the root flies out of sight and comes back in front
// of the earth, and the window closes four seconds later. The pull credits no goods. Both change the
// field's record and journal it at once.
class GinsengWindow : public Window {
public:
    static constexpr const char* ARMATURE_FILE = "ginseng.png";
    static constexpr const char* ARMATURE_PREFIX = "ginseng_";
    static constexpr int LOOKS = 3;
    static constexpr const char* TITLE_SUFFIX = "살짜리 인삼";
    static constexpr const char* MORE_TEXT = "1년 더";
    static constexpr const char* PULL_TEXT = "뽑기";
    static constexpr double PULL_SECONDS = 0.2;
    static constexpr double SHOW_PULLED_DELAY = 2;
    static constexpr double CLOSE_DELAY = 2;

    // -1 x -1: the whole screen. The field's view belongs to the map and is held weakly.
    GinsengWindow(int pw, int ph, const std::shared_ptr<GinsengFieldView>& ginsengFieldView);
    ~GinsengWindow() override;

    std::shared_ptr<GinsengFieldView> ginsengFieldView() const { return ginsengFieldView_.lock(); }
    // Null until the root's asset has loaded.
    const std::shared_ptr<platform::Button>& moreBtn() const { return moreBtn_; }
    const std::shared_ptr<platform::Button>& pullBtn() const { return pullBtn_; }
    // Null also when the asset lacks the root.
    const std::shared_ptr<platform::Armature>& armature() const { return armature_; }
    const std::shared_ptr<platform::Sprite>& container() const { return container_; }
    const std::shared_ptr<platform::Quad>& lowerEarth() const { return lowerEarth_; }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void layOutEarth();
    void build();
    void addTitle();
    void addRoot();
    void addButtons();
    void onMore();
    void onPull();
    void showPulledRoot();
    std::shared_ptr<GinsengLog> ginsengLog() const;
    static void journal(const std::shared_ptr<GinsengLog>& log);

    std::weak_ptr<GinsengFieldView> ginsengFieldView_;
    std::unique_ptr<WindowArmatureAsset> armatureAsset_;
    std::shared_ptr<platform::Armature> armature_;
    std::shared_ptr<platform::Quad> upperEarth_;
    std::shared_ptr<platform::Sprite> container_;
    std::shared_ptr<platform::Quad> lowerEarth_;
    std::shared_ptr<platform::Button> moreBtn_;
    std::shared_ptr<platform::Button> pullBtn_;
    bool built_ = false;
};

}  // namespace orvo
