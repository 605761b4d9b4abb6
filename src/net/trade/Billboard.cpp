/*
 * Reads, posts and removes adverts through the network manager of a shared trade context. Each
 * request starts only while the context is open, and its outcome comes later through the success
 * or the problem handler. Lambdas that use the billboard itself are wrapped by lifetime_, while
 * the others capture just their handlers and plain values. posting_ is the one piece of state:
 * post() sets it and either answer clears it.
 */
#include "net/trade/Billboard.h"

#include <utility>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "log/Me.h"
#include "net/FirebaseManager.h"
#include "net/NetManager.h"

namespace orvo {
using nlohmann::json;

void Billboard::readAdverts(Adverts onCards, TradeProblemHandler onProblem) {
    if (!context_.isOpen()) {
        TradeContext::report(onProblem, TradeProblem::closed());
        return;
    }
    Me& me = context_.me();
    auto read = lifetime_.guard([this, onCards](const json&) {
        AdverLogList cards;
        // The raw answer is not used: the cards come from the list of Me, which was passed to the
        // request to be refilled. An advert's key is its owner's id, so comparing it with myId()
        // leaves out the player's own.
        for (const auto& advert : context_.me().adverLogs()) {
            if (advert->key() != context_.myId()) cards.push_back(advert);
        }
        if (onCards) onCards(cards);
    });
    auto failed = [onProblem](const json& error) {
        TradeContext::report(onProblem, TradeProblem::connection(FirebaseManager::errorText(error)));
    };
    context_.net().getAdverLogs(std::move(read), std::move(failed), me);
}

void Billboard::readMyAdvert(Advert onAdvert, TradeProblemHandler onProblem) {
    if (!context_.isOpen()) {
        TradeContext::report(onProblem, TradeProblem::closed());
        return;
    }
    // The id is copied when the request starts, so the advert is built under the player who asked.
    // A record that is no object, such as null for nothing stored, gives a null advert.
    auto read = [id = context_.myId(), onAdvert](const json& record) {
        if (onAdvert) onAdvert(record.is_object() ? AdverLog::fromRecord(id, record) : nullptr);
    };
    auto failed = [onProblem](const json& error) {
        TradeContext::report(onProblem, TradeProblem::connection(FirebaseManager::errorText(error)));
    };
    context_.net().getMyAdverLog(std::move(read), std::move(failed));
}

bool Billboard::post(const std::string& name, const std::string& intro, Advert onPosted,
                     TradeProblemHandler onProblem) {
    if (!context_.isOpen()) {
        TradeContext::report(onProblem, TradeProblem::closed());
        return false;
    }
    if (posting_) {
        TradeContext::report(onProblem, TradeProblem::busy("the advert's post is on its way"));
        return false;
    }
    Me& me = context_.me();
    const std::int64_t endTime = SuperManager::ticker().currentTime() + AdverLog::DURATION;
    // Set before the request goes out, so that a second post is refused as busy and an answer
    // arriving during the call can still clear it. The refusals above leave it untouched.
    posting_ = true;
    auto failed = lifetime_.guard([this, onProblem](const json& error) {
        posting_ = false;
        TradeContext::report(onProblem, TradeContext::problemOf(error));
    });
    if (const AdverLogPtr posted = me.adverLog()) {
        posted->setEndTime(endTime);
        posted->setName(name);
        posted->setIntro(intro);
        auto updated = lifetime_.guard([this, posted, onPosted](const json&) {
            // Cleared before the handler runs, so the handler may post again at once.
            posting_ = false;
            if (onPosted) onPosted(posted);
        });
        context_.net().updateAdverLog(std::move(updated), std::move(failed), *posted, me);
        return true;
    }
    const AdverLogPtr advert = AdverLog::create(context_.myId(), endTime, me.makeSellingObjs(), name, intro);
    auto created = lifetime_.guard([this, advert, onPosted](const json&) {
        posting_ = false;
        // Me learns of the advert only on success; after a failed create the next post() therefore
        // takes the create path again.
        context_.me().setAdverLog(advert);
        if (onPosted) onPosted(advert);
    });
    context_.net().createAdverLog(std::move(created), std::move(failed), *advert, me);
    return true;
}

void Billboard::deleteAdvert(const AdverLogPtr& advert, Done onDeleted, TradeProblemHandler onProblem) {
    if (!context_.isOpen()) {
        TradeContext::report(onProblem, TradeProblem::closed());
        return;
    }
    // Adverts are keyed by player id, so this comparison decides ownership before a request is
    // made.
    if (!advert || advert->key() != context_.myId()) {
        TradeContext::report(onProblem, TradeProblem::refused("only the player's own advert is removed"));
        return;
    }
    auto deleted = [onDeleted](const json&) {
        if (onDeleted) onDeleted();
    };
    auto failed = [onProblem](const json& error) { TradeContext::report(onProblem, TradeContext::problemOf(error)); };
    context_.net().deleteAdverLog(std::move(deleted), std::move(failed), advert->key());
}

}  // namespace orvo
