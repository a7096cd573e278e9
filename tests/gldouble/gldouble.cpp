// The GL and GLUT entry points of the test double, and its recorder.
#include "gldouble.h"

#include <GL/glut.h>

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace
{

const GldMatrix IDENTITY = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
const size_t MAX_STACK = 32; // GL guarantees 32 model-view entries

struct Context {
    bool recording = true;
    std::vector<GldCall> calls;
    std::vector<GldPrimitive> primitives;
    std::vector<GldMatrix> modelview{IDENTITY};
    std::vector<GldMatrix> projection{IDENTITY};
    GLenum matrixMode = GL_MODELVIEW;
    bool inside = false;
    // The primitive being built between glBegin and glEnd. A glBegin overwrites it, so vertices
    // sent outside a pair are dropped at the next glBegin.
    GldPrimitive current{};
    std::array<double, 3> normal{0, 0, 1};
    std::array<float, 4> diffuse{0.8f, 0.8f, 0.8f, 1.0f};
    std::array<float, 4> specular{0, 0, 0, 1};
    float shininess = 0;
    GldCallbacks callbacks{};
    std::vector<std::string> menuEntries;
    int menuButton = -1;
    int modifiers = 0;
    int width = 300, height = 300;
    int redisplays = 0;
    long long vertices = 0, nonFinite = 0, misuse = 0;
    long long nonFiniteAngles = 0, emptyViewports = 0;
    // Points at the name literal passed to checkFinite, so nothing is copied or freed.
    const char *firstNonFinite = "";
};

// One process-wide context that every entry point reads and writes, so tests stay apart only if
// they call gldReset or gldClearLog between them.
Context ctx;

// Floats are widened to double in the list. With recording off nothing is stored, but callers
// still update the matrices and counters after calling this.
void record(const char *name, std::initializer_list<double> args, const char *text = "")
{
    if (ctx.recording) ctx.calls.push_back(GldCall{name, args, text});
}

// Counts each non-finite argument, not each call: glTranslatef(NAN, INFINITY, 0) adds 2. The name
// is kept only while the count is still 0, so it stays the first offender's.
void checkFinite(const char *name, std::initializer_list<double> args)
{
    for (double a : args)
        if (!std::isfinite(a)) {
            if (!ctx.nonFinite) ctx.firstNonFinite = name;
            ctx.nonFinite++;
        }
}

// Any mode other than GL_PROJECTION, GL_TEXTURE included, goes to the model-view stack.
std::vector<GldMatrix> &stack(void)
{
    return ctx.matrixMode == GL_PROJECTION ? ctx.projection : ctx.modelview;
}

// top = top * m, as GL post-multiplies.
void multiply(const GldMatrix &m)
{
    // Element (row, column) sits at column * 4 + row, so r = t * m. The result goes to a separate
    // r because t is still read while the sum runs.
    GldMatrix &t = stack().back();
    GldMatrix r{};
    for (int c = 0; c < 4; c++)
        for (int row = 0; row < 4; row++) {
            double sum = 0;
            for (int k = 0; k < 4; k++)
                sum += t[k * 4 + row] * m[c * 4 + k];
            r[c * 4 + row] = sum;
        }
    t = r;
}

// Reads exactly four floats, so the caller's array must hold at least four.
std::array<float, 4> four(const GLfloat *p) { return {p[0], p[1], p[2], p[3]}; }

} // namespace

// ---- the double's own interface ------------------------------------------

void gldReset(void) { ctx = Context{}; }
// Leaves the stacks, the inside flag and a half-built primitive alone, so clearing mid-primitive
// keeps its vertices.
void gldClearLog(void)
{
    ctx.calls.clear();
    ctx.primitives.clear();
    ctx.redisplays = 0;
    ctx.vertices = ctx.nonFinite = ctx.misuse = 0;
    ctx.nonFiniteAngles = ctx.emptyViewports = 0;
    ctx.firstNonFinite = "";
}
void gldSetRecording(bool on) { ctx.recording = on; }
void gldSetModifiers(int mask) { ctx.modifiers = mask; }
void gldSetWindowSize(int width, int height)
{
    ctx.width = width;
    ctx.height = height;
}
const std::vector<GldCall> &gldCalls(void) { return ctx.calls; }
std::vector<GldCall> gldCallsNamed(const std::string &name)
{
    std::vector<GldCall> out;
    for (const GldCall &c : ctx.calls)
        if (c.name == name) out.push_back(c);
    return out;
}
std::vector<std::string> gldCallNames(void)
{
    std::vector<std::string> out;
    for (const GldCall &c : ctx.calls)
        out.push_back(c.name);
    return out;
}
const std::vector<GldPrimitive> &gldPrimitives(void) { return ctx.primitives; }
const GldCallbacks &gldCallbacks(void) { return ctx.callbacks; }
std::vector<std::string> gldMenuEntries(void) { return ctx.menuEntries; }
int gldMenuButton(void) { return ctx.menuButton; }
int gldRedisplays(void) { return ctx.redisplays; }
long long gldVertexCount(void) { return ctx.vertices; }
GldMatrix gldModelview(void) { return ctx.modelview.back(); }
GldMatrix gldProjection(void) { return ctx.projection.back(); }
int gldModelviewDepth(void) { return static_cast<int>(ctx.modelview.size()); }
int gldProjectionDepth(void) { return static_cast<int>(ctx.projection.size()); }
bool gldInsideBegin(void) { return ctx.inside; }
long long gldNonFinite(void) { return ctx.nonFinite; }
long long gldMisuse(void) { return ctx.misuse; }
long long gldNonFiniteAngles(void) { return ctx.nonFiniteAngles; }
const char *gldFirstNonFinite(void) { return ctx.firstNonFinite; }
long long gldEmptyViewports(void) { return ctx.emptyViewports; }

// ---- OpenGL ----------------------------------------------------------------

void glMatrixMode(GLenum mode)
{
    record("glMatrixMode", {double(mode)});
    ctx.matrixMode = mode;
}

void glLoadIdentity(void)
{
    record("glLoadIdentity", {});
    stack().back() = IDENTITY;
}

void glPushMatrix(void)
{
    record("glPushMatrix", {});
    // The same limit applies to the projection stack. A refused push leaves the stack as it was
    // and only counts misuse.
    if (stack().size() >= MAX_STACK) {
        ctx.misuse++;
        return;
    }
    stack().push_back(stack().back());
}

void glPopMatrix(void)
{
    record("glPopMatrix", {});
    // The base entry is never popped, so back() always has an element to read.
    if (stack().size() <= 1) {
        ctx.misuse++;
        return;
    }
    stack().pop_back();
}

void glTranslatef(GLfloat x, GLfloat y, GLfloat z)
{
    record("glTranslatef", {x, y, z});
    checkFinite("glTranslatef", {x, y, z});
    // Translation lives in the fourth column, indices 12 to 14.
    multiply({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1});
}

void glScalef(GLfloat x, GLfloat y, GLfloat z)
{
    record("glScalef", {x, y, z});
    checkFinite("glScalef", {x, y, z});
    multiply({x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1});
}

void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z)
{
    record("glRotatef", {angle, x, y, z});
    checkFinite("glRotatef", {angle, x, y, z});
    // A non-finite angle is counted both here and in nonFinite by checkFinite.
    if (!std::isfinite(angle)) ctx.nonFiniteAngles++;
    const double len = std::sqrt(double(x) * x + double(y) * y + double(z) * z);
    // A zero or non-finite axis, or a non-finite angle, leaves the matrix unchanged, so no NaN
    // enters the stack.
    if (len == 0 || !std::isfinite(len) || !std::isfinite(angle)) return;
    const double ux = x / len, uy = y / len, uz = z / len;
    // Axis-angle rotation, stored column-major. For 90 degrees about (0, 0, 1): c = 0, s = 1 and t
    // = 1, so the first column is (0, 1, 0) and x maps onto y.
    const double a = angle * M_PI / 180.0, c = std::cos(a), s = std::sin(a), t = 1 - c;
    multiply({t * ux * ux + c, t * ux * uy + s * uz, t * ux * uz - s * uy, 0, t * ux * uy - s * uz,
              t * uy * uy + c, t * uy * uz + s * ux, 0, t * ux * uz + s * uy, t * uy * uz - s * ux,
              t * uz * uz + c, 0, 0, 0, 0, 1});
}

void glOrtho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f)
{
    record("glOrtho", {l, r, b, t, n, f});
    checkFinite("glOrtho", {l, r, b, t, n, f});
    // An empty extent would divide by zero below, so the matrix is left unchanged.
    if (l == r || b == t || n == f) {
        ctx.misuse++; // GL_INVALID_VALUE
        return;
    }
    // For example, glOrtho(-3, 3, -1, 1, -1, 1) gives m[0] = 2 / 6 = 0.3333, m[5] = 1 and m[10] =
    // -1.
    multiply({2 / (r - l), 0, 0, 0, 0, 2 / (t - b), 0, 0, 0, 0, -2 / (f - n), 0, -(r + l) / (r - l),
              -(t + b) / (t - b), -(f + n) / (f - n), 1});
}

void glViewport(GLint x, GLint y, GLsizei w, GLsizei h)
{
    record("glViewport", {double(x), double(y), double(w), double(h)});
    // The viewport itself is not stored; only empty ones are counted.
    if (w <= 0 || h <= 0) ctx.emptyViewports++;
}

void glGetFloatv(GLenum name, GLfloat *out)
{
    record("glGetFloatv", {double(name)});
    const GldMatrix *m = nullptr;
    // Only these two queries fill out; for any other name out is left untouched.
    if (name == GL_PROJECTION_MATRIX) m = &ctx.projection.back();
    if (name == GL_MODELVIEW_MATRIX) m = &ctx.modelview.back();
    if (!m) return;
    for (int i = 0; i < 16; i++)
        out[i] = static_cast<GLfloat>((*m)[i]);
}

void glBegin(GLenum mode)
{
    record("glBegin", {double(mode)});
    // A nested glBegin counts as misuse, and the unfinished primitive is replaced below without
    // being stored.
    if (ctx.inside) ctx.misuse++;
    ctx.inside = true;
    // The material is captured here, so material calls between glBegin and glEnd do not reach this
    // primitive.
    ctx.current = GldPrimitive{mode, {}, ctx.diffuse, ctx.specular, ctx.shininess};
}

void glEnd(void)
{
    record("glEnd", {});
    if (!ctx.inside) ctx.misuse++;
    ctx.inside = false;
    // A glEnd without glBegin still stores the default-constructed primitive: mode 0 and no
    // vertices.
    if (ctx.recording) ctx.primitives.push_back(std::move(ctx.current));
    ctx.current = GldPrimitive{};
}

void glVertex3d(GLdouble x, GLdouble y, GLdouble z)
{
    // Counted before the recording check, so gldVertexCount stays right with recording off.
    ctx.vertices++;
    checkFinite("glVertex3d", {x, y, z});
    if (!ctx.inside) ctx.misuse++;
    if (!ctx.recording) return;
    record("glVertex3d", {x, y, z});
    const GldMatrix &m = ctx.modelview.back();
    // The eye position is the model-view matrix times (x, y, z, 1) with w dropped; the projection
    // is not applied. The normal is stored as passed, without transforming or normalising it.
    GldVertex v{{x, y, z},
                {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
                 m[2] * x + m[6] * y + m[10] * z + m[14]},
                ctx.normal};
    ctx.current.vertices.push_back(v);
}

void glNormal3d(GLdouble x, GLdouble y, GLdouble z)
{
    record("glNormal3d", {x, y, z});
    ctx.normal = {x, y, z};
}

void glNormal3f(GLfloat x, GLfloat y, GLfloat z)
{
    record("glNormal3f", {x, y, z});
    ctx.normal = {x, y, z};
}

void glShadeModel(GLenum mode) { record("glShadeModel", {double(mode)}); }
void glEnable(GLenum cap) { record("glEnable", {double(cap)}); }

void glLightfv(GLenum light, GLenum name, const GLfloat *p)
{
    record("glLightfv", {double(light), double(name), p[0], p[1], p[2], p[3]});
}

void glMaterialfv(GLenum face, GLenum name, const GLfloat *p)
{
    record("glMaterialfv", {double(face), double(name), p[0], p[1], p[2], p[3]});
    // Back-face material calls are recorded but change nothing. Only GL_DIFFUSE and GL_SPECULAR
    // are tracked, so GL_AMBIENT_AND_DIFFUSE leaves the diffuse as it was.
    if (face != GL_FRONT && face != GL_FRONT_AND_BACK) return;
    if (name == GL_DIFFUSE) ctx.diffuse = four(p);
    if (name == GL_SPECULAR) ctx.specular = four(p);
}

void glMaterialf(GLenum face, GLenum name, GLfloat v)
{
    record("glMaterialf", {double(face), double(name), v});
    if ((face == GL_FRONT || face == GL_FRONT_AND_BACK) && name == GL_SHININESS) ctx.shininess = v;
}

void glClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { record("glClearColor", {r, g, b, a}); }
void glClear(GLbitfield mask) { record("glClear", {double(mask)}); }
void glFlush(void) { record("glFlush", {}); }

// ---- GLUT ------------------------------------------------------------------

void glutInit(int *argc, char **) { record("glutInit", {double(*argc)}); }
void glutInitDisplayMode(unsigned int mode) { record("glutInitDisplayMode", {double(mode)}); }
void glutInitWindowSize(int w, int h) { record("glutInitWindowSize", {double(w), double(h)}); }
void glutInitWindowPosition(int x, int y) { record("glutInitWindowPosition", {double(x), double(y)}); }

int glutCreateWindow(const char *title)
{
    record("glutCreateWindow", {}, title);
    // Every window gets id 1.
    return 1;
}

int glutCreateMenu(void (*callback)(int))
{
    record("glutCreateMenu", {});
    // Only the latest menu's callback is kept, while entries from every menu pile up in
    // menuEntries.
    ctx.callbacks.menu = callback;
    return 1;
}

void glutAddMenuEntry(const char *label, int value)
{
    record("glutAddMenuEntry", {double(value)}, label);
    ctx.menuEntries.push_back(label);
}

void glutAttachMenu(int button)
{
    record("glutAttachMenu", {double(button)});
    ctx.menuButton = button;
}

void glutDisplayFunc(void (*f)(void))
{
    record("glutDisplayFunc", {});
    ctx.callbacks.display = f;
}
void glutReshapeFunc(void (*f)(int, int))
{
    record("glutReshapeFunc", {});
    ctx.callbacks.reshape = f;
}
void glutKeyboardFunc(void (*f)(unsigned char, int, int))
{
    record("glutKeyboardFunc", {});
    ctx.callbacks.keyboard = f;
}
void glutSpecialFunc(void (*f)(int, int, int))
{
    record("glutSpecialFunc", {});
    ctx.callbacks.special = f;
}
void glutMouseFunc(void (*f)(int, int, int, int))
{
    record("glutMouseFunc", {});
    ctx.callbacks.mouse = f;
}
void glutMotionFunc(void (*f)(int, int))
{
    record("glutMotionFunc", {});
    ctx.callbacks.motion = f;
}

// Returns at once, so a test can call main and inspect what it set up.
void glutMainLoop(void) { record("glutMainLoop", {}); }

void glutPostRedisplay(void)
{
    record("glutPostRedisplay", {});
    // Counted even with recording off.
    ctx.redisplays++;
}

void glutSwapBuffers(void) { record("glutSwapBuffers", {}); }
// Neither this nor glutGet is recorded; they only report what the test set.
int glutGetModifiers(void) { return ctx.modifiers; }

int glutGet(GLenum query)
{
    if (query == GLUT_WINDOW_WIDTH) return ctx.width;
    if (query == GLUT_WINDOW_HEIGHT) return ctx.height;
    // Any other query reports 0.
    return 0;
}
