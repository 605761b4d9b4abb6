#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/DataManager.h"

namespace farmtool {

// The tutorial rows the game's steps need: a row, available, for every step id; the lines that every row
// shows, each with a text in every language; and the retry steps, each following the row it sends the
// player back to. (Which triggers can fire is checked with the other rules.)
class CheckContentTutorial {
public:
    // The string ids that have a text, per language ("ko", "en", "ja").
    using StringIds = std::map<std::string, std::set<int>>;

    CheckContentTutorial(orvo::DataManager& manager, const StringIds& strings);

    std::vector<std::string> check();

private:
    void checkSteps();
    void checkLines();
    void checkRetries();
    void report(std::string line) { problems_.push_back(std::move(line)); }

    orvo::DataManager& manager_;
    const StringIds& strings_;
    std::vector<std::string> problems_;
};

}  // namespace farmtool
