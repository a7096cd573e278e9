/* The core alone, in C99, with no display: a wide drawing area, then a
 * Shift turn, a Ctrl zoom and an Alt pan, checked against the matrices
 * worked out by hand; Escape only raises the quit request. */
#include <stdio.h>
#include <viewkit/core.h>

static int compare(const char *name, const float expected[16], const float observed[16])
{
    int ok = 1;
    for (int i = 0; i < 16; i++) {
        const float d = expected[i] - observed[i];
        if (d > 1e-5f || d < -1e-5f) {
            printf("%s[%d]: expected %.6f, observed %.6f\n", name, i, expected[i], observed[i]);
            ok = 0;
        }
    }
    printf("%s:", name);
    for (int i = 0; i < 16; i++) printf(" %.4f", observed[i]);
    printf("\n");
    return ok;
}

int main(void)
{
    ViewCoreDesc desc = {0};
    desc.left = -2;
    desc.right = 2;
    desc.bottom = -2;
    desc.top = 2;
    desc.zNear = -10;
    desc.zFar = 10;
    ViewCore *view = viewCoreCreate(&desc);
    if (!view) return 1;
    /* 200 x 100: x widened to -4..4, y stays -2..2, 25 px per unit. */
    viewCoreResize(view, 200, 100);
    /* 30 px across with Shift: 30 degrees about y. */
    viewCoreButton(view, VIEW_BUTTON_LEFT, VIEW_PRESS, 50, 50, VIEW_MOD_SHIFT);
    viewCoreMotion(view, 80, 50);
    viewCoreButton(view, VIEW_BUTTON_LEFT, VIEW_RELEASE, 80, 50, VIEW_MOD_SHIFT);
    /* 10 px down with Ctrl: 1.02 ^ (10 / 5). */
    viewCoreButton(view, VIEW_BUTTON_LEFT, VIEW_PRESS, 80, 50, VIEW_MOD_CTRL);
    viewCoreMotion(view, 80, 60);
    viewCoreButton(view, VIEW_BUTTON_LEFT, VIEW_RELEASE, 80, 60, VIEW_MOD_CTRL);
    /* 25 px across with Alt: one unit to the right. */
    viewCoreButton(view, VIEW_BUTTON_LEFT, VIEW_PRESS, 80, 60, VIEW_MOD_ALT);
    viewCoreMotion(view, 105, 60);
    viewCoreButton(view, VIEW_BUTTON_LEFT, VIEW_RELEASE, 105, 60, VIEW_MOD_ALT);

    /* T(1, 0, 0) Ry(30) S(1.0404), column-major; cos 30 = 0.8660254. */
    const float c = 0.8660254f, s = 0.5f, k = 1.0404f;
    const float modelview[16] = {c * k, 0, -s * k, 0, 0, k, 0, 0, s * k, 0, c * k, 0, 1, 0, 0, 1};
    /* Ortho(-4, 4, -2, 2, -10, 10). */
    const float projection[16] = {0.25f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, -0.1f, 0, 0, 0, 0, 1};
    float m[16], p[16];
    viewCoreModelview(view, m);
    viewCoreProjection(view, p);
    int ok = compare("modelview", modelview, m);
    ok = compare("projection", projection, p) && ok;

    if (viewCoreQuitRequested(view) || !viewCoreChar(view, VIEW_CHAR_ESCAPE, 0) || !viewCoreQuitRequested(view)) {
        printf("Escape did not raise the quit request\n");
        ok = 0;
    }
    viewCoreDestroy(view);
    printf("%s\n", ok ? "ok: core matrices" : "FAIL: core matrices");
    return ok ? 0 : 1;
}
