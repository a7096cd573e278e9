// SDL events into the core: positions in drawable pixels, SDL's keys as the
// kit's, Escape as its window's close event.  Each says whether the kit took
// the event: sizes and window events are only watched.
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

// Escape taken as the quit request closes the window that saw it: its own
// close event, as the window manager's close button sends, so a program
// with two windows keeps the other.  The request is then done with.
static void closeOnQuit(const Attachment *a)
{
    if (!viewCoreQuitRequested(a->view)) return;
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.timestamp = SDL_GetTicks();
    close.window.windowID = a->windowId;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);
    viewCoreClearQuit(a->view);
}

static int onKey(Attachment *a, const SDL_Keysym &key)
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
static int onText(Attachment *a, const char *text)
{
    const int mods = kitMods(held());
    const unsigned char first = static_cast<unsigned char>(text[0]);
    if (first == 0 || text[1] != 0) return viewCoreChar(a->view, 0, mods); // not one of the kit's
    return viewCoreChar(a->view, first, mods);
}

// A button, with the release of a press the kit took counted as taken.
static int onButton(Attachment *a, const SDL_MouseButtonEvent &b, int pressed)
{
    const int bit = b.button < 31 ? 1 << b.button : 0;
    // SDL's left button is 1; the core's is 0 and any other number is another.
    const int taken =
        viewCoreButton(a->view, b.button == SDL_BUTTON_LEFT ? int{VIEW_BUTTON_LEFT} : int{b.button},
                       pressed ? VIEW_PRESS : VIEW_RELEASE, toPixels(b.x, a->bufferWidth, a->windowWidth),
                       toPixels(b.y, a->bufferHeight, a->windowHeight), kitMods(held()));
    return viewButtonTaken(&a->buttonsTaken, bit, pressed, taken);
}

static int onWheel(Attachment *a, const SDL_MouseWheelEvent &w)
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
static int onFinger(Attachment *a, const SDL_TouchFingerEvent &f)
{
    const int phase = f.type == SDL_FINGERDOWN ? VIEW_TOUCH_DOWN
                      : f.type == SDL_FINGERUP ? VIEW_TOUCH_UP
                                               : VIEW_TOUCH_MOVE;
    const Uint64 id = static_cast<Uint64>(f.fingerId);
    const int taken =
        viewCoreTouch(a->view, static_cast<int>((id ^ (id >> 32)) & 0x7fffffff), phase,
                      f.x * static_cast<float>(a->bufferWidth), f.y * static_cast<float>(a->bufferHeight),
                      static_cast<double>(f.timestamp));
    // Counted down at every lift, taken or not: touch turned off while
    // fingers were down must not leave their count behind.
    if (taken && phase == VIEW_TOUCH_DOWN) a->fingersTaken++;
    if (phase == VIEW_TOUCH_UP && a->fingersTaken > 0) a->fingersTaken--;
    return taken;
}

// The mouse events SDL makes from fingers the view already takes as touch.
static bool fromTakenFinger(const Attachment *a, Uint32 which)
{
    return which == SDL_TOUCH_MOUSEID && a->fingersTaken > 0;
}

int viewSdl2HandleEvent(const SDL_Event *e)
{
    Attachment *a = nullptr;
    switch (e->type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        a = sdl2AttachmentOf(e->button.windowID);
        if (!a || fromTakenFinger(a, e->button.which)) return 0;
        return onButton(a, e->button, e->type == SDL_MOUSEBUTTONDOWN);
    case SDL_MOUSEMOTION:
        a = sdl2AttachmentOf(e->motion.windowID);
        // Motion with no button held is not a drag's, as with GLUT's motion callback.
        if (!a || e->motion.state == 0 || fromTakenFinger(a, e->motion.which)) return 0;
        return viewCoreMotion(a->view, toPixels(e->motion.x, a->bufferWidth, a->windowWidth),
                              toPixels(e->motion.y, a->bufferHeight, a->windowHeight));
    case SDL_MOUSEWHEEL:
        a = sdl2AttachmentOf(e->wheel.windowID);
        return a && e->wheel.which != SDL_TOUCH_MOUSEID ? onWheel(a, e->wheel) : 0;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: a = sdl2AttachmentOf(e->tfinger.windowID); return a ? onFinger(a, e->tfinger) : 0;
    case SDL_KEYUP:
        heldNow = e->key.keysym.mod; // every window's: there is one keyboard
        heldKnown = true;
        return 0;
    case SDL_KEYDOWN:
        heldNow = e->key.keysym.mod;
        heldKnown = true;
        a = sdl2AttachmentOf(e->key.windowID);
        return a ? onKey(a, e->key.keysym) : 0;
    case SDL_TEXTINPUT: a = sdl2AttachmentOf(e->text.windowID); return a ? onText(a, e->text.text) : 0;
    case SDL_WINDOWEVENT:
        // Any of them may follow a change of size or density, even one that
        // keeps the window's size (a move to a denser display): read again.
        a = sdl2AttachmentOf(e->window.windowID);
        if (a) sdl2TakeSizes(a);
        return 0;
    case SDL_DISPLAYEVENT: sdl2TakeAllSizes(); return 0;
    default: return 0;
    }
}
