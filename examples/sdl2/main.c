/* A lit orange box on dark blue in a 480 x 320 SDL2 window, drawn with
 * shaders (OpenGL 3.3 core) from the view kit's matrices: Shift + drag turns
 * it, Ctrl + drag and the wheel zoom, Alt + drag pans, the arrow keys and
 * x y z turn it, fingers turn, pan and pinch it, Escape quits. */
#include <SDL.h>
#include <stdio.h>
#include <viewkit/sdl2.h>

#include "box.h"

static SDL_Window *window;
static ViewCore *view;

static void draw(void)
{
    float modelview[16], projection[16];
    viewCoreModelview(view, modelview);
    viewCoreProjection(view, projection);
    int width, height;
    SDL_GL_GetDrawableSize(window, &width, &height);
    boxDraw(modelview, projection, width, height);
    SDL_GL_SwapWindow(window);
}

int main(int argc, char **argv)
{
    (void)argc, (void)argv; /* SDL's main takes them */
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "sdl2_box: SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow("SDL2 box", 0, 0, 480, 320, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : NULL;
    if (!context) {
        fprintf(stderr, "sdl2_box: no OpenGL 3.3 window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    if (!boxCreate()) {
        SDL_Quit();
        return 1;
    }

    /* The view: the box's square of -1..1 stays whole in any window shape. */
    ViewCoreDesc desc = {0};
    desc.left = -1, desc.right = 1, desc.bottom = -1, desc.top = 1, desc.zNear = -10, desc.zFar = 10;
    view = viewCoreCreate(&desc);
    if (!view || !viewSdl2Attach(window, view)) {
        fprintf(stderr, "sdl2_box: out of memory\n");
        SDL_Quit();
        return 1;
    }

    viewCoreSetWheelZoom(view, 1.1f); /* 10% per notch */
    viewCoreSetTouch(view, 1);        /* one finger turns, two pan and pinch */

    /* Wait for input, take everything that came, and draw only when the
     * view changed (input, a new shape) or the window shows again. */
    int running = 1, exposed = 1;
    SDL_Event event;
    while (running) {
        if (viewCoreTakeChanged(view) || exposed) {
            exposed = 0;
            draw();
        }
        if (!SDL_WaitEvent(&event)) break;
        do {
            if (event.type == SDL_QUIT) running = 0;
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)
                running = 0; /* Escape sends this too */
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) exposed = 1;
            viewSdl2HandleEvent(&event);
        } while (SDL_PollEvent(&event));
    }
    viewSdl2Detach(window);
    viewCoreDestroy(view);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
