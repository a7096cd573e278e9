// glBegin/glEnd as real GL has them, on top of Emscripten's GL emulation.
//
// Why each piece exists:
// - GL_POLYGON: the emulation rejects it; a convex polygon is drawn as the
//   fan of triangles real GL draws.
// - batches of any size: the emulation's own glBegin/glEnd overflows its
//   buffer and its 16-bit indices past about 16 000 vertices.  Here the
//   vertices of a glBegin/glEnd pair are turned into triangles and handed
//   over in arrays of whole triangles, flushed when full and at glEnd, so
//   no draw call ever exceeds a fixed size and no JavaScript call is made
//   per vertex.
#include <GL/gl.h>

#include "web_layer.h"

struct Vertex {
    float x, y, z;    // position
    float nx, ny, nz; // normal
};

// Whole triangles; 24 bytes a vertex keeps one draw well inside the
// emulation's 2 MiB temporary buffer.
static const int BATCH_VERTICES = 3 * 4000;
static Vertex batch[BATCH_VERTICES];
static int batchCount = 0;

static const GLenum NO_PRIMITIVE = 0xFFFF;
static GLenum primitive = NO_PRIMITIVE;
static int primitiveVertices = 0; // vertices since glBegin
static Vertex pending[4];         // the corners of a quad, or a fan's first and last vertices

static void flushBatch(void)
{
    if (batchCount == 0) return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(Vertex), &batch[0].x);
    glNormalPointer(GL_FLOAT, sizeof(Vertex), &batch[0].nx);
    glDrawArrays(GL_TRIANGLES, 0, batchCount);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    batchCount = 0;
}

static void emitTriangle(const Vertex &a, const Vertex &b, const Vertex &c)
{
    if (batchCount + 3 > BATCH_VERTICES) flushBatch();
    batch[batchCount++] = a;
    batch[batchCount++] = b;
    batch[batchCount++] = c;
}

static void addVertex(float x, float y, float z)
{
    const float *normal = webCurrentNormal();
    const Vertex v = {x, y, z, normal[0], normal[1], normal[2]};
    const int n = primitiveVertices++;
    switch (primitive) {
    case GL_TRIANGLES:
        pending[n % 3] = v;
        if (n % 3 == 2) emitTriangle(pending[0], pending[1], pending[2]);
        break;
    case GL_QUADS: // corners 0 1 2 3 as triangles 0 1 2 and 0 2 3
        pending[n % 4] = v;
        if (n % 4 == 3) {
            emitTriangle(pending[0], pending[1], pending[2]);
            emitTriangle(pending[0], pending[2], pending[3]);
        }
        break;
    case GL_POLYGON:
    case GL_TRIANGLE_FAN:
        if (n >= 2) emitTriangle(pending[0], pending[1], v);
        pending[n == 0 ? 0 : 1] = v;
        break;
    default: break; // primitives the viewer never draws
    }
}

extern "C" {

void glBegin(GLenum mode)
{
    primitive = mode;
    primitiveVertices = 0;
}

void glEnd(void)
{
    flushBatch(); // state changes (materials) may follow
    primitive = NO_PRIMITIVE;
}

void glVertex3f(GLfloat x, GLfloat y, GLfloat z) { addVertex(x, y, z); }

} // extern "C"
