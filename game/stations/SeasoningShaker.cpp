/*
 * Looks up a shaker's number, powder picture folder and powder count from its name or number.
 */
#include "game/stations/SeasoningShaker.h"

#include <cctype>
#include <cstdlib>

namespace {

constexpr std::size_t kPrefixLength = 9;  // "seasoning"
constexpr int kPowderCounts[SeasoningShaker::kCount] = {5, 2, 1, 5};

}  // namespace

int SeasoningShaker::numberOfName(const std::string& name) {
    // The prefix is skipped by length, not compared: "seasoning3" gives 3, and "seasoning" alone
    // gives 0.
    if (name.size() <= kPrefixLength || !std::isdigit(static_cast<unsigned char>(name[kPrefixLength])))
        return 0;
    return std::atoi(name.c_str() + kPrefixLength);
}

std::string SeasoningShaker::powderFolder(const std::string& name) {
    return "food/iceCream/" + name + "/";
}

int SeasoningShaker::powderCount(int number) {
    // Numbers start at 1, so 2 reads slot 1 and gives 2; out of range gives 0.
    return number >= 1 && number <= kCount ? kPowderCounts[number - 1] : 0;
}
