#pragma once
// Runs the real ringside binary of this build as a child process: its output goes to files,
// extra environment variables can be set and others removed, and it can be killed after a delay.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace testsupport {

struct GameRun {
    int exitCode = -1;  // the exit status, or -1 when a signal ended it
    int signal = 0;     // the signal that ended it, 0 when it exited
    std::string out;    // what it wrote to stdout
    std::string err;    // what it wrote to stderr
};

// The game built beside the tests; RINGSIDE_TEST_GAME names another (a long measurement runs
// on a copy while the build goes on).
inline std::string gameBinary() {
    if (const char* game = std::getenv("RINGSIDE_TEST_GAME"); game && *game) return game;
    return std::string(RINGSIDE_TEST_BINARY_DIR) + "/ringside";
}

inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs gameBinary() with args. setEnv entries are "NAME=value"; unsetEnv names are dropped from
// the inherited environment. With killAfter > 0 the child gets SIGKILL after that long (if it is
// still running); a run never lasts longer than timeout (SIGKILL then as well).
inline GameRun runGame(const std::vector<std::string>& args, const std::string& scratch,
                       const std::vector<std::string>& setEnv = {},
                       const std::vector<std::string>& unsetEnv = {},
                       std::chrono::milliseconds killAfter = std::chrono::milliseconds(0),
                       std::chrono::milliseconds timeout = std::chrono::seconds(120)) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool drop = false;
        for (const auto& u : unsetEnv) drop = drop || u == name;
        for (const auto& s : setEnv) drop = drop || s.substr(0, s.find('=')) == name;
        if (!drop) env.push_back(entry);
    }
    env.insert(env.end(), setEnv.begin(), setEnv.end());
    std::vector<char*> envp, argv;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string binary = gameBinary();
    std::vector<std::string> all = {binary};
    all.insert(all.end(), args.begin(), args.end());
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    // Named per run, so that runs on several threads do not share them.
    static std::atomic<unsigned> runs{0};
    const std::string tag = std::to_string(runs++);
    const std::string outFile = scratch + "/.run-out-" + tag,
                      errFile = scratch + "/.run-err-" + tag;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    GameRun run;
    if (rc != 0) {
        run.err = "cannot start " + binary;
        return run;
    }
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if ((killAfter.count() > 0 && elapsed >= killAfter) || elapsed >= timeout) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    run.out = slurp(outFile);
    run.err = slurp(errFile);
    unlink(outFile.c_str());
    unlink(errFile.c_str());
    return run;
}

}  // namespace testsupport
