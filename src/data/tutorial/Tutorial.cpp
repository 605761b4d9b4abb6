/*
 * Reads tutorial rows and hands out their step objects, which are made only when func is first
 * read. All rows share one installed factory; until it is there func gives nullptr and tries again
 * at the next read.
 */
#include "data/tutorial/Tutorial.h"

#include "data/RowValue.h"

namespace orvo {
namespace {

// A static inside a function is built at first use, so the factory can be installed even while
// other source files are still initialising their statics.
TutorialStepFactory& stepFactory() {
    static TutorialStepFactory factory;
    return factory;
}

}  // namespace

// Rows that already hold a step object keep it; a new factory serves only rows whose func_ is
// null.
void Tutorial::installStepFactory(TutorialStepFactory factory) { stepFactory() = std::move(factory); }

std::shared_ptr<Tutorial> Tutorial::create(const nlohmann::json& row) {
    auto record = std::make_shared<Tutorial>();
    record->readBaseRow(row);
    std::optional<std::string> seq = RowValue::toText(row, "seq");
    // Remembers whether the row had a seq at all, so that toJSON can write null for none and ""
    // for an empty one.
    record->hasSeq_ = seq.has_value();
    record->seq_ = seq.value_or("");
    record->lv_ = RowValue::toInt(row, "lv");
    record->ocID_ = RowValue::toInt(row, "ocID");
    record->omID_ = RowValue::toInt(row, "omID");
    record->saving_ = RowValue::toInt(row, "saving");
    record->showGNB_ = RowValue::toInt(row, "showGNB");
    return record;
}

std::string Tutorial::triggerKey() const {
    // Only the pair 0/0 means no trigger; ocID 3 with omID 0 still makes a key.
    if (ocID_ == 0 && omID_ == 0) return "";
    return makeKey(ocID_, omID_);
}

TutorialStepPtr Tutorial::func() {
    if (!func_ && stepFactory()) func_ = stepFactory()(id());
    return func_;
}

std::string Tutorial::showingName() const {
    return "[Lv." + std::to_string(lv_) + " " + seq_ + "]:" + name();
}

nlohmann::json Tutorial::toJSON() const {
    nlohmann::json json = Data::toJSON();
    json["seq"] = hasSeq_ ? nlohmann::json(seq_) : nlohmann::json(nullptr);
    json["lv"] = lv_;
    json["ocID"] = ocID_;
    json["omID"] = omID_;
    json["saving"] = saving_;
    json["showGNB"] = showGNB_;
    return json;
}

}  // namespace orvo
