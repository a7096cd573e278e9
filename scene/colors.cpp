// The scene's four colours, RGBA.
#include "scene.h"

// Static storage, so the addresses handed out below stay valid for the whole program, as
// glMaterialfv and glLightfv callers need.
static const float blue[4] = {0.0f, 0.0f, 1.0f, 1.0f};
static const float red[4] = {1.0f, 0.0f, 0.0f, 1.0f};
static const float yellow[4] = {1.0f, 1.0f, 0.0f, 1.0f};
// Light 0's specular, three quarters of the yellow used as both materials' specular.
static const float darkYellow[4] = {0.75f, 0.75f, 0.0f, 1.0f};

const float *colorBlue(void) { return blue; }
const float *colorRed(void) { return red; }
const float *colorYellow(void) { return yellow; }
const float *colorDarkYellow(void) { return darkYellow; }
