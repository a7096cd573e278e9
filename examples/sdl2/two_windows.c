/* Two SDL2 windows side by side, one GL context, a view each: a drag in one
 * turns only that window's box, and Escape closes only the window it was
 * typed in, as its close button does.  The program ends with its last
 * window. */
#include <SDL.h>
#include <stdio.h>
#include <viewkit/sdl2.h>

#include "box.h"

typedef struct Pane {
    SDL_Window *window; /* NULL once closed */
    ViewCore *view;
} Pane;

static int openPane(Pane *pane, const char *title, int x)
{
    pane->window = SDL_CreateWindow(title, x, 0, 320, 240, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    ViewCoreDesc desc = {0}; /* -1..1 on every axis */
    pane->view = viewCoreCreate(&desc);
    return pane->window && pane->view && viewSdl2Attach(pane->window, pane->view);
}

static void closePane(Pane *pane)
{
    viewSdl2Detach(pane->window);
    SDL_DestroyWindow(pane->window);
    viewCoreDestroy(pane->view);
    pane->window = NULL;
}

static void drawPane(const Pane *pane, SDL_GLContext context)
{
    float modelview[16], projection[16];
    viewCoreModelview(pane->view, modelview);
    viewCoreProjection(pane->view, projection);
    int width, height;
    SDL_GL_MakeCurrent(pane->window, context);
    SDL_GL_GetDrawableSize(pane->window, &width, &height);
    boxDraw(modelview, projection, width, height);
    SDL_GL_SwapWindow(pane->window);
}

int main(int argc, char **argv)
{
    (void)argc, (void)argv; /* SDL's main takes them */
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "sdl2_two_windows: SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Pane panes[2] = {{0}};
    if (!openPane(&panes[0], "Left box", 0) || !openPane(&panes[1], "Right box", 340)) {
        fprintf(stderr, "sdl2_two_windows: no windows: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_GLContext context = SDL_GL_CreateContext(panes[0].window);
    if (!context || !boxCreate()) {
        fprintf(stderr, "sdl2_two_windows: no OpenGL 3.3 context: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }

    int open = 2, exposed = 1;
    SDL_Event event;
    while (open > 0) {
        for (int i = 0; i < 2; i++)
            if (panes[i].window && (viewCoreTakeChanged(panes[i].view) || exposed))
                drawPane(&panes[i], context);
        exposed = 0;
        if (!SDL_WaitEvent(&event)) break;
        do {
            viewSdl2HandleEvent(&event);
            if (event.type == SDL_QUIT) open = 0;
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) exposed = 1;
            /* The close button, or Escape: that window only. */
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)
                for (int i = 0; i < 2; i++)
                    if (panes[i].window && SDL_GetWindowID(panes[i].window) == event.window.windowID) {
                        closePane(&panes[i]);
                        open--;
                    }
        } while (SDL_PollEvent(&event));
    }
    for (int i = 0; i < 2; i++)
        if (panes[i].window) closePane(&panes[i]);
    SDL_GL_DeleteContext(context);
    SDL_Quit();
    return 0;
}
