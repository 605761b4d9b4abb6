/*
 * Builds keys whose byte order follows their creation: next draws fresh random digits when the
 * clock has moved on and otherwise counts the previous digits up. The alphabet is in ascending
 * byte order, so comparing text compares the digits.
 */
#include "PushKeyGenerator.h"

namespace farmserver {

namespace {

constexpr char alphabet[] = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
constexpr int timeLength = 8;

}  // namespace

PushKeyGenerator::PushKeyGenerator() : random_(std::random_device{}()) {}

void PushKeyGenerator::incrementRandom() {
    for (int i = randomLength - 1; i >= 0; --i) {
        if (lastRandom_[i] < 63) {
            ++lastRandom_[i];
            return;
        }
        // A digit at 63 wraps to 0 and carries left: an ending of 5, 63 becomes 6, 0.
        lastRandom_[i] = 0;
    }
}

std::string PushKeyGenerator::next(std::int64_t nowMs) {
    // A clock that steps back must not make a key sort before one made earlier.
    if (nowMs <= lastMs_) {
        nowMs = lastMs_;
        incrementRandom();
    } else {
        std::uniform_int_distribution<int> digit(0, 63);
        for (auto& value : lastRandom_) {
            value = digit(random_);
        }
        lastMs_ = nowMs;
    }
    std::string key(timeLength + randomLength, '-');
    std::int64_t time = nowMs;
    // Fills from the right: a time of 100 leaves 36, then 1, and gives "------0Z".
    for (int i = timeLength - 1; i >= 0; --i) {
        key[i] = alphabet[time % 64];
        time /= 64;
    }
    for (int i = 0; i < randomLength; ++i) {
        key[timeLength + i] = alphabet[lastRandom_[i]];
    }
    return key;
}

}  // namespace farmserver
