// The GLFW and SDL2 adapters linked into one C++ program, as a program
// with windows of both toolkits links them.  Their insides share this
// translation unit, so a type both named alike fails to compile on any
// compiler; with GCC the program is also built with link-time
// optimisation and -Werror=odr (tests/adapters/CMakeLists.txt), which
// fails the link on any type the two define differently under one name.
#include <gtest/gtest.h>

#include "glfw/attachment.h"
#include "glfw_double.h"
#include "sdl2/attachment.h"
#include "sdl2_double.h"
#include "viewkit/glfw.h"
#include "viewkit/sdl2.h"

namespace
{

TEST(BothAdapters, EachWindowsEventsReachItsOwnView)
{
    GLFWwindow *glfwWindow = gfwCreate(0, 480, 320, 960, 640);
    SDL_Window *sdlWindow = sdlCreate(1, 480, 320, 960, 640);
    ViewCore *glfwView = viewCoreCreate(nullptr);
    ViewCore *sdlView = viewCoreCreate(nullptr);
    ASSERT_TRUE(viewGlfwAttach(glfwWindow, glfwView));
    ASSERT_TRUE(viewSdl2Attach(sdlWindow, sdlView));
    ASSERT_EQ(glfwAttachmentOf(glfwWindow)->view, glfwView);
    ASSERT_EQ(sdl2AttachmentOf(1)->view, sdlView);

    gfwChar(glfwWindow, 'x', 0);
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    typed.text.windowID = 1;
    typed.text.text[0] = 'y';
    EXPECT_EQ(viewSdl2HandleEvent(&typed), 1);

    ViewPose glfwPose, sdlPose;
    viewCoreGetPose(glfwView, &glfwPose);
    viewCoreGetPose(sdlView, &sdlPose);
    EXPECT_FLOAT_EQ(glfwPose.keyRotX, 2.0f);
    EXPECT_FLOAT_EQ(glfwPose.keyRotY, 0.0f);
    EXPECT_FLOAT_EQ(sdlPose.keyRotX, 0.0f);
    EXPECT_FLOAT_EQ(sdlPose.keyRotY, 2.0f);

    viewGlfwDetach(glfwWindow);
    viewSdl2Detach(sdlWindow);
    viewCoreDestroy(glfwView);
    viewCoreDestroy(sdlView);
}

} // namespace
