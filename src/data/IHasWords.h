#pragma once

#include <memory>
#include <vector>

namespace orvo {

class Word;
using WordList = std::vector<std::shared_ptr<Word>>;

// An owner of dialogue lines: a tutorial row, a quest or a villager.
class IHasWords {
public:
    virtual ~IHasWords() = default;
    virtual WordList& words() = 0;
};

}  // namespace orvo
