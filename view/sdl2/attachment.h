// Inside the SDL2 adapter: what it keeps per attached window.
#ifndef VIEW_SDL2_ATTACHMENT_H
#define VIEW_SDL2_ATTACHMENT_H

#include <SDL.h>

#include "viewkit/core.h"

// Named for its adapter: the GLFW adapter has an attachment of its own, and
// one C++ program may link both.
struct Sdl2Attachment {
    Uint32 windowId; // the window is found by its id: ids are never reused
    ViewCore *view;
    int windowWidth, windowHeight; // window coordinates
    int bufferWidth, bufferHeight; // drawable pixels
    int buttonsTaken;              // bit per SDL button whose press the kit took
    Sdl2Attachment *next;
};

// The attachment of the window with this id, or null.
Sdl2Attachment *sdl2AttachmentOf(Uint32 windowId);
// Reads the window's and drawable's sizes and gives the view both, as its
// size and density; nothing if the window is gone.
void sdl2TakeSizes(Sdl2Attachment *a);
// sdl2TakeSizes for every attached window: a display changed.
void sdl2TakeAllSizes(void);

#endif
