/*
 * Plays the game against an off-screen GL context and turns the outcome into an exit code. Setup
 * goes from the drawing interval and frame count through the context to the session and, for a
 * layout, the viewer; runDriven then gets a callback that advances one frame of 1/60 s. Reports
 * and the screenshot follow while session and context still exist. Code 2 stands for a failed
 * setup or screenshot, otherwise the result is runDriven's.
 */
#include "host/HeadlessRunner.h"

#include <cstdio>

#include "engine/platform/headless/HeadlessGLContext.h"
#include "engine/scene/FramePresenter.h"
#include "host/HostOptions.h"
#include "host/LayoutViewer.h"
#include "host/scripted/DrivenRun.h"
#include "host/scripted/FrameStatsLog.h"
#include "host/scripted/LogWatch.h"
#include "host/session/GameSession.h"
#include "host/session/HostAnswerThread.h"
#include "host/session/Screenshot.h"

namespace host {

int runHeadless(const HostOptions& given) {
    HostOptions options = given;
    // Shots draw their own frame, so a driven run needs to draw nothing else to see what it looks at.
    int drawEvery = options.drawEvery >= 0 ? options.drawEvery : options.isDriven() ? kDefaultDrawEvery : 1;
    eng::FramePresenter::setDrawEvery(static_cast<unsigned>(drawEvery));
    // This must come after the drawing interval is chosen: a frame count of 0 or more makes
    // isDriven() true, and a plain run would then draw every 60th frame instead of each one.
    if (!options.isDriven())
        options.frames = options.layout.empty() ? kDefaultHeadlessFrames : LayoutViewer::kSettleFrames;
    std::unique_ptr<eng::HeadlessGLContext> context =
        eng::HeadlessGLContext::create(options.width, options.height);
    if (!context || !context->makeCurrent()) {
        std::fprintf(stderr,
                     "yumbly: no off-screen GL context (Mesa's surfaceless EGL platform is needed)\n");
        return 2;
    }
    // Stays 2 unless start, show and playAnimation all succeed and runDriven replaces it.
    int code = 2;
    {
        // Declared before the session, so it exists while the session starts and is destroyed
        // after it.
        LogWatch watch;
        GameSession session(*context);
        GameSession::Config config;
        config.scene = options.scene;
        config.manualClock = true;
        config.startMillis = options.startMillis;
        config.fixedSeed = true;
        config.seed = options.seed;
        config.mayQuit = options.monkeyEvents == 0;
        config.settings = options.settings;
        LayoutViewer viewer;
        eng::HeadlessGLContext* surface = context.get();
        // The session learns the new size only once the surface has really taken it, so the two
        // cannot disagree after a failed resize.
        session.setSurfaceControls({[&session, surface](int widthPx, int heightPx) {
                                        if (surface->resize(widthPx, heightPx))
                                            session.resize(widthPx, heightPx);
                                    },
                                    nullptr});
        if (session.start(config, options.width, options.height) &&
            (options.layout.empty() || viewer.show(options.layout)) &&
            (options.animation.empty() || viewer.playAnimation(options.animation))) {
            FrameStatsLog stats(stdout);
            code = runDriven(session, options, watch, [&session, &stats, &options] {
                // Host answers given so far belong to this frame, as they would on a device.
                session.answers().drain();
                session.stepFrame(1.f / 60.f);
                if (options.stats) stats.afterFrame();
                return true;
            });
            if (options.stats) stats.printSummary();
            if (options.dump) viewer.printRegistry(stdout);
            if (!options.shot.empty() && !saveScreenshot(*context, options.shot)) code = 2;
        }
    }
    return code;
}

}  // namespace host
