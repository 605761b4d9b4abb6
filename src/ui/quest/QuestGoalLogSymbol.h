#pragma once

#include <cstdint>
#include <memory>

#include "log/object/QuestGoalLog.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

class DialogAtlas;

// One goal of the quest window: the goal's icon and text, and on the right either the check mark of
// a goal met or its progress since the quest was received (3/5) with a hint button, whose press
// bubbles up as HINT_TRIGGERED.
class QuestGoalLogSymbol : public GridSymbol {
public:
    static constexpr std::int32_t WIDTH = 520;
    static constexpr std::int32_t HEIGHT = 100;
    static constexpr const char* HINT_BUTTON = "quest_hint_btn.png";
    static constexpr std::uint32_t PROGRESS_COLOR = 0xFFE84C;
    static constexpr int PROGRESS_SIZE = 30;

    // atlas: the quest window's own atlas, which outlives its rows.
    QuestGoalLogSymbol(const DialogAtlas& atlas, QuestGoalLogPtr questGoalLog);

    static std::shared_ptr<QuestGoalLogSymbol> make(const DialogAtlas& atlas, QuestGoalLogPtr questGoalLog);

    const QuestGoalLogPtr& questGoalLog() const { return questGoalLog_; }
    // Null until the row has been on the stage.
    const std::shared_ptr<platform::Button>& hintBtn() const { return hintBtn_; }
    const std::shared_ptr<platform::Image>& checkMark() const { return checkMark_; }
    const std::shared_ptr<platform::TextField>& progressTF() const { return progressTF_; }
    const std::shared_ptr<platform::TextField>& nameTF() const { return nameTF_; }

protected:
    void addedToStage() override;

private:
    void build();
    void addTexts();
    void keepNameLeftOfProgress();
    void addRightEdgeParts();

    const DialogAtlas& atlas_;
    QuestGoalLogPtr questGoalLog_;
    std::shared_ptr<platform::TextField> nameTF_;
    std::shared_ptr<platform::TextField> progressTF_;
    std::shared_ptr<platform::Image> checkMark_;
    std::shared_ptr<platform::Button> hintBtn_;
};

}  // namespace orvo
