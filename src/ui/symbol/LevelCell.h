#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/display/Button.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

// One backup in the developer tool's level selector: a white square labelled with the backup's level
// key ("lv10"), carrying the saved game stored there. Its button sends the bubbling "triggered".
class LevelCell : public GridSymbol {
public:
    static constexpr int SIZE = 100;

    LevelCell(std::string lv, nlohmann::json savedGame);

    const std::string& lv() const { return lv_; }
    const nlohmann::json& savedGame() const { return savedGame_; }
    platform::Button& button() const { return *button_; }

private:
    std::string lv_;
    nlohmann::json savedGame_;
    std::shared_ptr<platform::Button> button_;
};

}  // namespace orvo
