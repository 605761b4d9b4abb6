#pragma once

#include <string>
#include <vector>

namespace orvo {

// Proposes random two-word names ("사과의 호랑이") for the guild creation form.
class RandomName {
public:
    // Draws come from RandomGenerator, so a test that installs its own source gets repeatable names.
    static std::string makeRandomName();

    // The word lists are filled on the first call; before it both answer nullptr.
    static const std::vector<std::string>* names();
    static const std::vector<std::string>* familyNames();
    static const std::vector<std::string>& particles();

private:
    static void fillWordLists();
    static const std::string& pick(const std::vector<std::string>& words, double draw);
};

}  // namespace orvo
