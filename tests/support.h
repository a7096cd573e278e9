// Shared fixture: a fresh GL/GLUT double, a fresh view state and the
// program's start-up, run through the real main() as GLUT would.
#ifndef TESTS_SUPPORT_H
#define TESTS_SUPPORT_H

#include <GL/glut.h>
#include <gtest/gtest.h>

#include "fresh_start.h"

// GLUT's modifier bits, as the tests write them.
const int S = GLUT_ACTIVE_SHIFT, C = GLUT_ACTIVE_CTRL, A = GLUT_ACTIVE_ALT;

// Everything back to how a new process starts.
class Fresh : public ::testing::Test
{
  protected:
    void SetUp() override { freshProcess(); }
};

// A started program: main has run, the first reshape has come, the double's
// log is cleared so each test sees only its own events.
class Started : public Fresh
{
  protected:
    void SetUp() override
    {
        Fresh::SetUp();
        startViewerOnDouble();
        gldClearLog();
    }
    void press(int button, int x, int y, int mods)
    {
        gldSetModifiers(mods);
        gldCallbacks().mouse(button, GLUT_DOWN, x, y);
    }
    void release(int button, int x, int y, int mods)
    {
        gldSetModifiers(mods);
        gldCallbacks().mouse(button, GLUT_UP, x, y);
    }
    void drag(int mods, int x0, int y0, int x1, int y1)
    {
        press(GLUT_LEFT_BUTTON, x0, y0, mods);
        gldCallbacks().motion(x1, y1);
        release(GLUT_LEFT_BUTTON, x1, y1, mods);
    }
    void key(unsigned char k, int mods = 0)
    {
        gldSetModifiers(mods);
        gldCallbacks().keyboard(k, 0, 0);
    }
    void special(int k, int mods = 0)
    {
        gldSetModifiers(mods);
        gldCallbacks().special(k, 0, 0);
    }
};

#endif
