#pragma once

#include <cstdint>
#include <memory>

#include "log/Friend.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

// A cell that carries a friendship record for the screen that lists it; it draws nothing itself.
class FriendSymbol : public GridSymbol {
public:
    FriendSymbol(std::int32_t pw, std::int32_t ph, FriendPtr friendRecord);

    static std::shared_ptr<FriendSymbol> make(std::int32_t pw, std::int32_t ph, FriendPtr friendRecord);

    // The cell's referer ("friend" is a word of the language, hence the longer name); null for none.
    FriendPtr friendRecord() const;
};

}  // namespace orvo
