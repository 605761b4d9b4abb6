#pragma once

#include "data/Data.h"

#include <memory>
#include <string>

namespace orvo {

class ALocalString;
class Icon;
class Npc;

// One line of dialogue spoken by villager npcID (0: nobody), owned by a tutorial row, a quest or a
// villager (ocID/omID). The dialogue window shows the owner's lines sorted by seq.
class Word : public Data {
public:
    static std::shared_ptr<Word> create(const nlohmann::json& row);

    int stringID() const { return stringID_; }
    void setStringID(int stringID) { stringID_ = stringID; }
    int ocID() const { return ocID_; }
    void setOcID(int ocID) { ocID_ = ocID; }
    int omID() const { return omID_; }
    void setOmID(int omID) { omID_ = omID; }
    int npcID() const { return npcID_; }
    void setNpcID(int npcID) { npcID_ = npcID; }
    // The speaker's pose: the armature assetName + "_" + assetID.
    int assetID() const { return assetID_; }
    void setAssetID(int assetID) { assetID_ = assetID; }
    int seq() const { return seq_; }
    void setSeq(int seq) { seq_ = seq; }

    std::string belongToKey() const { return makeKey(ocID_, omID_); }
    DataPtr belongTo() const;
    std::string assetName() const { return "npc_" + std::to_string(npcID_); }
    std::shared_ptr<Npc> npc() const;
    std::shared_ptr<Icon> icon() const;
    std::shared_ptr<ALocalString> localString() const;
    // The line's text with its references expanded; "" when the text is missing.
    std::string content() const;
    // The first 12 characters of the name.
    std::string showingName() const override;

    nlohmann::json toJSON() const override;

private:
    int stringID_ = 0;
    int ocID_ = 0;
    int omID_ = 0;
    int npcID_ = 0;
    int assetID_ = 0;
    int seq_ = 0;
};

using WordPtr = std::shared_ptr<Word>;

}  // namespace orvo
