/*
 * Checks that a platform opens a window and hands its input on. NullPlatform is fed events by
 * hand, so the order they come back in and the emptying of its queue show without a display. The
 * SDL platform is opened for real, given one frame and polled.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Platform.h"
#include "engine/platform/null/NullPlatform.h"

using namespace engine;

TEST(NullPlatform, HandsOutWhatWasPushedOnce) {
    NullPlatform p;
    WindowSettings ws;
    ws.width = 300;
    ws.height = 500;
    ASSERT_TRUE(p.Open(ws));
    EXPECT_EQ(p.width(), 300);
    p.Push(PlatformEvent::Pointer(PlatformEvent::Kind::PointerDown, 0, 1, 2));
    p.Push({PlatformEvent::Kind::Quit});
    std::vector<PlatformEvent> out;
    p.PollEvents(out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, PlatformEvent::Kind::PointerDown);
    EXPECT_EQ(out[1].kind, PlatformEvent::Kind::Quit);
    // Cleared first, so anything found after the second poll can only have come from the queue.
    out.clear();
    p.PollEvents(out);
    EXPECT_TRUE(out.empty());
    p.StartTextInput();
    EXPECT_TRUE(p.textInputActive());
}

TEST(SdlPlatform, OpensAndPresentsOnTheDummyDriver) {
    // test.sh runs with SDL_VIDEODRIVER=dummy; without a display driver the window cannot open.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    auto p = Platform::Create(PlatformKind::Sdl);
    ASSERT_FALSE(p->isHeadless());
    // Empty settings take the defaults, 540 by 960, which the pixel buffer below must match at
    // four bytes a pixel.
    ASSERT_TRUE(p->Open({}));
    EXPECT_EQ(p->width(), 540);
    EXPECT_EQ(p->height(), 960);
    std::vector<uint8_t> pixels(540 * 960 * 4, 128);
    p->Present({pixels.data(), 540, 960, 540 * 4});
    std::vector<PlatformEvent> events;
    p->PollEvents(events);
    for (const auto& e : events) EXPECT_NE(e.kind, PlatformEvent::Kind::Quit);
}
