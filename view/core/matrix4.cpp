// 4 x 4 matrices in double, column-major as GL stores them.
#include <cmath>

#include "core_view.h"

double coreLength3(const double v[3]) { return std::hypot(std::hypot(v[0], v[1]), v[2]); }

void coreMultiply4(const double a[16], const double b[16], double out[16])
{
    for (int c = 0; c < 4; c++)
        for (int r = 0; r < 4; r++) {
            double sum = 0.0;
            for (int k = 0; k < 4; k++)
                sum += a[k * 4 + r] * b[c * 4 + k];
            out[c * 4 + r] = sum;
        }
}

// Gauss-Jordan elimination with partial pivoting (small code, and exact
// enough in double for matrices built from floats); false for a singular
// or non-finite matrix.
bool coreInvert4(const double m[16], double out[16])
{
    double a[4][8]; // rows: [m | I]
    for (int r = 0; r < 4; r++)
        for (int c = 0; c < 8; c++)
            a[r][c] = c < 4 ? m[c * 4 + r] : (c - 4 == r ? 1.0 : 0.0);
    for (int c = 0; c < 4; c++) {
        int pivot = c;
        for (int r = c + 1; r < 4; r++)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        const double p = a[pivot][c];
        if (p == 0.0 || !std::isfinite(p)) return false;
        for (int k = 0; k < 8; k++) {
            const double t = a[c][k];
            a[c][k] = a[pivot][k];
            a[pivot][k] = t;
        }
        for (int k = 0; k < 8; k++)
            a[c][k] /= p;
        for (int r = 0; r < 4; r++) {
            const double f = a[r][c];
            if (r == c || f == 0.0) continue;
            for (int k = 0; k < 8; k++)
                a[r][k] -= f * a[c][k];
        }
    }
    for (int r = 0; r < 4; r++)
        for (int c = 0; c < 4; c++) {
            if (!std::isfinite(a[r][4 + c])) return false;
            out[c * 4 + r] = a[r][4 + c];
        }
    return true;
}
