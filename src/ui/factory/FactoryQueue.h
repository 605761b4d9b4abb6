#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/IDataQty.h"
#include "log/object/FactoryLog.h"

namespace orvo {

class Block;
class Me;
class Recipe;

// What the player does with a factory's production queue: queueing a recipe, finishing the running
// job at once with speed-up coupons, buying a queue slot, and collecting a finished job (the map's
// tap on the factory). Each step runs its checks in a fixed order and changes nothing when one
// fails. A step that changes the record adds it to the factory logger again together with the
// payment or the reward, so that the local store's image never holds one without the other.
class FactoryQueue {
public:
    // How a step ended: done, or the check that refused it.
    enum class Outcome {
        Done,
        QueueFull,
        InputsLacking,
        CropWouldRunOut,
        NotRunning,
        CouponsShort,
        SiloFull,
        SlotsAtMaximum,
        DiamondsShort,
        NothingFinished,
    };

    // What a step did: its outcome, the gains it gave (to pop out of the factory) and, for a
    // queued recipe, the new job.
    struct Result {
        // A refusal is a result without gains.
        Result(Outcome refusal = Outcome::Done) : outcome(refusal) {}

        Outcome outcome;
        DataQtyList gains;
        RecipeLogPtr job;
        bool done() const { return outcome == Outcome::Done; }
    };

    static constexpr const char* QUEUE_FULL_TEXT = "더 많은 생산을 위해서는 슬롯을 늘려주세요";
    static constexpr const char* INPUTS_LACKING_TEXT = "만들 수 있는 재료가 없습니다.";
    static constexpr const char* CROP_WOULD_RUN_OUT_TEXT =
        "재료중에 사용하면 더 이상 생산할 수 없는 곡식이 있습니다. 곡식을 심어 늘린 후 만들어주세요.";
    static constexpr const char* COUPONS_SHORT_TEXT = "아이템이 부족합니다.";
    static constexpr const char* SILO_FULL_TEXT = "창고 공간이 부족합니다.";
    static constexpr const char* SLOTS_AT_MAXIMUM_TEXT = "더이상 추가할 수 없습니다.";
    static constexpr const char* DIAMONDS_SHORT_TEXT = "다이아가 부족합니다.";

    // The record and the player must outlive the queue object (it lives for one step).
    FactoryQueue(FactoryLogPtr factoryLog, Me& me);

    // The record of a factory that has none yet: the default number of slots, keyed by the
    // factory's map record and added to the factory logger.
    static FactoryLogPtr makeLog(Me& me, const std::string& mapRecordKey, const Block& factory);

    // Coupons to finish a job with leftTime seconds to go: a started minute is charged only from
    // its tenth second on (70 s: 2, 69 s: 1, 10 s: 1, 9 s: 0).
    static std::int64_t skipPrice(std::int64_t leftTime);
    // Diamonds for the slot after slotNum: 1 for the second, then 10 for each slot already held
    // beyond the first (10 for the third, 20 for the fourth).
    static std::int64_t slotPrice(std::int64_t slotNum);
    // The text that tells the player why a step was refused; empty for Done and NotRunning.
    static const char* refusalText(Outcome outcome);

    // Queues the recipe behind the last unfinished job and takes its inputs; the player is
    // reminded (reminder 2) when the job will be done. A recipe without a duration makes no job:
    // its product (without its experience) goes straight to the player. No silo test: the silo
    // is tested when a job is collected.
    Result queue(Recipe& recipe);
    // Finishes the running job at once for price coupons and pays its gains. shownJob is the job
    // the player saw running when the price was set: when it has finished or gone since, nothing
    // happens, so that a price shown for one job never buys another.
    Result skip(const RecipeLogPtr& shownJob, std::int64_t price);
    // One more slot for diamonds, up to the game's maximum.
    Result buySlot();
    // Pays the first finished job and takes it off the queue, with a roll of the factories' lucky
    // gains on top. The silo test passes while one place is free, so one collection may fill the
    // silo beyond its capacity. The gains come back ordered by key (descending), the lucky ones
    // after them.
    Result collect();

    bool hasFinishedJob() const { return !factoryLog_->completeRecipeLogs().empty(); }

private:
    void journal();

    FactoryLogPtr factoryLog_;
    Me& me_;
};

}  // namespace orvo
