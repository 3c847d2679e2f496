/*
 * Checks that the low-memory tag alone makes the event handler free cached textures that nobody
 * else uses. It needs a real GL context, because a texture is loaded first.
 */
#include <gtest/gtest.h>

#include "app/bridge/HostActionCodes.h"
#include "app/bridge/HostEventHandler.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "tests/support/HeadlessGLFixture.h"

namespace {

TEST(HostEventHandlerTest, LowMemoryTagDropsUnusedTexturesWhateverTheAction) {
    eng::HeadlessGLContext* context = yumbly::test::HeadlessGLFixture::context();
    if (!context || !context->makeCurrent()) GTEST_SKIP() << "no headless EGL context";
    eng::FileUtils::getInstance()->setSearchPaths({YUMBLY_RESOURCES_DIR});
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    ASSERT_NE(cache->addImage("button/home.png"), nullptr);
    ASSERT_EQ(cache->getTextureCount(), 1u);
    eng::AutoreleasePool::current().clear();  // the end of the frame that loaded it
    // Action and value are those of an ordinary gold notification, so the texture can disappear
    // only if the tag is looked at.
    HostEventHandler::handle({kHostTagLowMemory, HostAction::PostNotification, "gold,5"});
    EXPECT_EQ(cache->getTextureCount(), 0u);
    eng::TextureCache::destroyInstance();
    eng::AutoreleasePool::current().clear();
}

}  // namespace
