/*
 * Picks the command named by the first argument from the farmToolCommands table and returns its
 * result as the exit code. Requested help goes to standard output, usage after a mistake to
 * standard error.
 */
#include <iostream>
#include <string>
#include <vector>

#include "FarmToolCommand.h"

namespace {

void printUsage(std::ostream& out) {
    out << "usage: farm-tool COMMAND [ARGS]\n";
    for (const auto& command : farmtool::farmToolCommands()) out << "  " << command.usage << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        printUsage(std::cerr);
        return 2;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h") {
        printUsage(std::cout);
        return 0;
    }
    // With no further arguments both pointers are equal and the list is empty.
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (const auto& command : farmtool::farmToolCommands()) {
        if (name == command.name) return command.run(args);
    }
    std::cerr << "farm-tool: unknown command \"" << name << "\"\n";
    printUsage(std::cerr);
    return 2;
}
