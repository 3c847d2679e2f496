/*
 * Answers which goods and carriages are unlocked. The lock file is read into a table on the first
 * lookup, and the lookups by key go through findLock, which gives null for an unknown key. The
 * table holds only the position and the name of the settings flag; the unlocked state itself lives
 * in UserDefault. Key building and goods names work from fixed tables and need no file.
 */
#include <cstdio>
#include <iterator>
#include <unordered_map>

#include "app/Common.h"
#include "engine/base/ContentFaults.h"
#include "engine/base/Log.h"
#include "engine/platform/PlistReader.h"
#include "engine/platform/UserDefault.h"

const int G_TRAIN_LOCK_NO[9] = {-1, 3, -1, 7, 1, 5, 6, 4, 2};

namespace {

constexpr const char* kLockFile = "store/lock.plist";

const char* const kGoodsNames[] = {
    "streetLamp",    "billboard",   "parterre", "sculpture",   "telephoneBooth",
    "balloonStalls", "seat",        "fountain", "hotdog",      "hamburg",
    "frenchJuice",   "frenchFries", "popper",   "cottonCandy", "iceCream",
};

struct LockEntry {
    int startNo;
    std::string flag;
};

using LockTable = std::unordered_map<std::string, LockEntry>;

// An entry without a positive position or a flag name is left out, so its key stays locked.
LockTable readLockTable() {
    LockTable table;
    const eng::PlistValue root = eng::PlistReader::readFile(kLockFile);
    // A file that gives no dictionary leads to an empty table, so each later lookup misses and
    // reports its lock as closed.
    if (!root.isDictionary()) {
        eng::logContentConsequence(eng::LogLevel::Warning, "Common", {kLockFile},
                                   "no lock table, every lock stays closed (%s)", kLockFile);
        return table;
    }
    for (const auto& [key, entry] : root.entries()) {
        // The default 0 makes a missing position fail the check below just like a zero or negative
        // one.
        const int startNo = entry.getInt("lock", 0);
        std::string flag = entry.getString("flag");
        if (startNo <= 0 || flag.empty()) {
            ENG_LOGW("Common", "lock entry without position or flag (%s in %s)", key.c_str(), kLockFile);
            continue;
        }
        table.emplace(key, LockEntry{startNo, std::move(flag)});
    }
    return table;
}

const LockEntry* findLock(const std::string& lockKey) {
    // The first call fills the table, and it never changes after that. The pointers returned below
    // therefore stay valid until the process ends, and callers must not free them.
    static const LockTable table = readLockTable();
    auto found = table.find(lockKey);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace

int Common::getLockStartNo(const std::string& lockKey) {
    const LockEntry* entry = findLock(lockKey);
    return entry ? entry->startNo : kNoLockStartNo;
}

std::string Common::getLockFlagKey(const std::string& lockKey) {
    const LockEntry* entry = findLock(lockKey);
    return entry ? entry->flag : kNoLockFlagKey;
}

bool Common::isUnlocked(const std::string& lockKey) {
    const LockEntry* entry = findLock(lockKey);
    // The entry is tested first because its flag name is needed for the query; a flag that was
    // never stored counts as locked.
    return entry && eng::UserDefault::getInstance()->getBoolForKey(entry->flag, false);
}

bool Common::setUnlocked(const std::string& lockKey) {
    const LockEntry* entry = findLock(lockKey);
    if (!entry) {
        ENG_LOGW("Common", "no lock entry, nothing unlocked (%s)", lockKey.c_str());
        return false;
    }
    eng::UserDefault::getInstance()->setBoolForKey(entry->flag, true);
    return true;
}

std::string Common::getTrainLockKey(int sceneNo) {
    // Station numbers start at 1, so 0 and 10 are refused here before they can index outside the
    // nine entries.
    if (sceneNo < 1 || sceneNo > static_cast<int>(std::size(G_TRAIN_LOCK_NO))) return "";
    const int lockNo = G_TRAIN_LOCK_NO[sceneNo - 1];
    if (lockNo < 0) return "";
    char key[32];
    // Padded to three digits to match the keys of the lock file: station 4 has lock 7 and gives
    // "blueButton007".
    std::snprintf(key, sizeof key, "blueButton%03d", lockNo);
    return key;
}

std::string Common::getGoodsName(const std::string& key) {
    // A shorter key would make the start position below wrap around, and substr would throw.
    if (key.size() < 3) return "error";
    const std::string ending = key.substr(key.size() - 3);
    // Once only digits are left, stoi can neither throw nor see a sign.
    for (char c : ending)
        if (c < '0' || c > '9') return "error";
    const int number = std::stoi(ending);
    // The names count from 1: "yellowButton015" gives "iceCream", while "000" and "016" give
    // "error".
    if (number < 1 || number > static_cast<int>(std::size(kGoodsNames))) return "error";
    return kGoodsNames[number - 1];
}
