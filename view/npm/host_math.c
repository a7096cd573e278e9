/* The libm calls of the core, for its WebAssembly.  pow, hypot, log10,
 * atan2 (and exp2 and hypotf through pow and hypot) are answered by the
 * host's Math object (imported as Math.pow ..., so JavaScript passes its
 * Math whole): the module then carries no libm of its own, half its size.  sin and cos, twelve calls for every model-view
 * matrix, are computed here instead, as a call out to JavaScript costs more
 * in some engines (WebKit's) than the polynomial: the angle is brought
 * within pi/4 of a multiple of pi/2 (pi/2 split in three 33-bit parts, so
 * each product with the multiple is exact), then Taylor series whose first
 * term left out is below 3e-14, far under a float's precision, which is
 * what the matrices keep.  Angles too large for that reduction (beyond
 * 800 000 radians) and non-finite ones go to Math. */
#include <math.h>

#define FROM_MATH(name) __attribute__((import_module("Math"), import_name(name)))

FROM_MATH("sin") double hostSin(double x);
FROM_MATH("cos") double hostCos(double x);
FROM_MATH("pow") double hostPow(double x, double y);
FROM_MATH("hypot") double hostHypot(double x, double y);
FROM_MATH("log10") double hostLog10(double x);
FROM_MATH("atan2") double hostAtan2(double y, double x);

double pow(double x, double y) { return hostPow(x, y); }
double hypot(double x, double y) { return hostHypot(x, y); }
float hypotf(float x, float y) { return (float)hostHypot(x, y); }
double log10(double x) { return hostLog10(x); }
double atan2(double y, double x) { return hostAtan2(y, x); }
double exp2(double x) { return hostPow(2.0, x); }

static const double TWO_OVER_PI = 6.36619772367581382433e-01;
static const double PIO2_1 = 1.57079632673412561417e+00; /* the first 33 bits of pi/2 */
static const double PIO2_2 = 6.07710050630396597660e-11; /* the next 33 */
static const double PIO2_3 = 2.02226624871116645580e-21; /* and the next */
static const double REDUCIBLE = 8.0e5; /* n * PIO2_1 stays exact below this */

/* sin r and cos r for |r| <= pi/4, to r^13 and r^14, in Horner's form. */
static double sinSeries(double r)
{
    const double r2 = r * r;
    double s = 1.0 / 6227020800.0; /* 1/13! */
    s = s * r2 - 1.0 / 39916800.0;
    s = s * r2 + 1.0 / 362880.0;
    s = s * r2 - 1.0 / 5040.0;
    s = s * r2 + 1.0 / 120.0;
    s = s * r2 - 1.0 / 6.0;
    return r + r * r2 * s;
}

static double cosSeries(double r)
{
    const double r2 = r * r;
    double c = -1.0 / 87178291200.0; /* -1/14! */
    c = c * r2 + 1.0 / 479001600.0;
    c = c * r2 - 1.0 / 3628800.0;
    c = c * r2 + 1.0 / 40320.0;
    c = c * r2 - 1.0 / 720.0;
    c = c * r2 + 1.0 / 24.0;
    return 1.0 - 0.5 * r2 + r2 * r2 * c;
}

/* sin(x + quarters pi/2), from x = n pi/2 + r. */
static double quarterSin(double x, int quarters)
{
    if (!(fabs(x) < REDUCIBLE)) return quarters ? hostCos(x) : hostSin(x);
    const double n = __builtin_nearbyint(x * TWO_OVER_PI);
    const double r = ((x - n * PIO2_1) - n * PIO2_2) - n * PIO2_3;
    const int q = ((int)n + quarters) & 3;
    const double v = q & 1 ? cosSeries(r) : sinSeries(r);
    return q & 2 ? -v : v;
}

double sin(double x) { return quarterSin(x, 0); }
double cos(double x) { return quarterSin(x, 1); }
