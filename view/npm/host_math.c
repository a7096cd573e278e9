/* The libm calls of the core, answered by the host's Math object: the
 * package's WebAssembly then carries no libm of its own (sin and pow alone
 * are about half of it).  Imported as Math.sin ..., so JavaScript passes
 * its Math whole. */
#include <math.h>

#define FROM_MATH(name) __attribute__((import_module("Math"), import_name(name)))

FROM_MATH("sin") double hostSin(double x);
FROM_MATH("cos") double hostCos(double x);
FROM_MATH("pow") double hostPow(double x, double y);
FROM_MATH("hypot") double hostHypot(double x, double y);
FROM_MATH("log10") double hostLog10(double x);

double sin(double x) { return hostSin(x); }
double cos(double x) { return hostCos(x); }
double pow(double x, double y) { return hostPow(x, y); }
double hypot(double x, double y) { return hostHypot(x, y); }
double log10(double x) { return hostLog10(x); }
