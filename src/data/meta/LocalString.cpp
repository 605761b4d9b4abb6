/*
 * Loads one text in five languages, each with its own placeholder passed to the converter, and
 * expands references between texts on request. The plain getters return the stored text, while the
 * Real methods go through expanded, which looks up the referenced records in the DataManager on
 * each call.
 */
#include "data/meta/LocalString.h"

#include "data/DataManager.h"
#include "data/RowValue.h"
#include "data/meta/StringReference.h"
#include "helper/StringCoverter.h"

namespace orvo {

std::shared_ptr<LocalString> LocalString::create(const nlohmann::json& row) {
    auto text = std::make_shared<LocalString>();
    text->readBaseRow(row);
    const StringCoverter& converter = StringCoverter::current();
    text->ko_ = converter.nullTo(RowValue::toText(row, "ko"), "없음");
    text->en_ = converter.nullTo(RowValue::toText(row, "en"), "blank eng");
    text->en_ko_ = converter.nullTo(RowValue::toText(row, "en_ko"), "blank en");
    text->ja_ = converter.nullTo(RowValue::toText(row, "ja"), "blank jpn");
    text->chi_ = converter.nullTo(RowValue::toText(row, "chi"), "blank chi");
    return text;
}

// The member pointer picks the language twice: for this text and for each record it refers to.
// With &LocalString::ja, a reference to id 12 is answered with record 12's ja().
std::string LocalString::expanded(Language language) const {
    return StringReference::expand((this->*language)(), [language](int id) -> std::optional<std::string> {
        auto other = DataManager::current().getData<LocalString>(id);
        // An unknown id is reported as no value, which leaves the handling to
        // StringReference::expand.
        if (!other) return std::nullopt;
        return ((*other).*language)();
    });
}

std::string LocalString::koReal() const { return expanded(&LocalString::ko); }
std::string LocalString::enReal() const { return expanded(&LocalString::en); }
std::string LocalString::en_koReal() const { return expanded(&LocalString::en_ko); }
std::string LocalString::jaReal() const { return expanded(&LocalString::ja); }

nlohmann::json LocalString::toJSON() const {
    nlohmann::json row = Data::toJSON();
    row["ko"] = ko_;
    row["en"] = en_;
    row["ja"] = ja_;
    row["chi"] = chi_;
    return row;
}

}  // namespace orvo
