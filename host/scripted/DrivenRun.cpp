/*
 * Turns the options into a sequence on one started session. The script, the target audit, the
 * monkey and the extra frames share one ScriptRunner, and with it one frame callback. The first
 * stage that fails ends the run, and its exit code passes through the wrapper, which prints the
 * log totals either way and can turn a 0 into a 1.
 */
#include "host/scripted/DrivenRun.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

#include "app/SceneRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/HostOptions.h"
#include "host/scripted/LogWatch.h"
#include "host/scripted/Monkey.h"
#include "host/scripted/NodeQuery.h"
#include "host/scripted/Script.h"
#include "host/scripted/ScriptRunner.h"
#include "host/scripted/TargetAudit.h"

namespace host {

namespace {

// Parse errors begin with the line number, so the output points into the script: a third line `tap
// 5` is reported as path:3: tap needs 2 number(s) (tap 5).
bool loadScript(const std::string& path, std::vector<ScriptStep>& steps) {
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "yumbly: cannot read the script %s\n", path.c_str());
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    if (!parseScript(text.str(), steps, error)) {
        std::fprintf(stderr, "yumbly: %s:%s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

// The run itself; runDriven adds the log's summary and --strict.
int playDriven(GameSession& session, const HostOptions& options, const LogWatch& watch,
               std::function<bool()> frame) {
    ScriptRunner runner(session, frame);
    if (!options.script.empty()) {
        std::vector<ScriptStep> steps;
        if (!loadScript(options.script, steps)) return 2;
        std::string failure;
        if (!runner.run(steps, failure)) {
            std::fprintf(stderr, "yumbly: %s: %s\n", options.script.c_str(), failure.c_str());
            return 1;
        }
        std::printf("yumbly: script %s passed (%zu steps)\n", options.script.c_str(), steps.size());
    }
    if (options.auditTargets) {
        // Without a chosen scene the audit covers the names the registry lists, otherwise just the
        // chosen one.
        const std::vector<std::string> scenes =
            options.scene.empty() ? SceneRegistry::names() : std::vector<std::string>{options.scene};
        if (TargetAudit::run(session, runner, scenes) > 0) return 1;
    }
    if (options.monkeyEvents > 0) {
        // The watch has been counting since before the session started, so the monkey answers for
        // the difference only: 3 errors before and 5 after make 2.
        const int errorsBefore = watch.errors(), warningsBefore = watch.warnings();
        Monkey monkey(session, runner, options.seed, options.monkeyStays ? options.scene : "");
        Monkey::Report report;
        bool finished = monkey.run(options.monkeyEvents, report);
        const int errors = watch.errors() - errorsBefore;
        std::printf("yumbly: monkey with seed %u %s; %d errors and %d warnings logged\n", options.seed,
                    report.summary().c_str(), errors, watch.warnings() - warningsBefore);
        // Warnings are printed but do not fail the run; a logged error does, even when the monkey
        // sent all its events.
        if (!finished || errors > 0) return 1;
    }
    // When the frame callback stops here, the run ends with 0 and skips the closing line about the
    // running scene.
    if (options.frames > 0 && !runner.frames(options.frames)) return 0;
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    std::string shown = !scene                      ? "none"
                        : !scene->getName().empty() ? scene->getName()
                                                    : NodeQuery::className(*scene);
    std::printf("yumbly: done after %llu frames; running scene %s\n",
                static_cast<unsigned long long>(eng::Director::getInstance()->getTotalFrames()),
                shown.c_str());
    return 0;
}

}  // namespace

int runDriven(GameSession& session, const HostOptions& options, const LogWatch& watch,
              std::function<bool()> frame) {
    int code = playDriven(session, options, watch, std::move(frame));
    std::printf("yumbly: %d errors and %d warnings logged\n", watch.errors(), watch.warnings());
    // Changes only a run that succeeded so far, so codes 1 and 2 keep their meaning. The count
    // covers the whole watch, including errors from the session's start.
    if (code == 0 && options.strict && watch.errors() > 0) {
        std::fprintf(stderr, "yumbly: --strict: the run logged %d errors\n", watch.errors());
        code = 1;
    }
    return code;
}

}  // namespace host
