/* Compiled as C99 and as C++11 against an installed kit, with each include
 * form given as VIEWKIT_HEADER: the header stands alone, is not hidden by a
 * program's own VIEW_H guard, gives C plain constant ints with the same
 * values, and states the version the package carries (EXPECT_VERSION_*). */
#define VIEW_H
#include VIEWKIT_HEADER

#if VIEWKIT_VERSION_MAJOR != EXPECT_VERSION_MAJOR || VIEWKIT_VERSION_MINOR != EXPECT_VERSION_MINOR ||        \
    VIEWKIT_VERSION_PATCH != EXPECT_VERSION_PATCH
#error "the header's version is not the package's"
#endif

typedef char modes_have_their_values[(MODE_NONE == 0 && MODE_SHIFT == 1 && MODE_SHIFT_CTRL == 2 &&
                                      MODE_CTRL == 3 && MODE_ALT == 4 && MODE_CTRL_ALT == 5)
                                         ? 1
                                         : -1];

/* Case labels need constant expressions in both languages. */
int probeIsDrag(void)
{
    ViewState *s = viewState();
    switch (s->mode) {
    case MODE_NONE:
    case MODE_CTRL_ALT: return 0;
    default: return s->dragging;
    }
}
