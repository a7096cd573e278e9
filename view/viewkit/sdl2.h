/* sdl2.h - the view kit's adapter for SDL2 windows.
 *
 * Attaches a core view (<viewkit/core.h>) to an SDL window; the program
 * keeps its own event loop and hands each event to viewSdl2HandleEvent,
 * which gives it to the view of the window it belongs to.  CMake:
 * find_package(ViewKit COMPONENTS sdl2), target ViewKit::sdl2.  pkg-config:
 * viewkit-sdl2.
 *
 *   ViewCore *view = viewCoreCreate(&desc);
 *   viewSdl2Attach(window, view);
 *   while (SDL_WaitEvent(&e)) {
 *       if (e.type == SDL_QUIT) break;
 *       viewSdl2HandleEvent(&e);      your own handling goes on as before
 *       draw; SDL_GL_SwapWindow(window);
 *   }
 *   viewSdl2Detach(window); viewCoreDestroy(view);
 *
 * What it does:
 *   - gives the core positions and sizes in drawable pixels (window
 *     coordinates scaled by SDL_GL_GetDrawableSize / SDL_GetWindowSize), so
 *     the pan follows the pointer on HiDPI screens too;
 *   - passes pointer motion only while a button is held, as GLUT does;
 *   - binds what the GLUT kit binds: Shift, Shift+Ctrl, Ctrl and Alt left
 *     drags; x X y Y z Z (from SDL_TEXTINPUT, so the keyboard layout is
 *     honoured); the arrow and page keys alone, with Alt and with Ctrl;
 *     Shift+Enter; Escape pushes an SDL_QUIT event, the host decides what
 *     that ends;
 *   - a modifier key's own event counts the modifiers held before it, as X
 *     and GLUT report them.
 *
 * What it does not do: exit, menus, GL calls, drawing, swapping, or take or
 * filter events: the program still sees every event.  One view per window;
 * a view may serve one window only.  Call it from the thread that runs
 * SDL's events.
 */
#ifndef VIEWKIT_SDL2_H
#define VIEWKIT_SDL2_H

#include "core.h"

#ifdef __cplusplus
extern "C" {
#endif

struct SDL_Window;
union SDL_Event;

/* Attaches view to window and hands it the window's current drawable size.
 * A window already attached gets the new view.  1 on success, 0 if memory
 * ran out (nothing is changed then). */
VIEWKIT_API int viewSdl2Attach(struct SDL_Window *window, ViewCore *view);
/* Forgets the window; call it before SDL_DestroyWindow.  The view is the
 * program's to destroy. */
VIEWKIT_API void viewSdl2Detach(struct SDL_Window *window);
/* Gives one event to the view of its window: the handled flag (redraw when
 * 1); 0 for events of other windows and of no window. */
VIEWKIT_API int viewSdl2HandleEvent(const union SDL_Event *event);

#ifdef __cplusplus
}
#endif
#endif
