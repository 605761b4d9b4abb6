#pragma once

#include "data/Data.h"
#include "data/IHasIcon.h"

#include <memory>
#include <string>

namespace orvo {

// An icon record. Its picture is found in the icon atlas under the prefix id + "_", whatever the
// row's assetName says.
class Icon : public Data, public IHasIcon, public std::enable_shared_from_this<Icon> {
public:
    static std::shared_ptr<Icon> create(const nlohmann::json& row);

    std::string assetName() const { return std::to_string(id()) + "_"; }
    std::shared_ptr<Icon> icon() const override;
    nlohmann::json toJSON() const override;

    // The registry's icon of that id, or nullptr.
    static std::shared_ptr<Icon> find(int id);
};

}  // namespace orvo
