/*
 * Builds text records and expands the references in a text from the other texts of the table.
 */
#include "data/meta/ALocalString.h"

#include "data/DataManager.h"
#include "data/meta/StringReference.h"

namespace orvo {

std::shared_ptr<ALocalString> ALocalString::create(const nlohmann::json& row) {
    auto text = std::make_shared<ALocalString>();
    text->readBaseRow(row);
    // Only rows with "ava" 1 are ever loaded.
    text->setAva(1);
    return text;
}

const std::string& ALocalString::getRealName() {
    std::string expanded = StringReference::expand(name(), [](int id) -> std::optional<std::string> {
        auto other = DataManager::current().getData<ALocalString>(id);
        // An id without a text gives no replacement; a found text is handed over unexpanded, so
        // self-references cannot recurse here.
        if (!other) return std::nullopt;
        return other->name();
    });
    if (expanded != name()) setName(std::move(expanded));
    return name();
}

}  // namespace orvo
