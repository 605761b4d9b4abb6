/*
 * Compares the loaded tutorial rows with the step and retry lists of the game and with the known
 * text ids, and returns one line per mismatch. check() runs three passes that append to the shared
 * problems_ list. The passes use the Tutorial table definition without testing it again, so they
 * may only run behind the guard in check().
 */
#include "CheckContentTutorial.h"

#include "RowName.h"
#include "TutorialSteps.h"
#include "data/meta/Word.h"
#include "data/tutorial/Tutorial.h"

namespace farmtool {

namespace {

const char* const kLanguages[] = {"ko", "en", "ja"};

}  // namespace

// Both arguments are kept by reference, so the manager and the string sets must outlive this
// object.
CheckContentTutorial::CheckContentTutorial(orvo::DataManager& manager, const StringIds& strings)
    : manager_(manager), strings_(strings) {}

std::vector<std::string> CheckContentTutorial::check() {
    // Starts from an empty list so that a second call does not repeat the problems of the first.
    problems_.clear();
    if (!manager_.getDataDefByClass<orvo::Tutorial>()) return problems_;  // the rules name the missing table
    checkSteps();
    checkLines();
    checkRetries();
    return problems_;
}

// A row with ava 0 is dropped by the loader, so an id without an available row is simply absent here.
void CheckContentTutorial::checkSteps() {
    auto def = manager_.getDataDefByClass<orvo::Tutorial>();
    for (int id : tutorialStepIds()) {
        auto row = manager_.getData<orvo::Tutorial>(id);
        if (!row) {
            report(def->tableName() + ": step " + std::to_string(id) + " has no available row, so it never runs");
        } else if (row->words().empty()) {
            report(RowName::of(*def, *row) + ": no dialogue line (Word rows with ocID " + std::to_string(def->id()) +
                   " and omID " + std::to_string(id) + ")");
        }
    }
}

// The dialogue window shows an empty balloon for a line whose text is missing in the player's language.
void CheckContentTutorial::checkLines() {
    auto def = manager_.getDataDefByClass<orvo::Tutorial>();
    auto words = manager_.getDataDefByClass<orvo::Word>();
    // Without the Word table there is no definition to name a line with.
    if (!words) return;
    for (const auto& row : manager_.getAllDataAs<orvo::Tutorial>()) {
        for (const auto& line : row->words()) {
            std::string missingIn;
            for (const char* lang : kLanguages) {
                auto texts = strings_.find(lang);
                // String id 0 counts as missing in every language, and so does a language that has
                // no set at all. A line with text only in "ko" is reported as missing in "en, ja".
                if (line->stringID() == 0 || texts == strings_.end() || !texts->second.count(line->stringID()))
                    missingIn += std::string(missingIn.empty() ? "" : ", ") + lang;
            }
            if (!missingIn.empty()) {
                report(RowName::of(*def, *row) + ": its line " + RowName::of(*words, *line) + " has no text in " +
                       missingIn);
            }
        }
    }
}

void CheckContentTutorial::checkRetries() {
    auto def = manager_.getDataDefByClass<orvo::Tutorial>();
    for (const auto& retry : tutorialRetries()) {
        auto step = manager_.getData<orvo::Tutorial>(retry.step);
        if (!step) continue;  // named by the steps check
        // The trigger has to be the key of the target row in this same tutorial table, compared as
        // exact text.
        const std::string expected = orvo::Data::makeKey(def->id(), retry.target);
        if (step->triggerKey() != expected) {
            report(RowName::of(*def, *step) + ": goes back to row " + std::to_string(retry.target) +
                   " while its task is unfinished, so its trigger must be \"" + expected + "\", is \"" +
                   step->triggerKey() + "\"");
        }
    }
}

}  // namespace farmtool
