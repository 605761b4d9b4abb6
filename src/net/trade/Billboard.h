#pragma once

#include <functional>
#include <string>

#include "helper/LifetimeToken.h"
#include "log/AdverLog.h"
#include "net/trade/TradeContext.h"

namespace orvo {

// The billboard of adverts: the whole folder for the cards, the player's own advert for its panel,
// and the advert form's post. Names and introductions of adverts are plain text (PlayerText).
class Billboard {
public:
    using Adverts = std::function<void(const AdverLogList& cards)>;
    // The advert, or null when there is none.
    using Advert = std::function<void(const AdverLogPtr& advert)>;
    using Done = std::function<void()>;

    explicit Billboard(TradeContext& context) : context_(context) {}

    // Refills adverts of Me from the folder and hands over the cards: every advert but the player's
    // own, ended ones included, in the order read. A failed read reports Connection.
    void readAdverts(Adverts onCards, TradeProblemHandler onProblem);
    // The player's own advert as stored, or null.
    void readMyAdvert(Advert onAdvert, TradeProblemHandler onProblem);
    // Posts the advert form: ends in two hours, with the listings of sellingLogs of Me (as they are
    // when the request is built: none while the form's read of them is on its way). An advert posted
    // during this run is updated (PATCH); otherwise the record is written anew (PUT) and becomes
    // adverLog of Me. false when refused at once (closed, a post on its way).
    bool post(const std::string& name, const std::string& intro, Advert onPosted, TradeProblemHandler onProblem);
    // Removes the advert (after the rewarded video), so that a new one can be posted.
    void deleteAdvert(const AdverLogPtr& advert, Done onDeleted, TradeProblemHandler onProblem);

    bool isPosting() const { return posting_; }

private:
    TradeContext& context_;
    bool posting_ = false;
    LifetimeToken lifetime_;
};

}  // namespace orvo
