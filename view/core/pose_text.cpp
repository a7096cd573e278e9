// A pose as short text: "pose1 rx=30 ry=-15 ... s=1.0404"; the orbit
// camera's pose2 text is written and read with the same fields.  Numbers are
// written and read here, not by printf and strtod, whose decimal point is
// the C locale's; each is the shortest decimal that reads back as the same
// float.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core_view.h"

static const char *const NAMES[9] = {"rx", "ry", "rz", "kx", "ky", "kz", "px", "py", "s"};
static const TextForm POSE1 = {"pose1", NAMES, 9, VIEW_POSE_TEXT_SIZE};
static const int MAX_FIELDS = 16;
static const int MAX_DIGITS = 19;     // significant digits a number may carry (they fit 64 bits)
static const int MAX_EXPONENT = 9999; // beyond, no float is near

static float *field(ViewPose *p, int i)
{
    float *fields[9] = {&p->rotX, &p->rotY, &p->rotZ, &p->keyRotX, &p->keyRotY, &p->keyRotZ,
                        &p->panX, &p->panY, &p->scale};
    return fields[i];
}

// 10^e for 0 <= e <= 22, exactly.
static double exactPower(int e)
{
    double p = 1.0;
    for (int i = 0; i < e; i++)
        p *= 10.0;
    return p;
}

// m * 10^e in double, each step exact or rounded once: a few units in the
// last place of a double, far below a float's half unit.
static double scaleByTen(double m, int e)
{
    while (e > 22 && m < 1e300) {
        m *= 1e22;
        e -= 22;
    }
    while (e < -22 && m > 1e-300) {
        m /= 1e22;
        e += 22;
    }
    if (e > 22) return INFINITY;
    if (e < -22) return 0.0;
    return e >= 0 ? m * exactPower(e) : m / exactPower(-e);
}

// The float nearest the decimal digits * 10^e, or a parse error code.
static int toFloat(uint64_t digits, int e, bool negative, float *out)
{
    if (digits == 0) {
        *out = negative ? -0.0f : 0.0f;
        return VIEW_POSE_OK;
    }
    const double v = scaleByTen(static_cast<double>(digits), e);
    // Halfway between FLT_MAX and the next power of two rounds up to infinity.
    if (!(v < 3.4028235677973366e38)) return VIEW_POSE_ERROR_RANGE;
    float f = v > FLT_MAX ? FLT_MAX : static_cast<float>(v);
    if (f == 0.0f) return VIEW_POSE_ERROR_RANGE; // too small to be told from 0
    *out = negative ? -f : f;
    return VIEW_POSE_OK;
}

static bool isDigit(char c) { return c >= '0' && c <= '9'; }

static bool startsWithNoCase(const char *s, const char *word)
{
    for (; *word; s++, word++)
        if ((*s | 0x20) != *word) return false;
    return true;
}

// -?digits(.digits)?([eE][+-]?digits)?, ending at a space or the end.
static int readNumber(const char **at, float *out)
{
    const char *s = *at;
    if (*s == '\0') return VIEW_POSE_ERROR_TRUNCATED;
    const bool negative = *s == '-';
    if (negative || *s == '+') s++;
    if (startsWithNoCase(s, "nan") || startsWithNoCase(s, "inf")) return VIEW_POSE_ERROR_NOT_FINITE;
    if (!isDigit(*s)) return *s == '\0' ? VIEW_POSE_ERROR_TRUNCATED : VIEW_POSE_ERROR_SYNTAX;
    uint64_t digits = 0;
    int kept = 0, exponent = 0;
    for (bool fraction = false;; s++) {
        if (*s == '.' && !fraction && isDigit(s[1])) {
            fraction = true;
            continue;
        }
        if (!isDigit(*s)) break;
        if (digits == 0 && *s == '0') { // leading zeros carry no digit
            if (fraction) exponent--;
            continue;
        }
        if (++kept > MAX_DIGITS) return VIEW_POSE_ERROR_TOO_LONG;
        digits = digits * 10 + static_cast<uint64_t>(*s - '0');
        if (fraction) exponent--;
    }
    if (*s == 'e' || *s == 'E') {
        s++;
        const bool down = *s == '-';
        if (down || *s == '+') s++;
        if (!isDigit(*s)) return *s == '\0' ? VIEW_POSE_ERROR_TRUNCATED : VIEW_POSE_ERROR_SYNTAX;
        int e = 0;
        for (; isDigit(*s); s++) {
            e = e * 10 + (*s - '0');
            if (e > MAX_EXPONENT) return VIEW_POSE_ERROR_RANGE;
        }
        exponent += down ? -e : e;
    }
    if (*s != ' ' && *s != '\0') return VIEW_POSE_ERROR_SYNTAX;
    *at = s;
    return toFloat(digits, exponent, negative, out);
}

// Reads "header name=number ..." in the form's order into values (all of
// them, or none on an error).
int coreParseFields(const char *text, const TextForm *form, float *values)
{
    size_t length = 0;
    while (length < form->limit && text[length] != '\0')
        length++;
    if (length >= form->limit) return VIEW_POSE_ERROR_TOO_LONG;
    const size_t header = strlen(form->header);
    if (strncmp(text, form->header, header) != 0 || (text[header] != ' ' && text[header] != '\0'))
        return VIEW_POSE_ERROR_VERSION;
    float read[MAX_FIELDS];
    const char *s = text + header;
    for (int i = 0; i < form->count; i++) {
        if (*s == '\0') return VIEW_POSE_ERROR_TRUNCATED;
        s++; // the space before each field
        const char *fieldName = form->names[i];
        const size_t name = strlen(fieldName);
        for (size_t c = 0; c < name + 1; c++) {
            if (s[c] == '\0') return VIEW_POSE_ERROR_TRUNCATED;
            if (s[c] != (c < name ? fieldName[c] : '=')) return VIEW_POSE_ERROR_SYNTAX;
        }
        s += name + 1;
        const int status = readNumber(&s, &read[i]);
        if (status != VIEW_POSE_OK) return status;
    }
    if (*s != '\0') return VIEW_POSE_ERROR_TOO_LONG;
    memcpy(values, read, sizeof read[0] * static_cast<size_t>(form->count));
    return VIEW_POSE_OK;
}

int viewPoseParse(const char *text, ViewPose *pose)
{
    if (!text || !pose) return VIEW_POSE_ERROR_NULL;
    float values[9];
    const int status = coreParseFields(text, &POSE1, values);
    if (status != VIEW_POSE_OK) return status;
    ViewPose read;
    for (int i = 0; i < 9; i++)
        *field(&read, i) = values[i];
    if (!std::isnormal(read.scale) || !(read.scale > 0.0f)) return VIEW_POSE_ERROR_RANGE;
    *pose = read;
    return VIEW_POSE_OK;
}

const char *viewPoseErrorMessage(int code)
{
    switch (code) {
    case VIEW_POSE_OK: return "no error";
    case VIEW_POSE_ERROR_NULL: return "no text or no pose was given";
    case VIEW_POSE_ERROR_VERSION: return "not a pose text of a version this kit reads (it starts \"pose1 \" or \"pose2 \")";
    case VIEW_POSE_ERROR_SYNTAX: return "a field is missing, misnamed or not a number (rx ry rz kx ky kz px py s, in order)";
    case VIEW_POSE_ERROR_TRUNCATED: return "the text ends before its last field";
    case VIEW_POSE_ERROR_TOO_LONG: return "the text is too long, goes on after its last field, or a number has too many digits";
    case VIEW_POSE_ERROR_NOT_FINITE: return "a number is not finite (nan or inf)";
    case VIEW_POSE_ERROR_RANGE: return "a number is beyond a float's range, or the scale is not positive";
    default: return "unknown error code";
    }
}

// |f| as the decimal digits * 10^e with `precision` significant digits.
static void decimal(double v, int precision, uint64_t *digits, int *e)
{
    int e10 = static_cast<int>(std::floor(std::log10(v)));
    for (int tries = 0; tries < 2; tries++) {
        const double m = std::nearbyint(scaleByTen(v, precision - 1 - e10));
        if (m >= exactPower(precision)) { // log10 or the rounding carried over
            e10++;
            continue;
        }
        if (m < exactPower(precision - 1)) {
            e10--;
            continue;
        }
        *digits = static_cast<uint64_t>(m);
        *e = e10 - precision + 1;
        return;
    }
    *digits = static_cast<uint64_t>(std::nearbyint(scaleByTen(v, precision - 1 - e10)));
    *e = e10 - precision + 1;
}

// Writes digits * 10^e as %g would (plain from 1e-5 to below 1e9, else
// with an exponent), without trailing zeros; returns its length.
static int render(bool negative, uint64_t digits, int e, char *out)
{
    int len = 0;
    if (negative) out[len++] = '-';
    if (digits == 0) {
        out[len++] = '0';
        return len;
    }
    while (digits % 10 == 0) {
        digits /= 10;
        e++;
    }
    char d[24] = {}; // most significant first
    int n = 0;
    for (uint64_t m = digits; m > 0; m /= 10)
        n++;
    for (int i = n - 1; i >= 0; i--, digits /= 10)
        d[i] = static_cast<char>('0' + digits % 10);
    const int point = n + e; // digits before the decimal point
    if (point > 0 && point <= 9) {
        for (int i = 0; i < n || i < point; i++) {
            if (i == point) out[len++] = '.';
            out[len++] = i < n ? d[i] : '0';
        }
    } else if (point <= 0 && point > -5) {
        out[len++] = '0';
        out[len++] = '.';
        for (int i = point; i < 0; i++)
            out[len++] = '0';
        for (int i = 0; i < n; i++)
            out[len++] = d[i];
    } else {
        out[len++] = d[0];
        if (n > 1) out[len++] = '.';
        for (int i = 1; i < n; i++)
            out[len++] = d[i];
        int x = point - 1;
        out[len++] = 'e';
        if (x < 0) {
            out[len++] = '-';
            x = -x;
        }
        char xd[8];
        int xn = 0;
        do {
            xd[xn++] = static_cast<char>('0' + x % 10);
            x /= 10;
        } while (x > 0);
        while (xn > 0)
            out[len++] = xd[--xn];
    }
    return len;
}

// The shortest decimal that reads back as f, bit for bit.
static int formatNumber(float f, char *out)
{
    const bool negative = std::signbit(f);
    const double v = std::fabs(static_cast<double>(f));
    if (v == 0.0) return render(negative, 0, 0, out);
    for (int precision = 1; precision <= 17; precision++) {
        uint64_t digits;
        int e;
        decimal(v, precision, &digits, &e);
        const int len = render(negative, digits, e, out);
        out[len] = '\0';
        const char *at = out;
        float back;
        if (readNumber(&at, &back) == VIEW_POSE_OK && memcmp(&back, &f, sizeof f) == 0) return len;
    }
    return -1; // not reached for a finite float: 9 digits always read back
}

// Writes "header name=number ..." and its NUL into text; the length, or -1
// (an empty string when size allows) for a value that is not finite or too
// little room.
int coreFormatFields(const TextForm *form, const float *values, char *text, int size)
{
    if (size > 0) text[0] = '\0';
    if (size <= 0) return -1;
    char out[VIEW_ORBIT_TEXT_SIZE];
    int len = static_cast<int>(strlen(form->header));
    memcpy(out, form->header, static_cast<size_t>(len));
    for (int i = 0; i < form->count; i++) {
        const float f = values[i];
        if (!std::isfinite(f)) return -1;
        out[len++] = ' ';
        for (const char *c = form->names[i]; *c; c++)
            out[len++] = *c;
        out[len++] = '=';
        char number[32];
        const int n = formatNumber(f, number);
        if (n < 0) return -1;
        memcpy(out + len, number, static_cast<size_t>(n));
        len += n;
    }
    if (len >= size) return -1;
    memcpy(text, out, static_cast<size_t>(len));
    text[len] = '\0';
    return len;
}

int viewPoseFormat(const ViewPose *pose, char *text, int size)
{
    if (text && size > 0) text[0] = '\0';
    if (!pose || !text) return -1;
    float values[9];
    ViewPose p = *pose;
    for (int i = 0; i < 9; i++)
        values[i] = *field(&p, i);
    return coreFormatFields(&POSE1, values, text, size);
}
