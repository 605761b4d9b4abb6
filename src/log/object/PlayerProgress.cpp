#include "log/object/PlayerProgress.h"

namespace orvo {
namespace {

class Newcomer final : public PlayerProgress {
public:
    std::int64_t lv() const override { return 1; }
    std::int64_t gatherQty(const std::string&) const override { return 0; }
    std::int64_t blockQty(const std::string&) const override { return 0; }
    std::int64_t saleQty(const std::string&) const override { return 0; }
    bool hasPresetLog(const std::string&) const override { return false; }
    std::int64_t friendCount() const override { return 0; }
    std::int64_t stationOrderTotal() const override { return 0; }
    std::int64_t garageOrderTotal() const override { return 0; }
    std::int64_t shopOrderTotal() const override { return 0; }
};

const PlayerProgress*& registered() {
    static const PlayerProgress* player = nullptr;
    return player;
}

}  // namespace

const PlayerProgress& PlayerProgress::current() {
    static const Newcomer newcomer;
    const PlayerProgress* player = registered();
    return player ? *player : newcomer;
}

void PlayerProgress::setCurrent(const PlayerProgress* player) { registered() = player; }

}  // namespace orvo
