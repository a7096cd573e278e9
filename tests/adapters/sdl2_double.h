// A stand-in for the SDL calls the SDL2 adapter makes, linked in place of
// libSDL2: windows are plain records with an id and sizes a test sets, the
// modifier state, hints and event states are what the test says, and
// pushed events are kept for the test to read.  Events themselves the test builds and hands to
// viewSdl2HandleEvent, as a program's loop does.
#ifndef SDL2_DOUBLE_H
#define SDL2_DOUBLE_H

#include <SDL.h>

#include <vector>

// A window with this id (1 .. 3) and sizes; the id's earlier window is gone.
SDL_Window *sdlCreate(Uint32 id, int width, int height, int drawableWidth, int drawableHeight);
void sdlSetSizes(SDL_Window *window, int width, int height, int drawableWidth, int drawableHeight);
// The window is gone: SDL_GetWindowFromID no longer finds it.
void sdlDestroy(SDL_Window *window);
// Every window is gone, as before the first was made.
void sdlDestroyAll(void);
// What SDL_GetModState reports.
void sdlSetModState(SDL_Keymod mods);
// Every hint unset and every event type enabled, as at SDL_Init.
void sdlResetHints(void);
// The events pushed so far, and forgetting them.
const std::vector<SDL_Event> &sdlPushed(void);
void sdlClearPushed(void);

#endif
