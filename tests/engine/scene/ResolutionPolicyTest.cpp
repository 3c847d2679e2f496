/*
 * Checks the arithmetic that fits a design area into a frame, with no director involved. A table
 * holds one frame and policy per row with the expected scale, viewport and visible part; two short
 * tests cover the way back from window pixels and the case of an empty frame.
 */
#include "engine/scene/ResolutionPolicy.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(ViewGeometryTest, PoliciesFitTheDesignAreaIntoTheFrame) {
    struct Case {
        const char* name;
        Size frame;
        ResolutionPolicy policy;
        float scaleX, scaleY;
        // In frame pixels. The origin is negative where the scaled design is larger than the frame
        // and positive where bars remain.
        Rect viewport;
        Size visibleSize;
        // In design points: the corner of the part that the frame really shows, which is zero when
        // nothing is cut off.
        Vec2 visibleOrigin;
    };
    const Size design{1024, 768};
    // Two rows traced: "wide, show all" takes the smaller scale, 640 / 768 = 0.8333, so the design
    // is 853.333 pixels wide and leaves (1136 - 853.333) / 2 = 141.333 on each side. "tall, no
    // border" takes the larger, 1024 / 768 = 1.3333, so 768 / 1.3333 = 576 points of width are
    // visible, from (1024 - 576) / 2 = 224.
    const Case cases[] = {
        {"same aspect",
         {2048, 1536},
         ResolutionPolicy::NoBorder,
         2,
         2,
         {0, 0, 2048, 1536},
         {1024, 768},
         {0, 0}},
        {"wide, no border",
         {1136, 640},
         ResolutionPolicy::NoBorder,
         1136.f / 1024,
         1136.f / 1024,
         {0, -106, 1136, 852},
         {1024, 576.901f},
         {0, 95.549f}},
        {"wide, show all",
         {1136, 640},
         ResolutionPolicy::ShowAll,
         640.f / 768,
         640.f / 768,
         {141.333f, 0, 853.333f, 640},
         {1024, 768},
         {0, 0}},
        {"wide, exact fit",
         {1136, 640},
         ResolutionPolicy::ExactFit,
         1136.f / 1024,
         640.f / 768,
         {0, 0, 1136, 640},
         {1024, 768},
         {0, 0}},
        {"tall, no border",
         {768, 1024},
         ResolutionPolicy::NoBorder,
         1024.f / 768,
         1024.f / 768,
         {-298.667f, 0, 1365.333f, 1024},
         {576, 768},
         {224, 0}},
        {"wide, fit width: cut like no border",
         {1136, 640},
         ResolutionPolicy::FitWidth,
         1136.f / 1024,
         1136.f / 1024,
         {0, -106, 1136, 852},
         {1024, 576.901f},
         {0, 95.549f}},
        {"tall, fit width: the whole design with bars",
         {768, 1024},
         ResolutionPolicy::FitWidth,
         0.75f,
         0.75f,
         {0, 224, 768, 576},
         {1024, 768},
         {0, 0}},
        {"a hair narrower than 4:3, fit width",
         {1023, 768},
         ResolutionPolicy::FitWidth,
         1023.f / 1024,
         1023.f / 1024,
         {0, 0.375f, 1023, 767.25f},
         {1024, 768},
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewGeometry view = ViewGeometry::compute(c.frame, design, c.policy);
        EXPECT_NEAR(view.scaleX, c.scaleX, 1e-4f);
        EXPECT_NEAR(view.scaleY, c.scaleY, 1e-4f);
        // The expected values are rounded to three decimals, so the tolerance is wider than the
        // one for the scales.
        EXPECT_NEAR(view.viewport.origin.x, c.viewport.origin.x, 1e-2f);
        EXPECT_NEAR(view.viewport.origin.y, c.viewport.origin.y, 1e-2f);
        EXPECT_NEAR(view.viewport.size.width, c.viewport.size.width, 1e-2f);
        EXPECT_NEAR(view.viewport.size.height, c.viewport.size.height, 1e-2f);
        EXPECT_NEAR(view.visibleSize.width, c.visibleSize.width, 1e-2f);
        EXPECT_NEAR(view.visibleSize.height, c.visibleSize.height, 1e-2f);
        EXPECT_NEAR(view.visibleOrigin.x, c.visibleOrigin.x, 1e-2f);
        EXPECT_NEAR(view.visibleOrigin.y, c.visibleOrigin.y, 1e-2f);
    }
}

TEST(ViewGeometryTest, WindowPixelsConvertToDesignPoints) {
    ViewGeometry view = ViewGeometry::compute({1136, 640}, {1024, 768}, ResolutionPolicy::NoBorder);
    // Window y runs downwards, so (0, 640) is the bottom-left corner, which must land on the
    // visible origin and not on the design's own corner.
    Vec2 bottomLeft = view.toDesign({0, 640});
    EXPECT_NEAR(bottomLeft.x, view.visibleOrigin.x, 1e-3f);
    EXPECT_NEAR(bottomLeft.y, view.visibleOrigin.y, 1e-3f);
    Vec2 centre = view.toDesign({568, 320});
    // Both areas share their centre under this policy, so the middle of the window is the middle
    // of the design whatever is cut off.
    EXPECT_NEAR(centre.x, 512, 1e-3f);
    EXPECT_NEAR(centre.y, 384, 1e-3f);
}

TEST(ViewGeometryTest, EmptySizesGiveAnIdentityView) {
    // A zero frame would give a scale of zero and a division by it; the view falls back to scale 1
    // with the whole design visible.
    ViewGeometry view = ViewGeometry::compute({0, 0}, {1024, 768}, ResolutionPolicy::NoBorder);
    EXPECT_EQ(view.scaleX, 1.f);
    EXPECT_EQ(view.visibleSize, Size(1024, 768));
}
