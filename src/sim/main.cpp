#include "sim/runner/StandardDescriptors.h"
#include "sim/SimMain.h"
#include "Version.h"

#include <cstdio>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    // Before anything is opened, so that no file becomes stdout or stderr.
    junction::sim::OpenStandardDescriptors();
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return junction::sim::RunMain(args, junction::ProjectVersion, stdout, stderr);
}
