#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/amf/AmfLimits.h"
#include "platform/amf/AmfReferenceTable.h"
#include "platform/amf/AmfTraits.h"
#include "platform/amf/AmfValue.h"

namespace platform {

class AmfBudget;
class ByteReader;

// Reads AMF3 values, resolving references to texts, arrays and objects, and traits met before in
// the same context. Everything is bounded: lengths by the bytes left, nesting by the depth limit,
// references by what was read, and the spelled-out result by the budget. Malformed input, XML,
// vectors, dictionaries and externalizable objects throw AmfError.
class Amf3Reader {
public:
    Amf3Reader(ByteReader& in, AmfBudget& budget, AmfLimits limits = {});

    AmfValue read();
    // One value in a fresh context that must use every byte.
    static AmfValue decode(std::string_view bytes, AmfLimits limits = {});

private:
    AmfValue readValue(int depthLeft);
    std::uint32_t readU29();
    std::string readText();
    // The count of elements announced by the input, refused when the bytes left cannot hold them.
    std::size_t checkedCount(std::uint32_t count, const char* what) const;
    AmfValue readDate();
    AmfValue readByteArray();
    AmfValue readArray(int depthLeft);
    AmfValue readObject(int depthLeft);
    AmfTraits readTraits(std::uint32_t header);

    ByteReader& in_;
    AmfBudget& budget_;
    AmfLimits limits_;
    std::vector<std::string> texts_;
    AmfReferenceTable objects_;
    std::vector<AmfTraits> traits_;
};

}  // namespace platform
