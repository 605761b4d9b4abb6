#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "log/Log.h"

namespace orvo {

// One member's contribution to a guild order, keyed by the member's player id. It has no saved
// form of its own: the order writes it as player id -> quantity.
class GuildOrderLog : public Log {
public:
    // totalQty: the order's quantity when the contribution was made.
    GuildOrderLog(std::string playerID, int qty, int totalQty);

    const std::string& playerID() const { return key(); }
    int qty() const { return qty_; }
    void setQty(int qty) { qty_ = qty; }
    int totalQty() const { return totalQty_; }

    // The contribution as a share of the order: qty / totalQty x 100 in its shortest decimal form,
    // cut to four characters, then "%" (1 of 3 reads "33.3%", 11 of 10 "110.%"). An order of no
    // quantity has no share to show: "0%".
    std::string shareText() const;

private:
    int qty_;
    int totalQty_;
};

using GuildOrderLogPtr = std::shared_ptr<GuildOrderLog>;

}  // namespace orvo
