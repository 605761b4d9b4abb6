#include "data/DataClassRegistry.h"

namespace orvo {

// Kept apart from the registry itself so that code working with a table of its own (tools, tests)
// does not pull in every record class of the game.
const DataClassRegistry& DataClassRegistry::standard() {
    static const DataClassRegistry registry = [] {
        DataClassRegistry made;
        registerCoreRecordClasses(made);
        registerGameRecordClasses(made);
        return made;
    }();
    return registry;
}

}  // namespace orvo
