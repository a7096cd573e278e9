// SDL events into the core: positions in drawable pixels, SDL's keys as the
// kit's, Escape as an SDL_QUIT event.
#include <climits>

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

static int onKey(Attachment *a, const SDL_Keysym &key)
{
    const int mods = kitMods(heldBefore(key));
    // Escape and Enter come as keys only; letters come as text.  Every other
    // key still sets the mode a running drag uses.
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) return viewCoreChar(a->view, VIEW_CHAR_ENTER, mods);
    if (key.sym != SDLK_ESCAPE) return viewCoreKey(a->view, viewKey(key.sym), mods);
    // The core has taken Escape as a quit request: pass it on as SDL's own.
    const int handled = viewCoreChar(a->view, VIEW_CHAR_ESCAPE, mods);
    SDL_Event quit;
    SDL_zero(quit);
    quit.type = SDL_QUIT;
    quit.quit.timestamp = SDL_GetTicks();
    SDL_PushEvent(&quit);
    return handled;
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

int viewSdl2HandleEvent(const SDL_Event *e)
{
    Attachment *a = nullptr;
    switch (e->type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        a = sdl2AttachmentOf(e->button.windowID);
        if (!a) return 0;
        // SDL's left button is 1; the core's is 0 and any other number is another.
        return viewCoreButton(a->view, e->button.button == SDL_BUTTON_LEFT ? int{VIEW_BUTTON_LEFT} : int{e->button.button},
                              e->type == SDL_MOUSEBUTTONDOWN ? VIEW_PRESS : VIEW_RELEASE,
                              toPixels(e->button.x, a->bufferWidth, a->windowWidth),
                              toPixels(e->button.y, a->bufferHeight, a->windowHeight), kitMods(held()));
    case SDL_MOUSEMOTION:
        a = sdl2AttachmentOf(e->motion.windowID);
        // Motion with no button held is not a drag's, as with GLUT's motion callback.
        if (!a || e->motion.state == 0) return 0;
        return viewCoreMotion(a->view, toPixels(e->motion.x, a->bufferWidth, a->windowWidth),
                              toPixels(e->motion.y, a->bufferHeight, a->windowHeight));
    case SDL_KEYUP:
        heldNow = e->key.keysym.mod; // every window's: there is one keyboard
        heldKnown = true;
        return 0;
    case SDL_KEYDOWN:
        heldNow = e->key.keysym.mod;
        heldKnown = true;
        a = sdl2AttachmentOf(e->key.windowID);
        return a ? onKey(a, e->key.keysym) : 0;
    case SDL_TEXTINPUT:
        a = sdl2AttachmentOf(e->text.windowID);
        return a ? onText(a, e->text.text) : 0;
    case SDL_WINDOWEVENT:
        a = sdl2AttachmentOf(e->window.windowID);
        if (!a || e->window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return 0;
        sdl2TakeSizes(a);
        return 1;
    default: return 0;
    }
}
