#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "LayoutGeometry.h"

// A station's generated layout, read for its fixed places: every lookup of a missing node fails the
// test with its name.
class StationLayoutTest : public ::testing::Test {
protected:
    explicit StationLayoutTest(std::string layoutFile) : layoutFile_(std::move(layoutFile)) {}
    void SetUp() override { ASSERT_TRUE(station.load(YUMBLY_RESOURCES_DIR, layoutFile_)) << station.error(); }

    const LayoutGeometry::Widget& node(const std::string& name) {
        const LayoutGeometry::Widget* found = station.find(name);
        EXPECT_NE(found, nullptr) << name;
        static const LayoutGeometry::Widget none;
        return found ? *found : none;
    }
    // A tutorial window: 152 points touchable, a ring of 226 points drawn, times the scale.
    static LayoutGeometry::Box window(float x, float y, float scaleX, float scaleY, float side) {
        return {x - side * scaleX / 2, y - side * scaleY / 2, side * scaleX, side * scaleY};
    }

    LayoutGeometry station;

private:
    std::string layoutFile_;
};
