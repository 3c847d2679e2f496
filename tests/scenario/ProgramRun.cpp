/*
 * Starts a program as a child process, waits for it to end and returns its exit code with
 * everything it printed. Both output streams go to a file that is read only after the child has
 * ended, so a long output cannot block it as a full pipe would.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

ProgramRun ProgramRun::run(const std::vector<std::string>& argv,
                           const std::vector<std::string>& extraEnvironment, const std::string& outputFile) {
    ProgramRun result;
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> environment = extraEnvironment;
    // Each variable once: shells keep the last of duplicates, programs the first.
    auto overridden = [&](const char* variable) {
        for (const std::string& extra : extraEnvironment) {
            size_t equals = extra.find('=');
            // The comparison includes the equals sign, so an extra "HOME=/x" replaces HOME but
            // leaves HOMEPAGE alone.
            if (equals != std::string::npos && std::strncmp(extra.c_str(), variable, equals + 1) == 0)
                return true;
        }
        return false;
    };
    for (char** variable = environ; *variable; ++variable) {
        if (!overridden(*variable)) environment.push_back(*variable);
    }
    std::vector<char*> env;
    for (const std::string& variable : environment) env.push_back(const_cast<char*>(variable.c_str()));
    env.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Standard output must already point to the file here, as standard error becomes a copy of it;
    // both then share one file position and do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    // args[0] is taken as a path and not looked up in PATH, which is what findInPath is for.
    int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        result.output = "cannot start " + argv[0];
        return result;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal gets 128 plus its number, as in a shell: signal 11 gives 139.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(outputFile);
    std::stringstream text;
    text << in.rdbuf();
    result.output = text.str();
    return result;
}

std::string ProgramRun::findInPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        std::string candidate = folder + "/" + name;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}
