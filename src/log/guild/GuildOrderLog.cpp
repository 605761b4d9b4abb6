/*
 * Holds one player's delivered quantity beside the order's total and formats the two as a
 * percentage.
 */
#include "log/guild/GuildOrderLog.h"

#include <charconv>

namespace orvo {

namespace {
constexpr std::size_t kShareDigits = 4;
}  // namespace

GuildOrderLog::GuildOrderLog(std::string playerID, int qty, int totalQty)
    : Log(std::move(playerID)), qty_(qty), totalQty_(totalQty) {}

std::string GuildOrderLog::shareText() const {
    if (totalQty_ == 0) return "0%";
    const double percent = double(qty_) / double(totalQty_) * 100;
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, percent);
    std::string text(digits, written.ptr);
    // Digits are cut, not rounded: 2 of 3 gives 66.66..., shown as "66.6%". Shorter numbers such
    // as "50" stay whole.
    if (text.size() > kShareDigits) text.resize(kShareDigits);
    return text + "%";
}

}  // namespace orvo
