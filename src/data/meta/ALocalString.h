#pragma once

#include "data/Data.h"

#include <memory>
#include <string>

namespace orvo {

// One text of the string table of the player's language; the text is the row's name. Records with
// a stringID show their text through getData of this class and getRealName.
class ALocalString : public Data {
public:
    static std::shared_ptr<ALocalString> create(const nlohmann::json& row);

    // The text with its "%N%" references expanded from this table; the expansion is stored, so
    // references brought in by it are expanded by the next call.
    const std::string& getRealName();
};

}  // namespace orvo
