#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

// The popcorn order: a bucket of size 1 ... 3 filled with popcorn of flavour 1 ... 4. The card
// shows the bucket and a heap of the flavour; a served bucket carries one popcorn sprite per pour.
// Pictures the verdict compares are named as the card and the station build them.
class P006Order {
public:
    static constexpr const char* kCardFile = "food/popper_db_03.json";
    static constexpr const char* kCardBucket = "bucket003_01";  // the card's own bucket and heap
    static constexpr const char* kCardPopcorn = "popcorn";
    static constexpr int kSizeCount = 3;
    static constexpr int kFlavourCount = 4;
    static constexpr int kBowlPiles = 3;

    struct Food {
        int size = 0;     // 0: not a bucket
        int flavour = 0;  // 0: none, or pours of different flavours
        bool operator==(const Food&) const = default;
    };

    // "food/popper/bucket/bucket00" + size + ".png": a stack; "_01" before ".png": one bucket.
    static std::string stackPicture(int size);
    static std::string bucketPicture(int size);
    static std::string iconPicture(int flavour);     // "food/popper/cornPopper/icon00" + n + ".png"
    static std::string pilePicture(int flavour);     // "food/popper/popcorn00" + n + ".png", in the bowl
    static std::string scoopPicture(int flavour);    // "food/popper/scoop/scoop00" + n + ".png"
    static std::string popcornPicture(int flavour);  // "food/popper/popcorn/popcorn00" + n + ".png"
    // The size of a bucket picture, the flavour of a popcorn picture; 0 for any other file.
    static int sizeOfBucketPicture(const std::string& picture);
    static int flavourOfPopcornPicture(const std::string& picture);

    // Piles one scoop takes out of the bowl for a bucket of `size`; 3 with no bucket (size 0).
    static int pilesPerScoop(int size);
    // Pours that fill a bucket of `size`: the bowl's three piles, scooped for it.
    static int poursToFill(int size) { return size >= 1 && size <= kSizeCount ? size : 0; }
    // Where pour number `pour` (0 first) lies in a bucket of `size`, in the bucket's node space.
    static eng::Vec2 popcornPosition(int size, int pour);
    // The flavour the pours share, 0 for none or a mix.
    static int flavourOfPours(const std::vector<int>& flavours);

    // The learner's card as drawn: a large bucket of butter popcorn.
    static Food learnOrder() { return {3, 1}; }
    // Draws 0 ... 2 and 0 ... 3.
    static Food fromDraws(int sizeDraw, int flavourDraw) { return {sizeDraw + 1, flavourDraw + 1}; }
    // Right when a full bucket of the size holds popcorn of the flavour only.
    static bool isRightFood(const Food& wanted, const Food& served, bool full) {
        return full && wanted.size != 0 && wanted == served;
    }
};
