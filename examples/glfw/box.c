/* The box's shaders, vertices and drawing. */
#include "box.h"

#include <stdio.h>

#ifdef __EMSCRIPTEN__
/* WebGL 2 needs the ES 3.00 version line and a default float precision for the fragment shader;
   the desktop build uses GLSL 3.30 core. Both accept the layout(location) qualifiers below. */
#define SHADER_HEADER "#version 300 es\nprecision mediump float;\n"
#else
#define SHADER_HEADER "#version 330 core\n"
#endif

/* Normals turn with the model-view matrix; the light comes from the viewer,
 * so a face turned towards the screen is at full colour. */
static const char *vertexShader = SHADER_HEADER
    "layout(location = 0) in vec3 position;\n"
    "layout(location = 1) in vec3 normal;\n"
    "uniform mat4 modelview;\n"
    "uniform mat4 projection;\n"
    "out vec3 eyeNormal;\n"
    "void main() {\n"
    "    eyeNormal = mat3(modelview) * normal;\n"
    "    gl_Position = projection * modelview * vec4(position, 1.0);\n"
    "}\n";
/* Shade is 0.2 + 0.8 × the eye-space normal's z, so the 20% floor keeps faces that turn away
   visible. For example, a face turned 60° away has z = 0.5 and gets 0.6 of the orange. */
static const char *fragmentShader = SHADER_HEADER
    "in vec3 eyeNormal;\n"
    "out vec4 color;\n"
    "void main() {\n"
    "    float light = max(normalize(eyeNormal).z, 0.0);\n"
    "    color = vec4(vec3(1.0, 0.6, 0.2) * (0.2 + 0.8 * light), 1.0);\n"
    "}\n";

/* 36 vertices is 6 faces × 2 triangles × 3 vertices; each vertex holds 3 position floats and then
   3 normal floats. */
enum { VERTICES = 36, FLOATS_PER_VERTEX = 6 };

/* The box from -0.5 to 0.5: per face (normal axis and sign) two triangles,
 * each vertex a position and the face's normal. */
static void makeVertices(float out[VERTICES * FLOATS_PER_VERTEX])
{
    /* The two triangles (0,1,2) and (3,4,5) cover the square -1..1 in the face's other two axes. */
    static const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    float *p = out;
    for (int axis = 0; axis < 3; axis++)
        for (int sign = -1; sign <= 1; sign += 2) {
            /* u and v are the other two axes in cyclic order: axis 0 gives 1,2, axis 1 gives 2,0,
               and axis 2 gives 0,1. */
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            for (int c = 0; c < 6; c++, p += FLOATS_PER_VERTEX) {
                p[axis] = 0.5f * sign;
                /* Negating u on the minus face mirrors the triangle order, which keeps the winding
                   consistent. For example, the +x face with c = 1 gives (0.5, 0.5, -0.5). */
                p[u] = 0.5f * corners[c][0] * sign; /* counter-clockwise seen from outside */
                p[v] = 0.5f * corners[c][1];
                /* All three normal components are cleared first, so only the face's own axis ends
                   up as ±1. */
                p[3] = p[4] = p[5] = 0.0f;
                p[3 + axis] = (float)sign;
            }
        }
}

/* The shader object is returned even when it fails to compile; the log goes to stderr, and
   boxCreate's link check reports the failure. */
static GLuint compile(GLenum kind, const char *source)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, NULL);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(shader, sizeof log, NULL, log);
        fprintf(stderr, "box: shader: %s\n", log);
    }
    return shader;
}

int boxCreate(Box *box)
{
    box->program = glCreateProgram();
    glAttachShader(box->program, compile(GL_VERTEX_SHADER, vertexShader));
    glAttachShader(box->program, compile(GL_FRAGMENT_SHADER, fragmentShader));
    glLinkProgram(box->program);
    GLint linked = 0;
    glGetProgramiv(box->program, GL_LINK_STATUS, &linked);
    if (!linked) return 0;
    box->modelviewAt = glGetUniformLocation(box->program, "modelview");
    box->projectionAt = glGetUniformLocation(box->program, "projection");

    /* glBufferData copies this stack array into the buffer, so the array may go out of scope
       afterwards. */
    float vertices[VERTICES * FLOATS_PER_VERTEX];
    makeVertices(vertices);
    GLuint buffer;
    /* The vertex array is bound before the attribute pointers are set, so it records them together
       with their buffer. Only the vertex array is kept in Box. */
    glGenVertexArrays(1, &box->vertexArray);
    glBindVertexArray(box->vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STATIC_DRAW);
    const GLsizei stride = FLOATS_PER_VERTEX * sizeof(float);
    /* Locations 0 and 1 match the shader's position and normal. The stride is 24 bytes and the
       normal starts 12 bytes in. */
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void *)0);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, (void *)(3 * sizeof(float)));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    /* Depth testing is switched on once per context here; boxDrawIn relies on it being on. */
    glEnable(GL_DEPTH_TEST);
    return 1;
}

void boxDraw(const Box *box, const float modelview[16], const float projection[16], int width, int height)
{
    boxDrawIn(box, modelview, projection, 0, 0, width, height);
}

void boxDrawIn(const Box *box, const float modelview[16], const float projection[16], int x, int y, int width,
               int height)
{
    glViewport(x, y, width, height);
    /* Clears only this part: the scissor box bounds glClear, the viewport does not. */
    glScissor(x, y, width, height);
    /* The scissor test is turned off again straight after the clear, so it limits only glClear. */
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0.1f, 0.1f, 0.3f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(box->program);
    glBindVertexArray(box->vertexArray);
    glUniformMatrix4fv(box->modelviewAt, 1, GL_FALSE, modelview);
    glUniformMatrix4fv(box->projectionAt, 1, GL_FALSE, projection);
    glDrawArrays(GL_TRIANGLES, 0, VERTICES);
}
