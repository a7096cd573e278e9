// SDL events into the core: positions in drawable pixels, SDL's keys and
// buttons as the kit's, Escape as its window's close event.  Each says
// whether the kit took the event: sizes and window events are only watched.
// What a gesture holds (fingers, a drag) the view keeps; this file reads it
// there.
#include <algorithm>
#include <climits>

#include "adapter/taken_buttons.h"
#include "attachment.h"
#include "viewkit/sdl2.h"

// The modifiers as the events so far leave them.  SDL_GetModState() is the
// state after every event SDL has already read, so a press and release of
// Alt around a click, read in one go, would hide the Alt from the click.
static Uint16 heldNow = 0;
static bool heldKnown = false;

static Uint16 held(void)
{
    if (!heldKnown) {
        heldNow = static_cast<Uint16>(SDL_GetModState());
        heldKnown = true;
    }
    return heldNow;
}

static int kitMods(Uint16 sdl)
{
    return ((sdl & KMOD_SHIFT) ? VIEW_MOD_SHIFT : 0) | ((sdl & KMOD_CTRL) ? VIEW_MOD_CTRL : 0) |
           ((sdl & KMOD_ALT) ? VIEW_MOD_ALT : 0);
}

// SDL counts a modifier key in its own key-down event; X and GLUT report the
// modifiers held before it, which is what a drag's mode has always seen.
static Uint16 heldBefore(const SDL_Keysym &key)
{
    switch (key.sym) {
    case SDLK_LSHIFT: return key.mod & ~KMOD_LSHIFT;
    case SDLK_RSHIFT: return key.mod & ~KMOD_RSHIFT;
    case SDLK_LCTRL: return key.mod & ~KMOD_LCTRL;
    case SDLK_RCTRL: return key.mod & ~KMOD_RCTRL;
    case SDLK_LALT: return key.mod & ~KMOD_LALT;
    case SDLK_RALT: return key.mod & ~KMOD_RALT;
    default: return key.mod;
    }
}

// Window coordinates to drawable pixels, per axis, kept to an int.
static int toPixels(int v, int buffer, int window)
{
    if (window <= 0 || buffer == window) return v;
    const long long scaled = static_cast<long long>(v) * buffer / window;
    if (scaled < INT_MIN) return INT_MIN;
    if (scaled > INT_MAX) return INT_MAX;
    return static_cast<int>(scaled);
}

static int viewKey(SDL_Keycode key)
{
    switch (key) {
    case SDLK_LEFT: return VIEW_KEY_LEFT;
    case SDLK_UP: return VIEW_KEY_UP;
    case SDLK_RIGHT: return VIEW_KEY_RIGHT;
    case SDLK_DOWN: return VIEW_KEY_DOWN;
    case SDLK_PAGEUP: return VIEW_KEY_PAGE_UP;
    case SDLK_PAGEDOWN: return VIEW_KEY_PAGE_DOWN;
    default: return 0;
    }
}

// The highest id of a window that has had a window event or been attached:
// SDL numbers its windows from 1 upwards and never reuses an id, so every
// window it holds has an id up to this one, bar windows made since that
// have not been shown yet.
static Uint32 highestId = 0;

static void noteWindow(Uint32 id)
{
    if (id > highestId && SDL_GetWindowFromID(id)) highestId = id;
}

// Whether SDL holds no window but this one.  SDL2 lists its windows to
// no one, so look up every id another may have: those up to the highest
// noted, and a run of ids past it for windows not shown yet.  Only on
// Escape, and each look-up is a walk of a short list.
static bool onlyWindow(Uint32 id)
{
    const Uint64 last = Uint64{std::max(id, highestId)} + 64;
    for (Uint64 other = 1; other <= last; other++)
        if (other != id && SDL_GetWindowFromID(static_cast<Uint32>(other))) return false;
    return true;
}

// Escape taken as the quit request closes the window that saw it as the
// window manager's close button does: that window's close event, so a
// program with two windows keeps the other, and then, when it is SDL's
// last window and SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE allows it (SDL's
// default), SDL_QUIT, as SDL adds it for the close button.  A pushed close
// event alone has no SDL_QUIT behind it.  The request is then done with.
static void closeOnQuit(const Sdl2Attachment *a)
{
    if (!viewCoreQuitRequested(a->view)) return;
    viewCoreClearQuit(a->view);
    if (SDL_GetEventState(SDL_WINDOWEVENT) == SDL_ENABLE) {
        SDL_Event close{};
        close.type = SDL_WINDOWEVENT;
        close.window.windowID = a->windowId;
        close.window.event = SDL_WINDOWEVENT_CLOSE;
        SDL_PushEvent(&close); // which stamps the time
    }
#ifdef SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE
    const bool quitOnLast = SDL_GetHintBoolean(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, SDL_TRUE);
#else
    const bool quitOnLast = true; // before SDL 2.0.22, always
#endif
    if (quitOnLast && SDL_GetEventState(SDL_QUIT) == SDL_ENABLE && onlyWindow(a->windowId)) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}

static int onKey(Sdl2Attachment *a, const SDL_Keysym &key)
{
    const int mods = kitMods(heldBefore(key));
    // Escape and Enter come as keys only; letters come as text.  Every other
    // key still sets the mode a running drag uses.
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER)
        return viewCoreChar(a->view, VIEW_CHAR_ENTER, mods);
    if (key.sym != SDLK_ESCAPE) return viewCoreKey(a->view, viewKey(key.sym), mods);
    const int taken = viewCoreChar(a->view, VIEW_CHAR_ESCAPE, mods);
    if (taken) closeOnQuit(a);
    return taken;
}

// One typed character, as GLUT's keyboard callback gets it: text of a
// single byte (the letters the kit binds are ASCII).
static int onText(Sdl2Attachment *a, const char *text)
{
    const int mods = kitMods(held());
    const unsigned char first = static_cast<unsigned char>(text[0]);
    if (first == 0 || text[1] != 0) return viewCoreChar(a->view, 0, mods); // not one of the kit's
    return viewCoreChar(a->view, first, mods);
}

// SDL numbers its buttons from 1, left, middle, right, then the side
// buttons; the core, as GLUT, from 0 in the same order.
static int viewButton(Uint8 button) { return button - SDL_BUTTON_LEFT; }

// A button, with the release of a press the kit took counted as taken.
static int onButton(Sdl2Attachment *a, const SDL_MouseButtonEvent &b, int pressed)
{
    const int bit = b.button < 31 ? 1 << b.button : 0;
    const int taken = viewCoreButton(a->view, viewButton(b.button), pressed ? VIEW_PRESS : VIEW_RELEASE,
                                     toPixels(b.x, a->bufferWidth, a->windowWidth),
                                     toPixels(b.y, a->bufferHeight, a->windowHeight), kitMods(held()));
    return viewButtonTaken(&a->buttonsTaken, bit, pressed, taken);
}

static int onWheel(Sdl2Attachment *a, const SDL_MouseWheelEvent &w)
{
#if SDL_VERSION_ATLEAST(2, 0, 18)
    float notches = w.preciseY;
#else
    float notches = static_cast<float>(w.y);
#endif
    if (w.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
    int x, y;
#if SDL_VERSION_ATLEAST(2, 26, 0)
    x = w.mouseX, y = w.mouseY;
#else
    SDL_GetMouseState(&x, &y);
#endif
    return viewCoreWheel(a->view, notches, toPixels(x, a->bufferWidth, a->windowWidth),
                         toPixels(y, a->bufferHeight, a->windowHeight));
}

// A finger, at its window-relative position (0 .. 1) in drawable pixels.
// SDL's 64-bit ids fold into the core's int; SDL's timestamps are
// milliseconds.
static int onFinger(Sdl2Attachment *a, const SDL_TouchFingerEvent &f)
{
    const int phase = f.type == SDL_FINGERDOWN ? VIEW_TOUCH_DOWN
                      : f.type == SDL_FINGERUP ? VIEW_TOUCH_UP
                                               : VIEW_TOUCH_MOVE;
    const Uint64 id = static_cast<Uint64>(f.fingerId);
    return viewCoreTouch(a->view, static_cast<int>((id ^ (id >> 32)) & 0x7fffffff), phase,
                         f.x * static_cast<float>(a->bufferWidth), f.y * static_cast<float>(a->bufferHeight),
                         static_cast<double>(f.timestamp));
}

// The mouse events SDL makes from a finger, when the view takes fingers as
// touch: SDL sends a finger's press and release as the mouse's before the
// finger's own event, so only the view's setting, not the fingers it has
// seen, tells them apart in time.
static bool fromTouch(const Sdl2Attachment *a, Uint32 which)
{
    return which == SDL_TOUCH_MOUSEID && viewCoreTouchEnabled(a->view);
}

// The window an event names; 0 for none.
static Uint32 windowOf(const SDL_Event *e)
{
    switch (e->type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return e->button.windowID;
    case SDL_MOUSEMOTION: return e->motion.windowID;
    case SDL_MOUSEWHEEL: return e->wheel.windowID;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return e->tfinger.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return e->key.windowID;
    case SDL_TEXTINPUT: return e->text.windowID;
    case SDL_WINDOWEVENT: return e->window.windowID;
    default: return 0;
    }
}

int viewSdl2HandleEvent(const SDL_Event *e)
{
    Sdl2Attachment *a = sdl2AttachmentOf(windowOf(e));
    switch (e->type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (!a || fromTouch(a, e->button.which)) return 0;
        return onButton(a, e->button, e->type == SDL_MOUSEBUTTONDOWN);
    case SDL_MOUSEMOTION:
        // Motion with no button held is not a drag's, as with GLUT's motion callback.
        if (!a || e->motion.state == 0 || fromTouch(a, e->motion.which)) return 0;
        return viewCoreMotion(a->view, toPixels(e->motion.x, a->bufferWidth, a->windowWidth),
                              toPixels(e->motion.y, a->bufferHeight, a->windowHeight));
    case SDL_MOUSEWHEEL: return a && e->wheel.which != SDL_TOUCH_MOUSEID ? onWheel(a, e->wheel) : 0;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return a ? onFinger(a, e->tfinger) : 0;
    case SDL_KEYUP:
        heldNow = e->key.keysym.mod; // every window's: there is one keyboard
        heldKnown = true;
        return 0;
    case SDL_KEYDOWN:
        heldNow = e->key.keysym.mod;
        heldKnown = true;
        return a ? onKey(a, e->key.keysym) : 0;
    case SDL_TEXTINPUT: return a ? onText(a, e->text.text) : 0;
    case SDL_WINDOWEVENT:
        // Any of them may follow a change of size or density, even one that
        // keeps the window's size (a move to a denser display): read again.
        if (a) sdl2TakeSizes(a);
        noteWindow(e->window.windowID);
        return 0;
    case SDL_DISPLAYEVENT: sdl2TakeAllSizes(); return 0;
    default: return 0;
    }
}
