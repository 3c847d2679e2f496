/*
 * Turns gold into an unlock; the refusals are tested first, so a refused purchase changes neither
 * the flag nor the total.
 */
#include "game/home/StorePurchase.h"

#include "app/Common.h"
#include "engine/base/Log.h"
#include "game/core/Gold.h"

StorePurchase::Result StorePurchase::buy(const std::string& lockKey, int price) {
    if (Common::getLockStartNo(lockKey) == Common::kNoLockStartNo || price < 1) {
        ENG_LOGW("StorePurchase", "not for sale (%s at %d)", lockKey.c_str(), price);
        return Result::NotForSale;
    }
    if (Common::isUnlocked(lockKey)) return Result::AlreadyUnlocked;
    // A total equal to the price is enough: 200 gold buys at 200.
    if (Gold::getTotalGold() < price) return Result::NotEnoughGold;
    Common::setUnlocked(lockKey);
    Gold::subGold(price);  // stores the new total and flushes it together with the flag
    return Result::Bought;
}
