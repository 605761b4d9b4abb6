#pragma once

#include <string>
#include <vector>

namespace platform {

// The class description of an AMF3 object: its class name ("" for an anonymous object), the names
// of its sealed members in order, and whether further members may follow by name.
struct AmfTraits {
    std::string className;
    std::vector<std::string> sealedNames;
    bool dynamic = true;

    bool operator==(const AmfTraits&) const = default;
};

}  // namespace platform
