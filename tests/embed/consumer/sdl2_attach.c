/* The SDL2 adapter in a program of its own, on SDL's dummy video driver
 * (no display): a 300 x 100 window hands the view its size, so the default
 * -1..1 box is widened to -3..3 across, and Escape ends the program as that
 * window's close button would: its SDL_WINDOWEVENT_CLOSE and, as it is the
 * program's only window, SDL_QUIT. */
#include <SDL.h>
#include <stdio.h>
#include <viewkit/sdl2.h>

int main(void)
{
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "sdl2_attach: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window *window = SDL_CreateWindow("embed", 0, 0, 300, 100, 0);
    ViewCore *view = viewCoreCreate(NULL);
    int ok = window && view && viewSdl2Attach(window, view);
    if (ok) {
        float p[16];
        viewCoreProjection(view, p);
        printf("sdl2: projection x %.4f, y %.4f (expected 0.3333, 1.0000)\n", p[0], p[5]);
        ok = p[0] > 0.3333f && p[0] < 0.3334f && p[5] == 1.0f;

        SDL_Event e;
        SDL_zero(e);
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(window);
        e.key.state = SDL_PRESSED;
        e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        e.key.keysym.sym = SDLK_ESCAPE;
        ok = viewSdl2HandleEvent(&e) && ok;
        int closed = 0, quit = 0;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) quit = 1;
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE &&
                e.window.windowID == SDL_GetWindowID(window))
                closed = 1;
        }
        printf("sdl2: Escape %s its window's close, %s SDL_QUIT\n", closed ? "pushed" : "did not push",
               quit ? "and pushed" : "not");
        ok = ok && closed && quit;
        viewSdl2Detach(window);
    }
    viewCoreDestroy(view);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    printf("%s\n", ok ? "ok: sdl2 adapter" : "FAIL: sdl2 adapter");
    return ok ? 0 : 1;
}
