// Inside the SDL2 adapter: what it keeps per attached window.
#ifndef VIEW_SDL2_ATTACHMENT_H
#define VIEW_SDL2_ATTACHMENT_H

#include <SDL.h>

#include "viewkit/core.h"

struct Attachment {
    SDL_Window *window;
    Uint32 windowId;
    ViewCore *view;
    int windowWidth, windowHeight; // window coordinates
    int bufferWidth, bufferHeight; // drawable pixels
    Attachment *next;
};

// The attachment of the window with this id, or null.
Attachment *sdl2AttachmentOf(Uint32 windowId);
// Takes the window's current sizes and gives the view its drawable size.
void sdl2TakeSizes(Attachment *a);

#endif
