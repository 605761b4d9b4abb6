#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/IHasBlock.h"
#include "log/TimeLog.h"

namespace orvo {

class Pet;

// The pet living in one pet house; its start and duration time the pet's feeding and outings.
class PetLog : public TimeLog, public IHasBlock {
public:
    explicit PetLog(std::string key = {}, std::int64_t startTime = 0, std::int64_t duration = 0,
                    std::string petKey = {}, std::string name = {});

    static std::shared_ptr<PetLog> create(const std::string& key, const nlohmann::json& value);

    const std::string& key() const override { return Log::key(); }
    const std::string& petKey() const { return petKey_; }
    void setPetKey(std::string petKey) { petKey_ = std::move(petKey); }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // The pet definition; nullptr without a pet.
    std::shared_ptr<Pet> pet() const;
    std::shared_ptr<Block> block() const override;
    const std::string& blockKey() const { return petKey_; }

    nlohmann::json toJSON() const override;
    nlohmann::json property(const std::string& name) const override;

private:
    std::string petKey_;
    std::string name_;
};

}  // namespace orvo
