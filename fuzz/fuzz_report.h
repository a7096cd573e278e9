// How the fuzzers' invariant rows say what broke.
#ifndef FUZZ_REPORT_H
#define FUZZ_REPORT_H

#include <cstdarg>
#include <cstdio>

using Detail = char[200];

// Says what was expected against what was observed; false, for `||`.
__attribute__((format(printf, 2, 3))) inline bool fail(Detail detail, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    vsnprintf(detail, sizeof(Detail), format, args);
    va_end(args);
    return false;
}

#endif
