/* The box's shaders, vertices and drawing, for the current GL context. */
#include "box.h"

#include <stdio.h>

/* The view turns normals with the model-view matrix; the light comes from
 * the viewer, so a face turned towards the screen is at full colour. */
static const char *vertexShader = "#version 330 core\n"
                                  "layout(location = 0) in vec3 position;\n"
                                  "layout(location = 1) in vec3 normal;\n"
                                  "uniform mat4 modelview;\n"
                                  "uniform mat4 projection;\n"
                                  "out vec3 eyeNormal;\n"
                                  "void main() {\n"
                                  "    eyeNormal = mat3(modelview) * normal;\n"
                                  "    gl_Position = projection * modelview * vec4(position, 1.0);\n"
                                  "}\n";
/* The light is the eye-space normal's z, clamped at 0. The colour is orange scaled by 0.2 + 0.8 ×
   light, so a face seen edge-on shows 20% of the orange. */
static const char *fragmentShader = "#version 330 core\n"
                                    "in vec3 eyeNormal;\n"
                                    "out vec4 color;\n"
                                    "void main() {\n"
                                    "    float light = max(normalize(eyeNormal).z, 0.0);\n"
                                    "    color = vec4(vec3(1.0, 0.6, 0.2) * (0.2 + 0.8 * light), 1.0);\n"
                                    "}\n";

/* Built once by boxCreate and read by boxDraw, so boxCreate must have run in the context that
   boxDraw draws in. */
static GLuint program;
static GLint modelviewAt, projectionAt;

/* The box from -0.5 to 0.5: per face its normal axis and sign, two
 * triangles of position and normal. */
static int makeBox(float out[36 * 6])
{
    /* n counts vertices at six each per face: 3 axes × 2 signs × 6 = 36, which fills out's 36 × 6
       floats. */
    int n = 0;
    for (int axis = 0; axis < 3; axis++)
        for (int sign = -1; sign <= 1; sign += 2) {
            /* u and v are the other two axes in cyclic order; for axis 2 (z), u is 0 (x) and v is
               1 (y). */
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            static const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
            for (int c = 0; c < 6; c++) {
                float *p = out + n++ * 6;
                p[axis] = 0.5f * sign;
                /* Multiplying by sign mirrors u on the negative face, so both faces of an axis
                   wind the same way as seen from outside. For example, corner (1, -1) on the -z
                   face lands at x = -0.5, y = -0.5. */
                p[u] = 0.5f * corners[c][0] * sign; /* counter-clockwise seen from outside */
                p[v] = 0.5f * corners[c][1];
                p[3] = p[4] = p[5] = 0.0f;
                /* The normal is the unit vector along the face's axis, pointing away from the
                   centre. */
                p[3 + axis] = (float)sign;
            }
        }
    return n;
}

/* A shader that fails to compile is still returned after up to 1023 characters of its log are
   printed; the failure then shows as a failed link in makeProgram. */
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

/* Returns GL_LINK_STATUS. The uniform locations are looked up either way; a name that is not found
   gives -1, and glUniform ignores -1. */
static int makeProgram(void)
{
    program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, vertexShader));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, fragmentShader));
    glLinkProgram(program);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    modelviewAt = glGetUniformLocation(program, "modelview");
    projectionAt = glGetUniformLocation(program, "projection");
    return ok;
}

/* Attribute 0 takes each vertex's first three floats (position) and attribute 1 the next three
   (normal), with a stride of 24 bytes. The vertex array is left bound, and boxDraw draws from it. */
static void uploadBox(void)
{
    static float box[36 * 6];
    const int vertices = makeBox(box);
    GLuint vao, vbo;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, (GLsizeiptr)(vertices * 6 * sizeof(float)), box, GL_STATIC_DRAW);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), (void *)0);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), (void *)(3 * sizeof(float)));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
}

/* Needs a current GL 3.3 core context. Depth testing, once enabled here, stays on in that context
   for every later boxDraw. */
int boxCreate(void)
{
    if (!makeProgram()) {
        fprintf(stderr, "box: the shaders did not link\n");
        return 0;
    }
    uploadBox();
    glEnable(GL_DEPTH_TEST);
    return 1;
}

void boxDraw(const float modelview[16], const float projection[16], int width, int height)
{
    /* Covers the whole drawable from its bottom-left corner. Depth is cleared along with colour,
       so each frame's faces are tested only against each other. */
    glViewport(0, 0, width, height);
    glClearColor(0.1f, 0.1f, 0.3f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(program);
    glUniformMatrix4fv(modelviewAt, 1, GL_FALSE, modelview);
    glUniformMatrix4fv(projectionAt, 1, GL_FALSE, projection);
    /* 36 is makeBox's vertex count: six faces of two triangles each. */
    glDrawArrays(GL_TRIANGLES, 0, 36);
}
