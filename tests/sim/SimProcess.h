#pragma once

// The built junction-sim started as a process of its own, for the tests that
// signal it, close its descriptors or read its pipes.

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace junction::sim::test {

// The program started directly, with the stopping signals at their defaults
// (a shell's background job would ignore SIGINT). Standard output and error
// go to the given descriptors, or are closed where -1.
// With a wrapper, the wrapper is started with its arguments, then the
// program's ("timeout", "-s", "INT", "1").
class TProcess {
public:
    TProcess(const std::vector<std::string>& args, int out, int err, const std::vector<std::string>& wrapper = {})
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        for (const auto& [fd, target] : {std::pair{1, out}, std::pair{2, err}}) {
            if (target < 0)
                posix_spawn_file_actions_addclose(&actions, fd);
            else
                posix_spawn_file_actions_adddup2(&actions, target, fd);
        }
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
            sigaddset(&defaults, signal);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

        std::vector<std::string> argv = wrapper;
        argv.push_back(JUNCTION_SIM_PATH);
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> pointers;
        for (std::string& arg : argv)
            pointers.push_back(arg.data());
        pointers.push_back(nullptr);
        if (posix_spawnp(&Pid, argv[0].c_str(), &actions, &attributes, pointers.data(), environ) != 0)
            Pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    ~TProcess()
    {
        if (Pid > 0 && !Status) {
            kill(Pid, SIGKILL);
            waitpid(Pid, nullptr, 0);
        }
    }

    pid_t Pid = -1;

    // The wait status when it has ended; nothing while it runs.
    std::optional<int> Poll()
    {
        int status = 0;
        if (!Status && waitpid(Pid, &status, WNOHANG) == Pid)
            Status = status;
        return Status;
    }

    // The wait status once it has ended, within limit; nothing before.
    std::optional<int> Wait(std::chrono::seconds limit = std::chrono::seconds(120))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!Status && std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(Pid, &status, WNOHANG) == Pid)
                Status = status;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return Status;
    }

private:
    std::optional<int> Status;
};

// Opens path for the process's output.
int OpenForOutput(const std::filesystem::path& path);

}  // namespace junction::sim::test
