#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/amf/AmfLimits.h"
#include "platform/amf/AmfReferenceTable.h"
#include "platform/amf/AmfValue.h"

namespace platform {

class AmfBudget;
class ByteReader;
struct AmfObject;

// Reads AMF0 values with their reference table, and AMF3 values behind the switch marker, each in
// a fresh AMF3 context. Bounded like Amf3Reader; movie clips, record sets and XML throw AmfError.
class Amf0Reader {
public:
    Amf0Reader(ByteReader& in, AmfBudget& budget, AmfLimits limits = {});

    AmfValue read();
    // A text with a 16-bit length, as names and envelope fields are written.
    std::string readShortText();

private:
    AmfValue readValue(int depthLeft);
    // Members up to the empty name and the end marker.
    void readMembers(std::vector<std::pair<std::string, AmfValue>>& members, int depthLeft);
    // Enters the array or object for references, then reads its members into the given list.
    AmfValue readMembersOf(AmfValue value, std::vector<std::pair<std::string, AmfValue>>& members, int depthLeft);
    AmfValue readObject(std::string className, int depthLeft);
    AmfValue readEcmaArray(int depthLeft);
    AmfValue readStrictArray(int depthLeft);

    ByteReader& in_;
    AmfBudget& budget_;
    AmfLimits limits_;
    AmfReferenceTable objects_;
};

}  // namespace platform
