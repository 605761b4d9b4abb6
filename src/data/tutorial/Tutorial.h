#pragma once

#include "data/Data.h"
#include "data/IHasGains.h"
#include "data/IHasWords.h"
#include "data/tutorial/TutorialStep.h"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

// One step of the scripted tutorial: the event that starts it (its trigger key), whether finishing
// it saves the game, its dialogue lines, and the step object that runs it.
class Tutorial : public Data, public IHasWords, public IHasGains {
public:
    static std::shared_ptr<Tutorial> create(const nlohmann::json& row);

    // The factory every row makes its step object with; the tutorial's runner installs its step
    // table. Without one a row has no step object.
    static void installStepFactory(TutorialStepFactory factory);

    // Ordering text: the tutorial manager sorts the steps on it as text.
    const std::string& seq() const { return seq_; }
    void setSeq(std::string seq) {
        seq_ = std::move(seq);
        hasSeq_ = true;
    }
    int lv() const { return lv_; }
    void setLv(int lv) { lv_ = lv; }
    int ocID() const { return ocID_; }
    void setOcID(int ocID) { ocID_ = ocID; }
    int omID() const { return omID_; }
    void setOmID(int omID) { omID_ = omID; }
    int saving() const { return saving_; }
    void setSaving(int saving) { saving_ = saving; }
    int showGNB() const { return showGNB_; }
    void setShowGNB(int showGNB) { showGNB_ = showGNB; }
    int order() const { return order_; }
    void setOrder(int order) { order_ = order; }

    // The key of the record whose event starts the step; "" when ocID and omID are both 0.
    std::string triggerKey() const;
    bool isSaving() const { return saving_ == 1; }

    // The step object, made on first read by the installed factory from the row's id and kept;
    // writing nullptr makes the next read build a fresh one.
    TutorialStepPtr func();
    void setFunc(TutorialStepPtr func) { func_ = std::move(func); }

    WordList& words() override { return words_; }
    DataQtyList& gains() override { return gains_; }

    std::string showingName() const override;
    nlohmann::json toJSON() const override;

private:
    std::string seq_;
    bool hasSeq_ = false;
    int lv_ = 0;
    int ocID_ = 0;
    int omID_ = 0;
    int saving_ = 0;
    int showGNB_ = 0;
    int order_ = 0;
    TutorialStepPtr func_;
    WordList words_;
    DataQtyList gains_;
};

using TutorialPtr = std::shared_ptr<Tutorial>;

}  // namespace orvo
