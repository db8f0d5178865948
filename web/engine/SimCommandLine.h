#pragma once

#include <string>
#include <vector>

namespace junction::web {

class TPageRun;

// The arguments of junction-sim (without the program's name) that replay the
// page's run up to the tick shown: --ticks, --seed where it is not 0, the
// decimal separator where it is not ".", the five start texts where they are
// not the form's, and a --set TICK:BOX=TEXT for every change a settings read
// saw up to that tick. A start text that junction-sim would refuse as an
// option goes in as a --set of the first settings read instead.
std::vector<std::string> SimCommandArguments(const TPageRun& run);

// program followed by the arguments, each quoted for a POSIX shell where it
// needs it, separated by spaces.
std::string ShellCommand(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace junction::web
