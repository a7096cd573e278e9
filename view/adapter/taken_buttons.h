// Shared by the toolkit adapters: the release of a press the kit took is
// the kit's too, so a program that skips taken events never sees half of a
// drag.  taken is a bit per button; bit is the button's (0: one beyond the
// bits, never remembered).  Returns whether the event counts as taken.
#ifndef VIEW_ADAPTER_TAKEN_BUTTONS_H
#define VIEW_ADAPTER_TAKEN_BUTTONS_H

static inline int viewButtonTaken(int *taken, int bit, int pressed, int took)
{
    if (pressed) {
        if (took)
            *taken |= bit;
        else
            *taken &= ~bit;
        return took;
    }
    const int held = (*taken & bit) != 0;
    *taken &= ~bit;
    return took || held;
}

#endif
