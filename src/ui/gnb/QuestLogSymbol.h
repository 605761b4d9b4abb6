#pragma once

#include <cstdint>
#include <memory>

#include "log/object/QuestLog.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "toolkit/ui/GridSymbol.h"
#include "ui/gnb/RepeatedPulse.h"

namespace orvo {

class InstantTextureAtlas;

// One quest in the HUD's quest column: a balloon with the quest's icon and the face of the villager
// who gives it, a pulsing "new" mark until the quest is first opened and a pulsing "enough" mark
// while its goals are all met. Everything but the cell itself lies in the icon holder, whose pivot is
// the cell's centre, so that the column can pop it in and out.
class QuestLogSymbol : public GridSymbol {
public:
    static constexpr const char* BALLOON = "questBalloon";
    static constexpr const char* ENOUGH_MARK = "questEnoughImg";
    static constexpr const char* NEW_MARK = "main_new_quest";
    static constexpr double ICON_SCALE = 0.9;
    static constexpr double FACE_SCALE = 0.5;
    static constexpr double FACE_X = 25, FACE_Y = 95;
    static constexpr double MARK_X = 100, MARK_Y = 20;

    // atlas: the HUD's run-time atlas, which outlives every cell of the column.
    QuestLogSymbol(std::int32_t pw, std::int32_t ph, InstantTextureAtlas& atlas, QuestLogPtr questLog);
    ~QuestLogSymbol() override;

    static std::shared_ptr<QuestLogSymbol> make(std::int32_t pw, std::int32_t ph, InstantTextureAtlas& atlas,
                                                QuestLogPtr questLog);

    const QuestLogPtr& questLog() const { return questLog_; }
    const std::shared_ptr<platform::Sprite>& iconHolder() const { return iconHolder_; }

    // Shows the "new" mark, pulsing.
    void showNewQuestImg();
    // Takes the "new" mark away for good.
    void hideNewQuestImg();
    // The "enough" mark shows, with one steady pulse, exactly while the quest's goals are all met.
    void showEnoughQuestTip();

    // Null until the cell has been on the stage; the "new" mark also once it is taken away.
    const std::shared_ptr<platform::Image>& newMark() const { return newMark_; }
    const std::shared_ptr<platform::Image>& enoughMark() const { return enoughMark_; }
    bool isNewMarkPulsing() const { return newPulse_.isRunning(); }
    bool isEnoughMarkPulsing() const { return enoughPulse_.isRunning(); }

    // The pulses end with the cell.
    void dispose() override;

protected:
    void addedToStage() override;

private:
    void build();
    void addQuestIcon();
    void addMark(std::shared_ptr<platform::Image>& mark, const char* name);

    InstantTextureAtlas& atlas_;
    QuestLogPtr questLog_;
    std::shared_ptr<platform::Sprite> iconHolder_;
    std::shared_ptr<platform::Image> newMark_;
    std::shared_ptr<platform::Image> enoughMark_;
    RepeatedPulse newPulse_;
    RepeatedPulse enoughPulse_;
    bool built_ = false;
    bool newMarkTaken_ = false;
};

}  // namespace orvo
