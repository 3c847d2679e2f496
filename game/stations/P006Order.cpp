/*
 * Turns sizes and flavours into picture names and back, and holds the arithmetic of filling a
 * bucket. The reverse lookup rebuilds each candidate name with the same builder, so a changed name
 * pattern stays consistent in both directions. Functions here keep no state, and 0 is the shared
 * answer for something unknown.
 */
#include "game/stations/P006Order.h"

#include "app/utils/TQUtils.h"

namespace {

// Tries numbers 1 to count and compares whole names, so a path that differs in any character gives
// 0.
template <typename Picture>
int numberOf(const std::string& picture, int count, Picture pictureOf) {
    for (int n = 1; n <= count; ++n) {
        if (picture == pictureOf(n)) return n;
    }
    return 0;
}

}  // namespace

std::string P006Order::stackPicture(int size) {
    return TQUtils::createFileName("food/popper/bucket/bucket", size, 3);
}

std::string P006Order::bucketPicture(int size) {
    return TQUtils::createFileName("food/popper/bucket/bucket", size, 3, "_01.png");
}

std::string P006Order::iconPicture(int flavour) {
    return TQUtils::createFileName("food/popper/cornPopper/icon", flavour, 3);
}

std::string P006Order::pilePicture(int flavour) {
    return TQUtils::createFileName("food/popper/popcorn", flavour, 3);
}

std::string P006Order::scoopPicture(int flavour) {
    return TQUtils::createFileName("food/popper/scoop/scoop", flavour, 3);
}

std::string P006Order::popcornPicture(int flavour) {
    return TQUtils::createFileName("food/popper/popcorn/popcorn", flavour, 3);
}

int P006Order::sizeOfBucketPicture(const std::string& picture) {
    return numberOf(picture, kSizeCount, bucketPicture);
}

int P006Order::flavourOfPopcornPicture(const std::string& picture) {
    return numberOf(picture, kFlavourCount, popcornPicture);
}

int P006Order::pilesPerScoop(int size) {
    // Size 1 takes 3 piles, size 2 takes 2 and size 3 takes 1.
    return size >= 1 && size <= kSizeCount ? kBowlPiles + 1 - size : kBowlPiles;
}

eng::Vec2 P006Order::popcornPosition(int size, int pour) {
    // Medium: x 70, then 39; large: two side by side, the last on top between them.
    static const eng::Vec2 kSmall[] = {{41.f, 98.f}};
    static const eng::Vec2 kMedium[] = {{70.f, 105.f}, {39.f, 105.f}};
    static const eng::Vec2 kLarge[] = {{42.f, 112.f}, {97.f, 112.f}, {70.f, 124.f}};
    const int last = poursToFill(size) - 1;
    if (last < 0) return {};
    // Pours outside the range are clamped: for a medium bucket last is 1, so pour 5 uses the
    // second position.
    const int at = pour < 0 ? 0 : (pour > last ? last : pour);
    return size == 1 ? kSmall[at] : (size == 2 ? kMedium[at] : kLarge[at]);
}

int P006Order::flavourOfPours(const std::vector<int>& flavours) {
    // This check must come first, because front() on an empty vector is undefined.
    if (flavours.empty()) return 0;
    for (int flavour : flavours) {
        if (flavour != flavours.front()) return 0;
    }
    return flavours.front();
}
