#include "game/core/GameProgress.h"

#include "app/Common.h"
#include "app/utils/TQUtils.h"
#include "engine/platform/UserDefault.h"
#include "game/core/Gold.h"
#include "game/core/StationProgress.h"

namespace {

constexpr int kStationCount = 9;
constexpr int kGoodsCount = 15;         // "yellowButton" 001 ... 015
constexpr int kCarriageLockCount = 7;   // "blueButton" 001 ... 007
// The daily bonus's week and date (DailyBonusCalendar) and the home scene's first play.
constexpr const char* kPlainKeys[] = {"days", "lastDay", "isFirstPlay"};

void forgetLocks(eng::UserDefault* settings, const char* prefix, int count) {
    for (int n = 1; n <= count; ++n) {
        const std::string flag = Common::getLockFlagKey(TQUtils::createFileName(prefix, n, 3, ""));
        if (flag != Common::kNoLockFlagKey) settings->removeKey(flag);
    }
}

}  // namespace

void GameProgress::clear() {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    for (int n = 1; n <= kStationCount; ++n) StationProgress::forget(n);
    forgetLocks(settings, "yellowButton", kGoodsCount);
    forgetLocks(settings, "blueButton", kCarriageLockCount);
    for (const char* key : kPlainKeys) settings->removeKey(key);
    // Stores 0, flushes everything above with it and tells every counter.
    Gold::subGold(Gold::getTotalGold());
}
