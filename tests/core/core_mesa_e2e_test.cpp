// Once through Mesa: the GLUT kit's reshape and transform calls on a real
// freeglut window must leave in GL exactly the matrices the core computes.
// glutGetModifiers answers only inside a GLUT callback, so a core view takes
// the seeded events and the kit draws from a copy of its record.
#include <GL/glut.h>

#include <viewkit/view.h>

#include <cstdio>

#include "core_check.h"
#include "event_stream.h"

namespace
{

Matrix glMatrix(GLenum which)
{
    float m[16];
    glGetFloatv(which, m);
    return widen(m);
}

// Mesa multiplies the eight transforms in single precision, the core in
// double with one rounding at the end: a few float ulps of the matrix's size.
const double TOLERANCE = 1e-6;

struct Volume {
    float box[6];
    float gain;
};

void runStream(uint64_t seed, const Volume &v)
{
    const float *b = v.box;
    ViewCore *core = viewCoreCreate(nullptr);
    ASSERT_NE(core, nullptr);
    viewCoreSetVolume(core, b[0], b[1], b[2], b[3], b[4], b[5]);
    viewCoreSetPanFactor(core, v.gain);
    viewSetVolume(b[0], b[1], b[2], b[3], b[4], b[5]);
    viewSetPanFactor(v.gain);

    const std::vector<Event> events = eventStream(seed, 300, 1000);
    for (size_t i = 0; i < events.size(); i++) {
        const Event &e = events[i];
        SCOPED_TRACE(::testing::Message() << "seed " << seed << ", event " << i << ": " << describe(e));
        feedCore(core, e);
        if (e.kind == EventKind::Resize) viewReshape(e.x, e.y);
        *viewState() = *viewCoreState(core);

        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        viewApplyMouseTransform();
        viewApplyKeyRotations();
        const Matrix modelview = glMatrix(GL_MODELVIEW_MATRIX);
        glPopMatrix();
        EXPECT_TRUE(matricesClose(coreMatrix(viewCoreModelview, core), modelview, TOLERANCE)) << "model-view";
        EXPECT_TRUE(
            matricesClose(coreMatrix(viewCoreProjection, core), glMatrix(GL_PROJECTION_MATRIX), TOLERANCE))
            << "projection";
        if (::testing::Test::HasFailure()) break; // the first difference is the one to read
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    viewCoreDestroy(core);
}

TEST(CoreMesa, GlutKitLeavesTheCoreMatricesInGl)
{
    // The viewer's box, then one off centre with a pan gain.
    runStream(11, Volume{{-1.3f, 1.3f, -1.3f, 1.3f, -500, 500}, 1});
    runStream(12, Volume{{0, 4, -1, 3, 1, 5}, 0.5f});
}

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(300, 300);
    glutCreateWindow("View kit core on Mesa");
    // freeglut makes the new window's context current: GL answers from here on.
    const GLubyte *renderer = glGetString(GL_RENDERER);
    if (!renderer) {
        std::fprintf(stderr, "no current GL context after glutCreateWindow\n");
        return 1;
    }
    std::printf("GL renderer: %s\n", reinterpret_cast<const char *>(renderer));
    return RUN_ALL_TESTS();
}
