#pragma once

#include <string>

// One store item bought with gold, all or nothing: the unlock flag is set in memory first and the
// gold subtraction flushes both in one atomic write, so after a crash at any moment the player
// holds either the gold or the unlock.
class StorePurchase {
public:
    enum class Result { Bought, NotEnoughGold, NotForSale, AlreadyUnlocked };

    // NotForSale (with a log line) for a key without a lock entry or a price below 1.
    static Result buy(const std::string& lockKey, int price);
};
