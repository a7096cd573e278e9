// The SDL2 adapter's own logic, against the SDL stand-in: scaling at
// density 2, motion only while a button is held, modifiers after a
// release, routing between two windows and events of no window, what it
// took against what changed, Escape, the buttons, the wheel and touch.  Expected values
// come from the window's geometry: a 480 x 320 window with a 960 x 640
// drawable shows the default -1..1 box widened to -1.5..1.5 across, so one
// drawable pixel is 3/960 units across and 2/640 up.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "sdl2_double.h"
#include "viewkit/sdl2.h"

namespace
{

SDL_Event key(Uint32 window, SDL_Keycode sym, bool down, Uint16 mod)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = window;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event text(Uint32 window, const char *typed)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = window;
    std::strncpy(e.text.text, typed, sizeof e.text.text - 1);
    return e;
}

SDL_Event button(Uint32 window, bool down, int x, int y, Uint32 which = 0, Uint8 number = SDL_BUTTON_LEFT)
{
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = window;
    e.button.which = which;
    e.button.button = number;
    e.button.x = x, e.button.y = y;
    return e;
}

SDL_Event motion(Uint32 window, int x, int y, Uint32 state)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window;
    e.motion.state = state;
    e.motion.x = x, e.motion.y = y;
    return e;
}

SDL_Event wheel(Uint32 window, float notches, Uint32 direction)
{
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = window;
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.preciseY = notches;
    e.wheel.direction = direction;
    e.wheel.mouseX = 240, e.wheel.mouseY = 160;
    return e;
}

SDL_Event windowEvent(Uint32 window, Uint8 what, int width, int height)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window;
    e.window.event = what;
    e.window.data1 = width, e.window.data2 = height;
    return e;
}

SDL_Event finger(Uint32 window, Uint32 type, float x, float y, Uint32 ms)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.windowID = window;
    e.tfinger.fingerId = 0x100000007LL; // wider than an int
    e.tfinger.x = x, e.tfinger.y = y;
    e.tfinger.timestamp = ms;
    return e;
}

int give(const SDL_Event &e) { return viewSdl2HandleEvent(&e); }

// The modifiers the events so far leave held: a key release of no key.
void hold(Uint16 mod) { give(key(1, SDLK_UNKNOWN, false, mod)); }

class Sdl2Adapter : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        sdlClearPushed();
        sdlDestroyAll(); // window 1 is SDL's only one
        sdlResetHints();
        sdlSetModState(KMOD_NONE);
        hold(KMOD_NONE);
        window = sdlCreate(1, 480, 320, 960, 640);
        view = viewCoreCreate(nullptr);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(viewSdl2Attach(window, view));
    }
    void TearDown() override
    {
        viewSdl2Detach(window);
        viewCoreDestroy(view);
    }
    // A left drag in window 1 with mod held, in window coordinates.
    int drag(Uint16 mod, int x0, int y0, int x1, int y1)
    {
        hold(mod);
        int taken = give(button(1, true, x0, y0));
        taken |= give(motion(1, x1, y1, SDL_BUTTON_LMASK));
        taken |= give(button(1, false, x1, y1));
        hold(KMOD_NONE);
        return taken;
    }
    ViewPose pose(ViewCore *v = nullptr)
    {
        ViewPose p;
        viewCoreGetPose(v ? v : view, &p);
        return p;
    }

    SDL_Window *window = nullptr;
    ViewCore *view = nullptr;
};

TEST_F(Sdl2Adapter, ScalesToDrawablePixelsAtDensityTwo)
{
    double box[6];
    viewCoreOrtho(view, box);
    EXPECT_DOUBLE_EQ(box[0], -1.5);

    // 30 logical pixels right and 10 down: 60 and 20 drawable pixels.
    struct Row {
        const char *what;
        Uint16 mod;
        ViewPose expected; // rx ry rz kx ky kz px py s
    } rows[] = {
        {"Shift turns a degree per logical pixel", KMOD_LSHIFT, {10, 30, 0, 0, 0, 0, 0, 0, 1}},
        {"Alt pans with the pointer", KMOD_LALT, {0, 0, 0, 0, 0, 0, 60 * 3.0f / 960, -20 * 2.0f / 640, 1}},
        {"Ctrl zooms 1.02 per 5 logical pixels", KMOD_LCTRL, {0, 0, 0, 0, 0, 0, 0, 0, 1.02f * 1.02f}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        viewCoreReset(view);
        EXPECT_EQ(drag(row.mod, 100, 100, 130, 110), 1);
        const ViewPose p = pose();
        EXPECT_FLOAT_EQ(p.rotX, row.expected.rotX);
        EXPECT_FLOAT_EQ(p.rotY, row.expected.rotY);
        EXPECT_NEAR(p.panX, row.expected.panX, 1e-6);
        EXPECT_NEAR(p.panY, row.expected.panY, 1e-6);
        EXPECT_NEAR(p.scale, row.expected.scale, 1e-5);
    }
}

TEST_F(Sdl2Adapter, ReadsTheDensityAgainWhenOnlyTheDrawableChanges)
{
    // The window keeps 480 x 320; the drawable becomes 1440 x 960 (density
    // 3), told by one event or another.  10 logical pixels are then 30
    // drawable pixels: still 10 degrees, where density 2 would make 15.
    struct Row {
        const char *what;
        SDL_Event event;
    } rows[] = {
        {"a size event of an unchanged size", windowEvent(1, SDL_WINDOWEVENT_SIZE_CHANGED, 480, 320)},
        {"a move to another display", windowEvent(1, SDL_WINDOWEVENT_DISPLAY_CHANGED, 1, 0)},
        {"a display's own event",
         [] {
             SDL_Event e{};
             e.type = SDL_DISPLAYEVENT;
             return e;
         }()},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        sdlSetSizes(window, 480, 320, 960, 640);
        give(windowEvent(1, SDL_WINDOWEVENT_SIZE_CHANGED, 480, 320));
        sdlSetSizes(window, 480, 320, 1440, 960);
        EXPECT_EQ(give(row.event), 0) << "watched, not taken";
        viewCoreReset(view);
        drag(KMOD_LSHIFT, 100, 100, 110, 100);
        EXPECT_FLOAT_EQ(pose().rotY, 10.0f);
        EXPECT_EQ(viewCoreState(view)->lastX, 330);
    }
}

TEST_F(Sdl2Adapter, PassesMotionOnlyWhileAButtonIsHeld)
{
    // Shift let go before the button: the core's drag stays armed, and a
    // later key with Shift sets its mode again.  Motion with no button is
    // not passed on, as GLUT would not report it.
    hold(KMOD_LSHIFT);
    give(button(1, true, 100, 100));
    hold(KMOD_NONE);
    give(button(1, false, 100, 100));
    give(key(1, SDLK_a, true, KMOD_LSHIFT));
    EXPECT_EQ(give(motion(1, 150, 100, 0)), 0);
    EXPECT_FLOAT_EQ(pose().rotY, 0.0f);
    EXPECT_EQ(give(motion(1, 170, 100, SDL_BUTTON_LMASK)), 1) << "with the button held it turns";
    EXPECT_FLOAT_EQ(pose().rotY, 70.0f);
}

TEST_F(Sdl2Adapter, TakesTheModifiersTheEventsLeaveNotTheStateNow)
{
    // Alt pressed and let go before the drag, and pressed again after it:
    // SDL_GetModState, read later, says Alt; the drag had none.
    give(key(1, SDLK_LALT, true, KMOD_LALT));
    give(key(1, SDLK_LALT, false, KMOD_NONE));
    sdlSetModState(KMOD_LALT);
    give(button(1, true, 100, 100));
    EXPECT_EQ(give(motion(1, 130, 100, SDL_BUTTON_LMASK)), 0) << "no drag is armed without a modifier";
    give(button(1, false, 130, 100));
    EXPECT_FLOAT_EQ(pose().panX, 0.0f);

    // A modifier key's own press counts what was held before it.
    EXPECT_EQ(give(key(1, SDLK_LALT, true, KMOD_LALT)), 0);
    EXPECT_EQ(viewCoreState(view)->mode, VIEW_MODE_NONE);
    give(button(1, true, 100, 100));
    give(motion(1, 130, 100, SDL_BUTTON_LMASK));
    give(button(1, false, 130, 100));
    EXPECT_NEAR(pose().panX, 60 * 3.0f / 960, 1e-6) << "held now, Alt pans";
    hold(KMOD_NONE);
}

TEST_F(Sdl2Adapter, RoutesEventsToTheirOwnWindowAndNoneToNoWindow)
{
    SDL_Window *other = sdlCreate(2, 300, 300, 300, 300);
    ViewCore *second = viewCoreCreate(nullptr);
    ASSERT_TRUE(viewSdl2Attach(other, second));
    viewCoreTakeChanged(view);
    viewCoreTakeChanged(second);

    struct Row {
        const char *what;
        SDL_Event event;
        int taken, firstChanged, secondChanged;
    } rows[] = {
        {"text to the second window", text(2, "x"), 1, 0, 1},
        {"text to the first window", text(1, "y"), 1, 1, 0},
        {"text of no window", text(0, "x"), 0, 0, 0},
        {"a key of no window", key(0, SDLK_UP, true, 0), 0, 0, 0},
        {"a key of a window not attached", key(3, SDLK_UP, true, 0), 0, 0, 0},
        {"the wheel of no window", wheel(0, 1, SDL_MOUSEWHEEL_NORMAL), 0, 0, 0},
        {"a size event of the second window",
         [&] {
             sdlSetSizes(other, 600, 300, 600, 300);
             return windowEvent(2, SDL_WINDOWEVENT_SIZE_CHANGED, 600, 300);
         }(),
         0, 0, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(give(row.event), row.taken);
        EXPECT_EQ(viewCoreTakeChanged(view), row.firstChanged);
        EXPECT_EQ(viewCoreTakeChanged(second), row.secondChanged);
    }
    EXPECT_FLOAT_EQ(pose(second).keyRotX, 2.0f);
    EXPECT_FLOAT_EQ(pose().keyRotY, 2.0f);

    // Escape in the second window closes that window, not the program.
    EXPECT_EQ(give(key(2, SDLK_ESCAPE, true, 0)), 1);
    ASSERT_EQ(sdlPushed().size(), 1u);
    const SDL_Event &closed = sdlPushed()[0];
    EXPECT_EQ(closed.type, Uint32{SDL_WINDOWEVENT});
    EXPECT_EQ(closed.window.event, SDL_WINDOWEVENT_CLOSE);
    EXPECT_EQ(closed.window.windowID, 2u);

    // Destroyed without detaching: its entry is never read again.
    viewCoreTakeChanged(second);
    sdlDestroy(other);
    SDL_Event display{};
    display.type = SDL_DISPLAYEVENT;
    EXPECT_EQ(give(display), 0);
    EXPECT_EQ(viewCoreTakeChanged(second), 0);
    viewSdl2Detach(sdlCreate(2, 1, 1, 1, 1)); // its id again, to free the entry
    viewCoreDestroy(second);
}

TEST_F(Sdl2Adapter, TellsWhatItTookApartFromWhatChanged)
{
    struct Row {
        const char *what;
        std::function<int()> event;
        int taken, changed;
    } rows[] = {
        {"x turns", [] { return give(text(1, "x")); }, 1, 1},
        {"a is not the kit's", [] { return give(text(1, "a")); }, 0, 0},
        {"Up turns", [] { return give(key(1, SDLK_UP, true, 0)); }, 1, 1},
        {"Up's release is not the kit's", [] { return give(key(1, SDLK_UP, false, 0)); }, 0, 0},
        {"Shift+Enter is taken and changes nothing",
         [] { return give(key(1, SDLK_RETURN, true, KMOD_LSHIFT)); }, 1, 0},
        {"Enter alone is the program's", [] { return give(key(1, SDLK_RETURN, true, 0)); }, 0, 0},
        {"a resize is watched, never taken",
         [&] {
             sdlSetSizes(window, 600, 320, 1200, 640);
             return give(windowEvent(1, SDL_WINDOWEVENT_SIZE_CHANGED, 600, 320));
         },
         0, 1},
        {"an unchanged size", [] { return give(windowEvent(1, SDL_WINDOWEVENT_SIZE_CHANGED, 600, 320)); }, 0,
         0},
        {"exposed", [] { return give(windowEvent(1, SDL_WINDOWEVENT_EXPOSED, 0, 0)); }, 0, 0},
        {"the wheel, while off", [] { return give(wheel(1, 1, SDL_MOUSEWHEEL_NORMAL)); }, 0, 0},
        {"the wheel, once on",
         [&] {
             viewCoreSetWheelZoom(view, 1.1f);
             return give(wheel(1, 2, SDL_MOUSEWHEEL_NORMAL));
         },
         1, 1},
        {"the wheel, flipped", [] { return give(wheel(1, 1, SDL_MOUSEWHEEL_FLIPPED)); }, 1, 1},
        {"a plain click", [&] { return drag(KMOD_NONE, 10, 10, 20, 20); }, 0, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        viewCoreTakeChanged(view);
        EXPECT_EQ(row.event(), row.taken);
        EXPECT_EQ(viewCoreTakeChanged(view), row.changed);
    }
    EXPECT_NEAR(pose().scale, 1.1f, 1e-6) << "two notches in, one out";
    EXPECT_TRUE(sdlPushed().empty());
}

TEST_F(Sdl2Adapter, EscapeClosesItsWindowOnce)
{
    EXPECT_EQ(give(key(1, SDLK_ESCAPE, true, 0)), 1);
    ASSERT_GE(sdlPushed().size(), 1u);
    EXPECT_EQ(sdlPushed()[0].window.event, SDL_WINDOWEVENT_CLOSE);
    EXPECT_EQ(sdlPushed()[0].window.windowID, 1u);
    EXPECT_EQ(viewCoreQuitRequested(view), 0) << "acted on, so cleared";
    const size_t pushed = sdlPushed().size();

    // The program kept the window open: later keys and drags close nothing.
    give(key(1, SDLK_LSHIFT, true, KMOD_LSHIFT));
    give(text(1, "a"));
    drag(KMOD_LSHIFT, 10, 10, 20, 20);
    EXPECT_EQ(sdlPushed().size(), pushed);

    // Escape the program keeps for itself: neither taken nor closing.
    viewCoreSetBindings(view, VIEW_BIND_ALL & ~VIEW_BIND_ESCAPE);
    EXPECT_EQ(give(key(1, SDLK_ESCAPE, true, 0)), 0);
    EXPECT_EQ(sdlPushed().size(), pushed);
}

// What the window manager's close button brings, SDL sends: the window's
// close event, then SDL_QUIT when it was SDL's last window and the hint
// does not say otherwise.  Escape brings the same, and nothing it pushed
// is taken when it comes back through the loop.
TEST_F(Sdl2Adapter, EscapeOnTheLastWindowAlsoQuitsAsTheCloseButtonDoes)
{
    struct Row {
        const char *what;
        std::function<void()> before;
        bool quit;
    } rows[] = {
        {"SDL's only window", [] {}, true},
        {"another window, not attached", [] { sdlCreate(3, 10, 10, 10, 10); }, false},
        {"the hint says no", [] { SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0"); }, false},
        {"the hint says yes", [] { SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "1"); }, true},
        {"SDL_QUIT ignored", [] { SDL_EventState(SDL_QUIT, SDL_IGNORE); }, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        sdlClearPushed();
        sdlResetHints();
        sdlDestroyAll();
        sdlCreate(1, 480, 320, 960, 640);
        row.before();
        EXPECT_EQ(give(key(1, SDLK_ESCAPE, true, 0)), 1) << "the key itself is the kit's";
        ASSERT_EQ(sdlPushed().size(), row.quit ? 2u : 1u);
        EXPECT_EQ(sdlPushed()[0].type, Uint32{SDL_WINDOWEVENT});
        EXPECT_EQ(sdlPushed()[0].window.event, SDL_WINDOWEVENT_CLOSE);
        EXPECT_EQ(sdlPushed()[0].window.windowID, 1u);
        if (row.quit) {
            EXPECT_EQ(sdlPushed()[1].type, Uint32{SDL_QUIT}) << "after the close, as SDL orders them";
        }
        const std::vector<SDL_Event> back = sdlPushed();
        for (const SDL_Event &e : back)
            EXPECT_EQ(give(e), 0) << "the program sees what the kit pushed";
        EXPECT_EQ(sdlPushed().size(), back.size());
    }
}

// SDL numbers the buttons from 1, the core from 0 (left, middle, right).
// In the modifiers scheme, the default, only left drags are the view's:
// a right or middle drag is recorded under the core's number and taken by
// nobody, as in 1.2.  In the plain scheme the right drag pans and the
// middle drag zooms, at the rates of the Alt and Ctrl drags: 30 logical
// pixels right and 10 down are 60 and 20 drawable pixels.
TEST_F(Sdl2Adapter, PassesTheRightAndMiddleButtonsUnderTheCoresNumbers)
{
    struct Row {
        const char *what;
        Uint8 sdl;
        Uint32 mask;
        int core, scheme, taken;
        float panX, panY, scale;
    } rows[] = {
        {"right, modifiers", SDL_BUTTON_RIGHT, SDL_BUTTON_RMASK, VIEW_BUTTON_RIGHT, VIEW_SCHEME_MODIFIERS, 0,
         0, 0, 1},
        {"middle, modifiers", SDL_BUTTON_MIDDLE, SDL_BUTTON_MMASK, VIEW_BUTTON_MIDDLE, VIEW_SCHEME_MODIFIERS,
         0, 0, 0, 1},
        {"a side button, modifiers", SDL_BUTTON_X1, SDL_BUTTON_X1MASK, 3, VIEW_SCHEME_MODIFIERS, 0, 0, 0, 1},
        {"right, plain: pans", SDL_BUTTON_RIGHT, SDL_BUTTON_RMASK, VIEW_BUTTON_RIGHT, VIEW_SCHEME_PLAIN, 1,
         60 * 3.0f / 960, -20 * 2.0f / 640, 1},
        {"middle, plain: zooms", SDL_BUTTON_MIDDLE, SDL_BUTTON_MMASK, VIEW_BUTTON_MIDDLE, VIEW_SCHEME_PLAIN,
         1, 0, 0, 1.02f * 1.02f},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        viewCoreReset(view);
        ASSERT_TRUE(viewCoreSetScheme(view, row.scheme));
        EXPECT_EQ(give(button(1, true, 100, 100, 0, row.sdl)), row.taken);
        EXPECT_EQ(viewCoreState(view)->button, row.core);
        EXPECT_EQ(give(motion(1, 130, 110, row.mask)), row.taken);
        EXPECT_EQ(give(button(1, false, 130, 110, 0, row.sdl)), row.taken);
        const ViewPose p = pose();
        EXPECT_NEAR(p.panX, row.panX, 1e-6);
        EXPECT_NEAR(p.panY, row.panY, 1e-6);
        EXPECT_NEAR(p.scale, row.scale, 1e-5);
        EXPECT_FLOAT_EQ(p.rotX, 0.0f);
        EXPECT_FLOAT_EQ(p.rotY, 0.0f);
    }
}

// Shift let go between a taken press and its release: the release is the
// kit's too, so a loop that skips taken events never sees half a drag.
TEST_F(Sdl2Adapter, ATakenPressCountsItsReleaseAsTakenWhenTheModifierWentFirst)
{
    hold(KMOD_LSHIFT);
    EXPECT_EQ(give(button(1, true, 100, 100)), 1);
    hold(KMOD_NONE);
    EXPECT_EQ(give(button(1, false, 100, 100)), 1);
    // The next plain press and release are nobody's.
    EXPECT_EQ(give(button(1, true, 100, 100)), 0);
    EXPECT_EQ(give(button(1, false, 100, 100)), 0);
}

TEST_F(Sdl2Adapter, FingersTurnOnlyOnceTouchIsOn)
{
    // 20 logical pixels right of the middle: 40 drawable pixels, past the
    // 8 pixels a finger may wander before it turns, 20 degrees.
    const float middle = 0.5f, right = 0.5f + 20.0f / 480.0f;
    EXPECT_EQ(give(finger(1, SDL_FINGERDOWN, middle, middle, 100)), 0) << "touch is off at first";

    ASSERT_TRUE(viewCoreSetTouch(view, 1));
    // SDL sends the mouse press it makes from a finger before the finger's
    // own event: with Shift held, that press must not arm a drag either.
    hold(KMOD_LSHIFT);
    EXPECT_EQ(give(button(1, true, 240, 160, SDL_TOUCH_MOUSEID)), 0);
    hold(KMOD_NONE);
    EXPECT_EQ(give(finger(1, SDL_FINGERDOWN, middle, middle, 200)), 1);
    // The mouse button SDL makes from that finger, with Shift held, is not
    // a second drag.
    hold(KMOD_LSHIFT);
    EXPECT_EQ(give(button(1, true, 240, 160, SDL_TOUCH_MOUSEID)), 0);
    hold(KMOD_NONE);
    EXPECT_EQ(give(finger(1, SDL_FINGERMOTION, right, middle, 250)), 1);
    EXPECT_NEAR(pose().rotY, 20.0f, 1e-3);
    EXPECT_EQ(give(finger(1, SDL_FINGERUP, right, middle, 300)), 1);
    EXPECT_EQ(give(finger(0, SDL_FINGERDOWN, middle, middle, 400)), 0) << "a finger of no window";

    // Touch turned off with a finger down: once it lifts, the mouse events
    // SDL makes from fingers are the kit's again.
    EXPECT_EQ(give(finger(1, SDL_FINGERDOWN, middle, middle, 500)), 1);
    viewCoreSetTouch(view, 0);
    EXPECT_EQ(give(finger(1, SDL_FINGERUP, middle, middle, 600)), 0);
    hold(KMOD_LSHIFT);
    EXPECT_EQ(give(button(1, true, 240, 160, SDL_TOUCH_MOUSEID)), 1);
    EXPECT_EQ(give(button(1, false, 240, 160, SDL_TOUCH_MOUSEID)), 1);
    hold(KMOD_NONE);
}

// Attaching the window to another view while a finger the first one took
// is down: the finger was the first view's, and nothing of it carries
// over.  The new view, without touch, takes SDL's mouse events from
// fingers as the mouse's; the old view hears nothing more.
TEST_F(Sdl2Adapter, AttachingAgainWithAFingerDownForgetsIt)
{
    const float middle = 0.5f, right = 0.5f + 20.0f / 480.0f;
    ASSERT_TRUE(viewCoreSetTouch(view, 1));
    ASSERT_EQ(give(finger(1, SDL_FINGERDOWN, middle, middle, 100)), 1);

    ViewCore *second = viewCoreCreate(nullptr);
    ASSERT_TRUE(viewSdl2Attach(window, second));
    hold(KMOD_LSHIFT);
    EXPECT_EQ(give(button(1, true, 240, 160, SDL_TOUCH_MOUSEID)), 1);
    EXPECT_EQ(give(motion(1, 250, 160, SDL_BUTTON_LMASK)), 1);
    EXPECT_EQ(give(button(1, false, 250, 160, SDL_TOUCH_MOUSEID)), 1);
    hold(KMOD_NONE);
    EXPECT_FLOAT_EQ(pose(second).rotY, 10.0f) << "10 logical pixels, as a Shift drag";
    EXPECT_EQ(give(finger(1, SDL_FINGERMOTION, right, middle, 150)), 0);
    EXPECT_EQ(give(finger(1, SDL_FINGERUP, right, middle, 200)), 0);
    EXPECT_FLOAT_EQ(pose().rotY, 0.0f) << "the first view heard nothing more";
    viewSdl2Detach(window);
    viewCoreDestroy(second);
}

} // namespace
