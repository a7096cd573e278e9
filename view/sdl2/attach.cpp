// Attaching views to SDL windows: a short list of windows, one entry each,
// allocated at attach and freed at detach, never per event.
#include <cstdlib>

#include "adapter/resize.h"
#include "attachment.h"
#include "viewkit/sdl2.h"

static Sdl2Attachment *attachments = nullptr;

Sdl2Attachment *sdl2AttachmentOf(Uint32 windowId)
{
    if (windowId == 0) return nullptr; // an event of no window
    for (Sdl2Attachment *a = attachments; a; a = a->next)
        if (a->windowId == windowId) return a;
    return nullptr;
}

void sdl2TakeSizes(Sdl2Attachment *a)
{
    // By id, so a window destroyed without detaching is never touched.
    SDL_Window *window = SDL_GetWindowFromID(a->windowId);
    if (!window) return;
    SDL_GetWindowSize(window, &a->windowWidth, &a->windowHeight);
    SDL_GL_GetDrawableSize(window, &a->bufferWidth, &a->bufferHeight);
    viewResizeFromWindow(a->view, a->windowWidth, a->bufferWidth, a->bufferHeight);
}

void sdl2TakeAllSizes(void)
{
    for (Sdl2Attachment *a = attachments; a; a = a->next)
        sdl2TakeSizes(a);
}

int viewSdl2Attach(SDL_Window *window, ViewCore *view)
{
    const Uint32 id = SDL_GetWindowID(window);
    if (id == 0) return 0; // not a window
    Sdl2Attachment *a = sdl2AttachmentOf(id);
    if (!a) {
        a = static_cast<Sdl2Attachment *>(calloc(1, sizeof(Sdl2Attachment)));
        if (!a) return 0;
        a->windowId = id;
        a->next = attachments;
        attachments = a;
    }
    // Attaching again starts afresh: nothing held carries on.
    a->view = view;
    a->buttonsTaken = 0;
    sdl2TakeSizes(a);
    return 1;
}

void viewSdl2Detach(SDL_Window *window)
{
    const Uint32 id = SDL_GetWindowID(window);
    for (Sdl2Attachment **link = &attachments; *link; link = &(*link)->next) {
        Sdl2Attachment *a = *link;
        if (a->windowId != id) continue;
        *link = a->next;
        free(a);
        return;
    }
}
