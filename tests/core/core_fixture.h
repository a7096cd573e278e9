// A core view as the viewer uses it: the box -1.3 .. 1.3 across and down,
// -500 .. 500 deep, in a 300 x 300 drawing area.
#ifndef TESTS_CORE_FIXTURE_H
#define TESTS_CORE_FIXTURE_H

#include <gtest/gtest.h>
#include <viewkit/core.h>

const int S = VIEW_MOD_SHIFT, C = VIEW_MOD_CTRL, A = VIEW_MOD_ALT;

// The box's half-width as the core keeps it: the nearest float to 1.3.
const double HALF = 1.3f;
// View-volume units per pixel while the area's shorter side is 300 pixels.
const double UNIT = 2 * HALF / 300;

class CoreView : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ViewCoreDesc desc = {};
        desc.left = -1.3f, desc.right = 1.3f, desc.bottom = -1.3f, desc.top = 1.3f;
        desc.zNear = -500.0f, desc.zFar = 500.0f;
        view = viewCoreCreate(&desc);
        ASSERT_NE(view, nullptr);
        viewCoreResize(view, 300, 300);
    }
    void TearDown() override { viewCoreDestroy(view); }

    ViewState *state() { return viewCoreState(view); }
    int press(int x, int y, int mods)
    {
        return viewCoreButton(view, VIEW_BUTTON_LEFT, VIEW_PRESS, x, y, mods);
    }
    int release(int x, int y, int mods)
    {
        return viewCoreButton(view, VIEW_BUTTON_LEFT, VIEW_RELEASE, x, y, mods);
    }
    // A whole left drag: press, one motion, release, all with the same modifiers.
    void drag(int mods, int x0, int y0, int x1, int y1)
    {
        press(x0, y0, mods);
        viewCoreMotion(view, x1, y1);
        release(x1, y1, mods);
    }

    ViewCore *view = nullptr;
};

#endif
