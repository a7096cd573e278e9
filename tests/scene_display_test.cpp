// One frame: clear, transform, blue cylinder, red cone, swap.
#include <cmath>

#include "support.h"

namespace
{

using SceneDisplay = Started;

// These are the per-vertex calls, whose number depends on the facet count. Filtering them out
// leaves a fixed sequence of state and transform calls.
bool isGeometry(const std::string &n)
{
    return n == "glBegin" || n == "glEnd" || n == "glVertex3d" || n == "glNormal3d" || n == "glNormal3f";
}

std::vector<GldCall> frameCalls(void)
{
    std::vector<GldCall> out;
    for (const GldCall &c : gldCalls())
        if (!isGeometry(c.name)) out.push_back(c);
    return out;
}

TEST_F(SceneDisplay, FrameSequenceMaterialsAndPlacement)
{
    gldCallbacks().display();
    const std::vector<GldCall> c = frameCalls();
    std::vector<std::string> names;
    for (const GldCall &call : c)
        names.push_back(call.name);
    // After the clear come the push and the view transform, made of a translate, three rotates, a
    // scale and three more rotates. Each solid then sets diffuse, specular and shininess and
    // translates, and the frame ends with the pop, flush and swap. Entries 11 to 18 are checked
    // below.
    const std::vector<std::string> expected = {
        "glClearColor", "glClear",     "glPushMatrix", "glTranslatef",   "glRotatef",    "glRotatef",
        "glRotatef",    "glScalef",    "glRotatef",    "glRotatef",      "glRotatef",    "glMaterialfv",
        "glMaterialfv", "glMaterialf", "glTranslatef", "glMaterialfv",   "glMaterialfv", "glMaterialf",
        "glTranslatef", "glPopMatrix", "glFlush",      "glutSwapBuffers"};
    ASSERT_EQ(names, expected);
    EXPECT_EQ(c[0].args, (std::vector<double>{0.5, 0.5, 0.5, 0.0}));
    EXPECT_EQ(c[1].args[0], GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The recorded arguments are doubles, so the enum is widened once here for the comparisons.
    const double F = GL_FRONT_AND_BACK;
    EXPECT_EQ(c[11].args, (std::vector<double>{F, GL_DIFFUSE, 0, 0, 1, 1}));
    EXPECT_EQ(c[12].args, (std::vector<double>{F, GL_SPECULAR, 1, 1, 0, 1}));
    EXPECT_EQ(c[13].args, (std::vector<double>{F, GL_SHININESS, 90}));
    // The expected value is written as 0.7f, so the recorded translate must be the float 0.7
    // widened to double.
    EXPECT_EQ(c[14].args, (std::vector<double>{0, 0.7f, 0}));
    EXPECT_EQ(c[15].args, (std::vector<double>{F, GL_DIFFUSE, 1, 0, 0, 1}));
    EXPECT_EQ(c[16].args, (std::vector<double>{F, GL_SPECULAR, 1, 1, 0, 1}));
    EXPECT_EQ(c[17].args, (std::vector<double>{F, GL_SHININESS, 90}));
    EXPECT_EQ(c[18].args, (std::vector<double>{0, -1.1f, 0}));
    // A depth of 1 after the frame means every push was matched by a pop.
    EXPECT_EQ(gldModelviewDepth(), 1);
    EXPECT_EQ(gldMisuse(), 0);
}

// Cylinder: top cap, bottom cap, side; cone: base, side; each in its own material.
TEST_F(SceneDisplay, EachSolidIsDrawnInItsOwnMaterial)
{
    gldCallbacks().display();
    const auto &p = gldPrimitives();
    // Five primitives: the cylinder's top cap, bottom cap and side, then the cone's base and side.
    // Only the first three are blue.
    ASSERT_EQ(p.size(), 5u);
    for (size_t i = 0; i < p.size(); i++) {
        const std::array<float, 4> diffuse =
            i < 3 ? std::array<float, 4>{0, 0, 1, 1} : std::array<float, 4>{1, 0, 0, 1};
        EXPECT_EQ(p[i].diffuse, diffuse) << i;
        EXPECT_EQ(p[i].specular, (std::array<float, 4>{1, 1, 0, 1})) << i;
        EXPECT_EQ(p[i].shininess, 90.0f) << i;
    }
}

struct Extent {
    // The limits start out inverted, so the first vertex sets both minY and maxY.
    double minY = 1e9, maxY = -1e9, maxR = 0;
};

// The range is inclusive and is measured in eye coordinates. maxR is the largest distance from the
// y axis, found as the hypot of x and z.
Extent extentOf(size_t first, size_t last)
{
    Extent e;
    const auto &p = gldPrimitives();
    for (size_t i = first; i <= last; i++)
        for (const GldVertex &v : p[i].vertices) {
            e.minY = std::min(e.minY, v.eye[1]);
            e.maxY = std::max(e.maxY, v.eye[1]);
            e.maxR = std::max(e.maxR, std::hypot(v.eye[0], v.eye[2]));
        }
    return e;
}

// Cylinder from y 0.3 to 1.1, cone apex at 0.3 and base at -1.1, radius 0.4.
TEST_F(SceneDisplay, CylinderStandsOnTheConesApex)
{
    gldCallbacks().display();
    // Primitives 0 to 2 are the cylinder and 3 to 4 are the cone.
    const Extent cyl = extentOf(0, 2), cone = extentOf(3, 4);
    EXPECT_NEAR(cyl.maxY, 1.1, 1e-6);
    EXPECT_NEAR(cyl.minY, 0.3, 1e-6);
    EXPECT_NEAR(cyl.maxR, 0.4, 1e-12);
    EXPECT_NEAR(cone.maxY, 0.3, 1e-6);
    EXPECT_NEAR(cone.minY, -1.1, 1e-6);
    EXPECT_NEAR(cone.maxR, 0.4, 1e-12);
    // Primitive 4 is the cone's side, and its vertex 0 is the apex.
    const GldVertex apex = gldPrimitives()[4].vertices[0];
    EXPECT_NEAR(apex.eye[0], 0, 1e-12);
    EXPECT_NEAR(apex.eye[1], 0.3, 1e-6);
    EXPECT_NEAR(apex.eye[2], 0, 1e-12);
}

TEST_F(SceneDisplay, RedrawsWithoutInputAreIdentical)
{
    gldCallbacks().display();
    const std::vector<GldCall> first = gldCalls();
    gldClearLog();
    gldCallbacks().display();
    // Names and arguments must match call by call, so a redraw with no input neither adds calls
    // nor changes any value.
    ASSERT_EQ(gldCalls().size(), first.size());
    for (size_t i = 0; i < first.size(); i++) {
        EXPECT_EQ(gldCalls()[i].name, first[i].name);
        EXPECT_EQ(gldCalls()[i].args, first[i].args);
    }
}

// The view reaches the picture: Ctrl+PageUp stands the scene on its head,
// an Alt drag of 30 pixels moves it 0.26 units right.
TEST_F(SceneDisplay, ViewTransformMovesThePicture)
{
    // The half turn maps the cylinder's y range of 0.3 to 1.1 onto -1.1 to -0.3. The 30-pixel Alt
    // drag then shifts x by 0.26, so the ring's leftmost point moves from -0.4 to 0.26 - 0.4 =
    // -0.14.
    special(GLUT_KEY_PAGE_UP, GLUT_ACTIVE_CTRL);
    drag(GLUT_ACTIVE_ALT, 100, 100, 130, 100);
    gldClearLog();
    gldCallbacks().display();
    const Extent cyl = extentOf(0, 2);
    EXPECT_NEAR(cyl.minY, -1.1, 1e-6);
    EXPECT_NEAR(cyl.maxY, -0.3, 1e-6);
    double minX = 1e9;
    for (const GldVertex &v : gldPrimitives()[0].vertices)
        minX = std::min(minX, v.eye[0]);
    EXPECT_NEAR(minX, 0.26 - 0.4, 1e-5); // the ring's leftmost point, moved
}

TEST_F(SceneDisplay, ZoomScalesTheSilhouette)
{
    // A 50-pixel vertical Ctrl drag makes ten zoom steps, so the top moves from 1.1 to 1.1 ×
    // 1.02^10, about 1.341.
    drag(GLUT_ACTIVE_CTRL, 0, 0, 0, 50); // ten steps of 1.02
    gldClearLog();
    gldCallbacks().display();
    EXPECT_NEAR(extentOf(0, 2).maxY, 1.1 * std::pow(1.02, 10), 1e-5);
}

} // namespace
