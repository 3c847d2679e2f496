#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "framework/node/TQSprite.h"
#include "game/stations/P001.h"
#include "game/stations/P002.h"
#include "game/stations/P003.h"
#include "game/stations/P004.h"
#include "game/stations/P005.h"
#include "game/stations/P006.h"
#include "game/stations/P007.h"
#include "game/stations/P008.h"
#include "game/stations/P009.h"
#include "host/scripted/TargetAudit.h"
#include "tests/game/stations/support/StationFixture.h"

namespace {

// Pictures on a touch target that a child does not pick: the station menu's button, the boxes
// that only widen a touch, and ingredients shown grey while they cannot be taken.
bool isNoTool(const std::string& picture) {
    return picture.rfind("button/", 0) == 0 || picture == "base/none.png" ||
           picture.find("_gray.png") != std::string::npos;
}

// Every path in tests/content/data/pickable_pictures.txt, both layers of an "A+B" entry.
std::set<std::string> listedPictures() {
    std::ifstream in(std::string(YUMBLY_SOURCE_DIR) + "/tests/content/data/pickable_pictures.txt");
    std::set<std::string> listed;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string station, entry;
        if (line.empty() || line[0] == '#' || !(fields >> station >> entry)) continue;
        std::istringstream layers(entry);
        for (std::string path; std::getline(layers, path, '+');) listed.insert(path);
    }
    return listed;
}

// The pictures a target shows: its own and those of the shown sprites inside it (a dish panel's
// picture, a shaker's held look).
void collectPictures(eng::Node* node, std::set<std::string>& pictures) {
    if (!node->isVisible()) return;
    if (auto* sprite = dynamic_cast<TQSprite*>(node); sprite && !sprite->getSpriteFileName().empty())
        pictures.insert(sprite->getSpriteFileName());
    for (eng::Node* child : node->getChildren()) collectPictures(child, pictures);
}

template <class Fixture>
class PickablePicturesTest : public Fixture {};

using Stations = ::testing::Types<
    yumbly::test::StationFixture<P001, 1>, yumbly::test::StationFixture<P002, 2>,
    yumbly::test::StationFixture<P003, 3>, yumbly::test::StationFixture<P004, 4>,
    yumbly::test::StationFixture<P005, 5>, yumbly::test::StationFixture<P006, 6>,
    yumbly::test::StationFixture<P007, 7>, yumbly::test::StationFixture<P008, 8>,
    yumbly::test::StationFixture<P009, 9>>;
TYPED_TEST_SUITE(PickablePicturesTest, Stations);

// The content test checks the rim of every listed picture; this keeps the list whole: a tool that
// a station makes touchable with a picture nobody listed (a new station, a new tool) fails here.
TYPED_TEST(PickablePicturesTest, EveryPictureOnATouchTargetIsListedAsPickable) {
    const std::set<std::string> listed = listedPictures();
    ASSERT_FALSE(listed.empty());
    int tools = 0;
    for (const host::TargetAudit::Target& target : host::TargetAudit::collect(this->scene(), {0, 0, 1024, 768})) {
        std::set<std::string> pictures;
        collectPictures(target.node, pictures);
        for (const std::string& picture : pictures) {
            if (isNoTool(picture)) continue;
            ++tools;
            EXPECT_TRUE(listed.count(picture))
                << target.name << " shows " << picture
                << ", which tests/content/data/pickable_pictures.txt does not list (so nothing checks its rim)";
        }
    }
    EXPECT_GT(tools, 0);
}

}  // namespace
