/* Links the core and the GLUT kit into a shared library: with a static kit
 * that needs position-independent kit objects. */
#include <stdio.h>
#include <viewkit/core.h>
#include <viewkit/view.h>

#include "plugin.h"

int pluginCheck(void)
{
    ViewCore *view = viewCoreCreate(NULL);
    if (!view) return 0;
    /* Ctrl+Right: the preset half turn about y, Ry(180). */
    float m[16];
    viewCoreKey(view, VIEW_KEY_RIGHT, VIEW_MOD_CTRL);
    viewCoreModelview(view, m);
    viewCoreDestroy(view);
    const int turned = m[0] < -0.99999f && m[5] == 1.0f && m[10] < -0.99999f;
    printf("plugin: Ry(180) diagonal %.4f %.4f %.4f (expected -1 1 -1)\n", m[0], m[5], m[10]);
    /* The GLUT kit's own view, set and read back without a window. */
    viewSetPanFactor(2.0f);
    const int glut = viewState() && viewState()->panFactor == 2.0f;
    printf("plugin: GLUT kit pan factor %s\n", glut ? "set" : "not set");
    return turned && glut;
}
