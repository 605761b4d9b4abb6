#pragma once

#include "data/item/Item.h"

#include <memory>

namespace orvo {

// A player parameter counted like goods (experience, coins, diamonds, favour). Parameters take no
// silo space and have no worth: xp, coin and lv are always 0.
class Param : public Item {
public:
    static constexpr const char* DEF_KEY = "18";
    static constexpr const char* XP_KEY = "18_1";
    static constexpr const char* COIN_KEY = "18_2";
    static constexpr const char* DIA_KEY = "18_3";
    static constexpr int XP_ID = 1;
    static constexpr int COIN_ID = 2;
    static constexpr int DIA_ID = 3;
    static constexpr int CASH_ID = 4;
    static constexpr int SILO_ID = 12;
    static constexpr int FAVOR_ID = 13;

    static std::shared_ptr<Param> create(const nlohmann::json& row);

    // The well-known parameters of the loaded tables; nullptr while the row is missing.
    static std::shared_ptr<Param> xp();
    static std::shared_ptr<Param> coin();
    static std::shared_ptr<Param> dia();
    static std::shared_ptr<Param> cash();
    static std::shared_ptr<Param> silo();
    static std::shared_ptr<Param> favor();

    nlohmann::json toJSON() const override { return identityJSON(); }

private:
    static std::shared_ptr<Param> wellKnown(int id);
};

}  // namespace orvo
