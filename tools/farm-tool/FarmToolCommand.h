#pragma once

#include <string>
#include <vector>

namespace farmtool {

// One command of farm-tool. A command returns the process's exit code: 0 done, 1 the input was
// bad or a check found problems, 2 the command line was wrong.
struct FarmToolCommand {
    const char* name;
    const char* usage;
    int (*run)(const std::vector<std::string>& args);
};

// Every command, in the order the help lists them. A new command is one more line in
// FarmToolCommands.cpp.
const std::vector<FarmToolCommand>& farmToolCommands();

}  // namespace farmtool
