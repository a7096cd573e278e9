// Attaching views to SDL windows: a short list of windows, one entry each,
// allocated at attach and freed at detach, never per event.
#include <cstdlib>

#include "attachment.h"
#include "viewkit/sdl2.h"

static Attachment *attachments = nullptr;

Attachment *sdl2AttachmentOf(Uint32 windowId)
{
    for (Attachment *a = attachments; a; a = a->next)
        if (a->windowId == windowId) return a;
    return nullptr;
}

void sdl2TakeSizes(Attachment *a)
{
    SDL_GetWindowSize(a->window, &a->windowWidth, &a->windowHeight);
    SDL_GL_GetDrawableSize(a->window, &a->bufferWidth, &a->bufferHeight);
    viewCoreResize(a->view, a->bufferWidth, a->bufferHeight);
}

int viewSdl2Attach(SDL_Window *window, ViewCore *view)
{
    Attachment *a = sdl2AttachmentOf(SDL_GetWindowID(window));
    if (!a) {
        a = static_cast<Attachment *>(calloc(1, sizeof(Attachment)));
        if (!a) return 0;
        a->window = window;
        a->windowId = SDL_GetWindowID(window);
        a->next = attachments;
        attachments = a;
    }
    a->view = view;
    sdl2TakeSizes(a);
    return 1;
}

void viewSdl2Detach(SDL_Window *window)
{
    const Uint32 id = SDL_GetWindowID(window);
    for (Attachment **link = &attachments; *link; link = &(*link)->next) {
        Attachment *a = *link;
        if (a->windowId != id) continue;
        *link = a->next;
        free(a);
        return;
    }
}
