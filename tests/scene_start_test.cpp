// Start-up: the window, the lighting, the kit's set-up and the callbacks, in order.
#include "support.h"

namespace
{

using SceneStart = Fresh;

TEST_F(SceneStart, MainSetsUpInOrderAndRegistersTheCallbacks)
{
    char name[] = "cylcone";
    char *argv[] = {name, nullptr};
    // The test double's glutMainLoop returns at once, so sceneMain runs to its end and returns 0.
    EXPECT_EQ(sceneMain(1, argv), 0); // the double's main loop returns at once
    const std::vector<std::string> expected = {"glutInit",           "glutInitDisplayMode",
                                               "glutInitWindowSize", "glutInitWindowPosition",
                                               "glutCreateWindow",   "glShadeModel",
                                               "glEnable",           "glEnable",
                                               "glEnable",           "glEnable",
                                               "glEnable",           "glLightfv",
                                               "glutCreateMenu",     "glutAddMenuEntry",
                                               "glutAttachMenu",     "glutReshapeFunc",
                                               "glutKeyboardFunc",   "glutSpecialFunc",
                                               "glutMotionFunc",     "glutMouseFunc",
                                               "glutDisplayFunc",    "glutMainLoop"};
    // The order is exact: window set-up, then the seven lighting calls, the menu, the five
    // callbacks and the main loop.
    ASSERT_EQ(gldCallNames(), expected);
    const auto &c = gldCalls();
    EXPECT_EQ(c[1].args[0], GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    EXPECT_EQ(c[2].args, (std::vector<double>{300, 300}));
    EXPECT_EQ(c[3].args, (std::vector<double>{50, 50}));
    EXPECT_EQ(c[4].text, "Cylindre et cone");
    EXPECT_EQ(gldMenuEntries(), (std::vector<std::string>{"Quitter"}));

    const GldCallbacks &cb = gldCallbacks();
    // The reshape, special, motion, mouse and menu handlers are the kit's own. Only the keyboard
    // and display handlers are the scene's.
    EXPECT_EQ(cb.reshape, &viewReshape);
    EXPECT_EQ(cb.keyboard, &keyboard);
    EXPECT_EQ(cb.special, &viewSpecial);
    EXPECT_EQ(cb.motion, &viewMotion);
    EXPECT_EQ(cb.mouse, &viewMouse);
    EXPECT_EQ(cb.display, &display);
    EXPECT_EQ(cb.menu, &viewMenu);

    const ViewState *s = viewState();
    // Each bound is compared with -1.3f or 1.3f widened, so the kit must store the float value,
    // not the double -1.3.
    EXPECT_EQ(s->left, static_cast<double>(-1.3f));
    EXPECT_EQ(s->right, static_cast<double>(1.3f));
    EXPECT_EQ(s->bottom, static_cast<double>(-1.3f));
    EXPECT_EQ(s->top, static_cast<double>(1.3f));
    EXPECT_EQ(s->zNear, -500.0);
    EXPECT_EQ(s->zFar, 500.0);
    EXPECT_EQ(s->panFactor, 1.0f);
}

TEST_F(SceneStart, LightingIsOneLightWithADarkYellowHighlight)
{
    initLighting();
    const auto &c = gldCalls();
    // Seven calls: the shade model, five enables and one light setting.
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(c[0].name, "glShadeModel");
    EXPECT_EQ(c[0].args[0], GL_SMOOTH);
    const GLenum caps[] = {GL_AUTO_NORMAL, GL_NORMALIZE, GL_DEPTH_TEST, GL_LIGHTING, GL_LIGHT0};
    // The enables must come in this exact order.
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(c[1 + i].args[0], caps[i]) << i;
    EXPECT_EQ(c[6].args, (std::vector<double>{GL_LIGHT0, GL_SPECULAR, 0.75, 0.75, 0, 1}));
    // Five enables and no glCullFace, so back faces are not culled.
    EXPECT_TRUE(gldCallsNamed("glEnable").size() == 5 && gldCallsNamed("glCullFace").empty());
}

TEST_F(SceneStart, ColoursAreTheScenesRGBA)
{
    // Copies the first four floats, so colours can be compared as vectors.
    auto rgba = [](const float *c) { return std::vector<float>(c, c + 4); };
    EXPECT_EQ(rgba(colorBlue()), (std::vector<float>{0, 0, 1, 1}));
    EXPECT_EQ(rgba(colorRed()), (std::vector<float>{1, 0, 0, 1}));
    EXPECT_EQ(rgba(colorYellow()), (std::vector<float>{1, 1, 0, 1}));
    EXPECT_EQ(rgba(colorDarkYellow()), (std::vector<float>{0.75f, 0.75f, 0, 1}));
}

} // namespace
