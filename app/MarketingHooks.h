#pragma once

// The points where the game hands over to the marketing services (advertising, more-games
// page, rating prompts, analytics). This build ships without them, so every hook is empty.
class MarketingHooks {
public:
    // Session
    static void loadMoreGamesData() {}
    static void showRatingPrompt() {}
    static void prepareInterstitial() {}
    static void onSessionResumed() {}

    // Screens
    static void showInterstitial() {}
    static void onSceneEntered(const char* /*sceneName*/) {}
    static bool hasMoreGames() { return false; }
    static void setMoreGamesButtonVisible(bool /*visible*/, float /*delaySeconds*/ = 0.f) {}
    static void hideBanner() {}
    static void onSnapshotClosed() {}

    // Analytics: an event name and its detail, such as ("survey", "gender,girl").
    static void reportEvent(const char* /*name*/, const char* /*detail*/) {}
};
