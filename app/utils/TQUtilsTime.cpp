/*
 * Supplies clock readings, local time stamps, random numbers and click throttling, with times
 * taken from eng::Clock. One generator and one table of click times are shared by all callers for
 * the life of the program.
 */
#include <ctime>
#include <random>
#include <unordered_map>

#include "app/utils/TQUtils.h"
#include "engine/base/Clock.h"

namespace {

std::mt19937& generator() {
    // The fixed seed gives the same sequence in every run until randomize is called.
    static std::mt19937 engine(5489u);
    return engine;
}

std::string formatLocalTime(const char* format) {
    int64_t seconds, micros;
    eng::Clock::now(seconds, micros);
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    // strftime returns 0 when the result does not fit, which gives an empty string.
    size_t length = std::strftime(text, sizeof text, format, &local);
    return std::string(text, length);
}

std::unordered_map<std::string, int64_t>& lastClicks() {
    static std::unordered_map<std::string, int64_t> clicks;
    return clicks;
}

}  // namespace

int64_t TQUtils::millisecond() {
    int64_t seconds, micros;
    eng::Clock::now(seconds, micros);
    return static_cast<int64_t>(static_cast<double>(seconds) * 1000.0 + static_cast<double>(micros) / 1000.0);
}

std::string TQUtils::getSystemYMD() {
    return formatLocalTime("%Y%m%d");
}

std::string TQUtils::getSystemYMDHMS() {
    return formatLocalTime("%Y%m%d%H%M%S");
}

// Seeds by whole seconds, so two calls within the same second restart the same sequence.
void TQUtils::randomize() {
    randomize(static_cast<unsigned>(millisecond() / 1000));
}

void TQUtils::randomize(unsigned seed) {
    generator().seed(seed);
}

int TQUtils::randomInt(int n) {
    if (n == 0) return 0;
    // The top 31 bits: a non-negative number as the classic generator gave.
    int value = static_cast<int>(generator()() >> 1);
    // The result runs from 0 to n - 1 for a positive n.
    return value % n;
}

bool TQUtils::canClick(const std::string& key, int64_t interval) {
    int64_t now = millisecond();
    auto [entry, inserted] = lastClicks().try_emplace(key, now);
    if (inserted) return true;
    // A clock set back counts as long enough, so buttons never stay dead until it catches up.
    const int64_t since = now - entry->second;
    // A refused click does not update the stored time. With an interval of 500 and a click
    // accepted at 1000, 1500 is refused and 1501 accepted.
    if (since >= 0 && since <= interval) return false;
    entry->second = now;
    return true;
}

// Callers without a key share one entry and so throttle each other.
bool TQUtils::canClick(int64_t interval) {
    return canClick("_default_", interval);
}

void TQUtils::resetClickThrottles() {
    lastClicks().clear();
}
