#include "engine/widgets/Canvas.h"

#include <gtest/gtest.h>

using namespace mb;

// The canvas widens its longer side with the window: sideways to any width, taller up to 9:21;
// beyond that, bars fill the rest.
TEST(Canvas, WidensTheLongerSideAndBarsBeyondTheTallest) {
    struct Case {
        int width, height;
        Vec2 size;
        Rect view;
    };
    const Case cases[] = {
        {540, 960, {1080, 1920}, {0, 0, 540, 960}},      {1080, 1920, {1080, 1920}, {0, 0, 1080, 1920}},
        {600, 960, {1200, 1920}, {0, 0, 600, 960}},      // wider: more canvas at the sides
        {540, 1200, {1080, 2400}, {0, 0, 540, 1200}},    // taller: more at top and bottom
        {900, 1000, {1728, 1920}, {0, 0, 900, 1000}},    // wider than 3:4: still the whole window
        {1280, 720, {3413.3f, 1920}, {0, 0, 1280, 720}}, // a landscape window: its full width
        {450, 1400, {1080, 2520}, {0, 175, 450, 1050}},  // beyond 9:21: bars above and below
    };
    for (const Case& c : cases) {
        Canvas::SetScreen(c.width, c.height);
        EXPECT_NEAR(Canvas::Size().x, c.size.x, 0.5f) << c.width << "x" << c.height;
        EXPECT_NEAR(Canvas::Size().y, c.size.y, 0.5f) << c.width << "x" << c.height;
        Rect view = Canvas::Viewport();
        EXPECT_NEAR(view.x, c.view.x, 0.5f) << c.width << "x" << c.height;
        EXPECT_NEAR(view.y, c.view.y, 0.5f) << c.width << "x" << c.height;
        EXPECT_NEAR(view.width, c.view.width, 0.5f) << c.width << "x" << c.height;
        // The view's centre is the canvas's origin, and a pixel goes there and back unchanged.
        EXPECT_NEAR(Canvas::ScreenToCanvas(view.center()).x, 0, 1e-3f);
        Vec2 back = Canvas::CanvasToScreen(Canvas::ScreenToCanvas({10, 20}));
        EXPECT_NEAR(back.x, 10, 1e-3f);
        EXPECT_NEAR(back.y, 20, 1e-3f);
    }
    int version = Canvas::Version();
    Canvas::SetScreen(450, 1400);
    EXPECT_EQ(Canvas::Version(), version) << "the same size is no change";
    Canvas::SetScreen(540, 960);
}
