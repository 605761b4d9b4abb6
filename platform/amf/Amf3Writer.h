#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/amf/AmfLimits.h"
#include "platform/amf/AmfValue.h"

namespace platform {

class ByteWriter;
struct AmfArray;
struct AmfObject;
struct AmfTraits;

// Writes AMF3 values with the format's three reference tables: a text met before, an array or
// object met before (the same shared one), and traits met before go out as references. One writer
// is one context: its tables grow over every value it writes.
class Amf3Writer {
public:
    explicit Amf3Writer(ByteWriter& out, AmfLimits limits = {});

    // Throws AmfError for a value nested past the depth limit or a length the format cannot hold.
    void write(const AmfValue& value);
    // One value in a fresh context.
    static std::string encode(const AmfValue& value, AmfLimits limits = {});

private:
    void writeValue(const AmfValue& value, int depthLeft);
    void writeU29(std::uint32_t value);
    void writeInteger(std::int32_t value);
    void writeText(const std::string& text);
    // A length or index with the format's low flag bits.
    void writeFlagged(std::size_t value, int flagBits, std::uint32_t flags);
    // Writes a reference and returns true when the same array or object was written before;
    // otherwise gives it the next index and keeps it alive, so no later value can take its address.
    bool writeReferenceOrEnter(std::shared_ptr<const void> identity);
    void enterUnshared();
    void writeArray(const AmfArray& array, int depthLeft);
    void writeObject(const AmfObject& object, int depthLeft);
    void writeTraits(const AmfTraits& traits);

    ByteWriter& out_;
    AmfLimits limits_;
    std::unordered_map<std::string, std::uint32_t> texts_;
    std::unordered_map<const void*, std::uint32_t> objects_;
    std::vector<std::shared_ptr<const void>> written_;
    std::uint32_t objectCount_ = 0;
    std::unordered_map<std::string, std::uint32_t> traits_;
};

}  // namespace platform
