#pragma once

#include <functional>
#include <string>

namespace orvo {

// Why a trade call did not (yet) do what was asked, and what the screen shows for it.
struct TradeProblem {
    enum class Kind {
        // The player has no usable database id yet: trade stays closed.
        Closed,
        // The call was refused before any request: nothing chosen, goods no stall can sell, a
        // quantity or price out of range, a bad key, costs that do not pay the price.
        Refused,
        // The same kind of request is still on its way (a second tap); nothing was done.
        Busy,
        // A read or write failed and changed nothing; the screen offers a retry.
        Connection,
        // A write's outcome is unknown (time-out, lost answer): what was given stays set aside and
        // the next opening of that stall (or the next start) settles it.
        Unsettled,
        // The listing is sold or gone: the cell turns sold, nothing was charged.
        SoldOut,
        // The stored listing changed under the request: the stall is read anew, nothing credited.
        Changed,
    };

    static constexpr const char* CLOSED_TEXT = "서버에 연결된 뒤에 거래할 수 있습니다.";
    static constexpr const char* CONNECTION_TEXT = "서버 연결이 원활하지 않습니다.";
    static constexpr const char* SOLD_OUT_TEXT = "구매하지 못했습니다.이미 판매되었습니다";

    Kind kind = Kind::Connection;
    // What to show the player ("" where the screen shows nothing, as for a refusal).
    std::string text;
    // Why, for the log.
    std::string reason;

    static TradeProblem closed() { return {Kind::Closed, CLOSED_TEXT, "the player has no database id yet"}; }
    static TradeProblem refused(std::string reason) { return {Kind::Refused, "", std::move(reason)}; }
    static TradeProblem busy(std::string reason) { return {Kind::Busy, "", std::move(reason)}; }
    static TradeProblem connection(std::string reason) { return {Kind::Connection, CONNECTION_TEXT, std::move(reason)}; }
    static TradeProblem unsettled(std::string reason) { return {Kind::Unsettled, CONNECTION_TEXT, std::move(reason)}; }
    static TradeProblem soldOut() { return {Kind::SoldOut, SOLD_OUT_TEXT, "the listing is sold or gone"}; }
    static TradeProblem changed() { return {Kind::Changed, "", "the listing changed since it was read"}; }
};

using TradeProblemHandler = std::function<void(const TradeProblem&)>;

}  // namespace orvo
