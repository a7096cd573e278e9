// The SDL stand-in: three window records, SDL's getters on them.
#include "sdl2_double.h"

#include <map>
#include <set>
#include <string>

// One record per window id; SDL_GetWindowFromID finds it only while its id field equals its slot.
struct SDL_Window {
    Uint32 id; // 0: no window
    int width, height, drawableWidth, drawableHeight;
};

// Indexed by window id, so ids 1 to 3 are the usable slots and slot 0 never holds a window.
static SDL_Window windows[4];
static SDL_Keymod modState = KMOD_NONE;
static std::vector<SDL_Event> pushed;
static std::map<std::string, std::string> hints;
static std::set<Uint32> ignored; // event types set to SDL_IGNORE

SDL_Window *sdlCreate(Uint32 id, int width, int height, int drawableWidth, int drawableHeight)
{
    // The slot is the id itself, so a second create with the same id reuses the same record and
    // pointer, replacing the earlier window.
    SDL_Window *w = &windows[id];
    w->id = id;
    sdlSetSizes(w, width, height, drawableWidth, drawableHeight);
    return w;
}

void sdlSetSizes(SDL_Window *window, int width, int height, int drawableWidth, int drawableHeight)
{
    window->width = width, window->height = height;
    window->drawableWidth = drawableWidth, window->drawableHeight = drawableHeight;
}

// Zeroing sets id to 0, so SDL_GetWindowFromID stops matching the slot while the pointer stays
// valid.
void sdlDestroy(SDL_Window *window) { *window = SDL_Window{}; }
void sdlDestroyAll(void)
{
    for (SDL_Window &w : windows)
        w = SDL_Window{};
}
void sdlSetModState(SDL_Keymod mods) { modState = mods; }
void sdlResetHints(void)
{
    hints.clear();
    ignored.clear();
}
const std::vector<SDL_Event> &sdlPushed(void) { return pushed; }
void sdlClearPushed(void) { pushed.clear(); }

// ---- the SDL calls the adapter makes ----

SDL_Window *SDL_GetWindowFromID(Uint32 id)
{
    // An id of 0, an id of 4 or more, or a destroyed slot whose id is now 0 all give null.
    return id > 0 && id < 4 && windows[id].id == id ? &windows[id] : nullptr;
}
Uint32 SDL_GetWindowID(SDL_Window *window) { return window ? window->id : 0; }
void SDL_GetWindowSize(SDL_Window *window, int *w, int *h) { *w = window->width, *h = window->height; }
void SDL_GL_GetDrawableSize(SDL_Window *window, int *w, int *h)
{
    *w = window->drawableWidth, *h = window->drawableHeight;
}
SDL_Keymod SDL_GetModState(void) { return modState; }
// A fixed count, so every call sees the same moment.
Uint32 SDL_GetTicks(void) { return 1000; }
int SDL_PushEvent(SDL_Event *event)
{
    pushed.push_back(*event);
    // Keeps a copy of the event and reports it as queued.
    return 1;
}
SDL_bool SDL_SetHint(const char *name, const char *value)
{
    hints[name] = value;
    return SDL_TRUE;
}
// As SDL: "0" and "false" are false, anything else true, unset the default.
SDL_bool SDL_GetHintBoolean(const char *name, SDL_bool defaultValue)
{
    const auto hint = hints.find(name);
    if (hint == hints.end()) return defaultValue;
    return hint->second == "0" || hint->second == "false" ? SDL_FALSE : SDL_TRUE;
}
Uint8 SDL_EventState(Uint32 type, int state)
{
    // Gives the state before the change: ignoring SDL_QUIT returns SDL_ENABLE the first time and
    // SDL_IGNORE after that. Any other state, such as a query, only reports.
    const Uint8 was = ignored.count(type) ? SDL_IGNORE : SDL_ENABLE;
    if (state == SDL_IGNORE) ignored.insert(type);
    if (state == SDL_ENABLE) ignored.erase(type);
    return was;
}
