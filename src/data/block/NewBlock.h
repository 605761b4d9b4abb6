#pragma once

#include <string>

namespace orvo {

// A picture name with a size, for views made from a villager's asset.
class NewBlock {
public:
    NewBlock(std::string assetName, int size) : assetName_(std::move(assetName)), size_(size) {}

    const std::string& assetName() const { return assetName_; }
    void setAssetName(std::string assetName) { assetName_ = std::move(assetName); }
    int size() const { return size_; }
    void setSize(int size) { size_ = size; }

private:
    std::string assetName_;
    int size_ = 0;
};

}  // namespace orvo
