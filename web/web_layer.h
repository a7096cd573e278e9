// Shared inside the web layer.
#ifndef WEB_LAYER_H
#define WEB_LAYER_H

// The normal given by the last glNormal call (GL's initial one is 0, 0, 1):
// x, y, z.
const float *webCurrentNormal(void);

#endif
