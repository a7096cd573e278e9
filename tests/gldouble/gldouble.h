// gldouble - a GL 1.1 / GLUT test double.
//
// Link it in place of libGL and libglut.  It records every call with its
// arguments, keeps the projection and model-view matrix stacks, transforms
// each vertex by the current model-view matrix, remembers the material in
// force at each glBegin, captures the registered callbacks, and lets a test
// choose what glutGetModifiers and glutGet return.  Drive the captured
// callbacks as GLUT would.
#ifndef GLDOUBLE_H
#define GLDOUBLE_H

#include <GL/gl.h>

#include <array>
#include <string>
#include <vector>

struct GldCall {
    std::string name;
    std::vector<double> args; // numbers as passed; enums as their values
    std::string text;         // string argument (window title, menu entry)
};

struct GldVertex {
    std::array<double, 3> object; // as passed to glVertex3d
    std::array<double, 3> eye;    // after the model-view matrix
    std::array<double, 3> normal; // current normal, as passed
};

struct GldPrimitive {
    GLenum mode;
    std::vector<GldVertex> vertices;
    std::array<float, 4> diffuse; // front material at glBegin
    std::array<float, 4> specular;
    float shininess;
};

using GldMatrix = std::array<double, 16>; // column-major, as GL stores it

struct GldCallbacks {
    void (*display)(void);
    void (*reshape)(int, int);
    void (*keyboard)(unsigned char, int, int);
    void (*special)(int, int, int);
    void (*mouse)(int, int, int, int);
    void (*motion)(int, int);
    void (*menu)(int);
};

// Back to a fresh context: no calls, identity matrices, no callbacks,
// no modifiers, a 300 x 300 window, recording on.
void gldReset(void);

// Drops the recorded calls, primitives and counters; keeps the matrices,
// callbacks, menu, modifiers and window size.
void gldClearLog(void);

// With recording off only the counters, matrices and checks are kept, so the
// double costs little (benchmarks, fuzzing).
void gldSetRecording(bool on);

void gldSetModifiers(int glutActiveMask);
void gldSetWindowSize(int width, int height); // what glutGet reports

const std::vector<GldCall> &gldCalls(void);
std::vector<GldCall> gldCallsNamed(const std::string &name);
std::vector<std::string> gldCallNames(void);
const std::vector<GldPrimitive> &gldPrimitives(void);
const GldCallbacks &gldCallbacks(void);
std::vector<std::string> gldMenuEntries(void);
int gldMenuButton(void); // button the menu is attached to, -1 if none

int gldRedisplays(void);        // glutPostRedisplay calls
long long gldVertexCount(void); // glVertex3d calls, recorded or not
GldMatrix gldModelview(void);
GldMatrix gldProjection(void);
int gldModelviewDepth(void); // 1 when push and pop are balanced
int gldProjectionDepth(void);
bool gldInsideBegin(void);
// Non-finite numbers handed to glOrtho, glRotatef, glTranslatef, glScalef
// or glVertex3d, and stack or begin/end misuse, since the last reset.
long long gldNonFinite(void);
long long gldMisuse(void);
// Of those non-finite numbers, how many were glRotatef angles, and the name
// of the first call that got one ("" if none), both since the last reset.
long long gldNonFiniteAngles(void);
const char *gldFirstNonFinite(void);
// glViewport calls with a width or height of 0 or less since the last reset.
long long gldEmptyViewports(void);

#endif
