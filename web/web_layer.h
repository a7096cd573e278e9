// Shared inside the web layer.
#ifndef WEB_LAYER_H
#define WEB_LAYER_H

// The normal given by the last glNormal call (GL's initial one is 0, 0, 1):
// x, y, z.
const float *webCurrentNormal(void);

// The program's GLUT callbacks, reached as Emscripten's GLUT reaches them
// (glut.cpp), for input the page makes itself: a button pressed or released
// (the menu's button opens the menu), a typed key.
// Positions are in drawing-buffer pixels, as GLUT gives them.
void webMouseEvent(int button, int state, int x, int y);
void webKeyEvent(unsigned char key);

// Draws one frame with the program's display callback: frame.cpp for the
// shipped page; the tests' build puts its frame meter here.
void webDrawFrame(void (*display)(void));

#endif
