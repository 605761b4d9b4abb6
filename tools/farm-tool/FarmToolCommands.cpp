/*
 * Holds the table that ties each command name and its help text to the function that runs it.
 */
#include "CheckContent.h"
#include "FarmToolCommand.h"
#include "SaveCommands.h"

namespace farmtool {

const std::vector<FarmToolCommand>& farmToolCommands() {
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid.
    static const std::vector<FarmToolCommand> commands = {
        {"new-save", "new-save [--tables DIR]   print the saved game of a new player's starting farm", runNewSave},
        {"check-save", "check-save FILE [--tables DIR]   restore a saved game, write it back, report unread members and objects "
                       "standing on one cell",
         runCheckSave},
        {"check-content",
         "check-content DIR [--assets DIR] [--all-art]   load a content folder with the game's loader and report every "
         "problem",
         runCheckContent},
    };
    return commands;
}

}  // namespace farmtool
