// The right-button menu and its one entry.
#include "support.h"

namespace
{

using ViewMenu = Fresh;

TEST_F(ViewMenu, MenuHasOneEntryQuitterOnTheRightButton)
{
    viewCreateMenu();
    EXPECT_EQ(gldCallNames(),
              (std::vector<std::string>{"glutCreateMenu", "glutAddMenuEntry", "glutAttachMenu"}));
    EXPECT_EQ(gldMenuEntries(), (std::vector<std::string>{"Quitter"}));
    EXPECT_EQ(gldCallsNamed("glutAddMenuEntry").at(0).args.at(0), 0);
    EXPECT_EQ(gldMenuButton(), GLUT_RIGHT_BUTTON);
    EXPECT_EQ(gldCallbacks().menu, &viewMenu);
}

TEST_F(ViewMenu, QuitterEndsTheProcessWithStatusZero)
{
    viewCreateMenu();
    EXPECT_EXIT(gldCallbacks().menu(0), ::testing::ExitedWithCode(0), "");
}

TEST_F(ViewMenu, UnknownMenuValuesAreIgnored)
{
    // Only reaching the final exit(7) proves the other values returned.
    EXPECT_EXIT((viewMenu(1), viewMenu(-1), exit(7)), ::testing::ExitedWithCode(7), "");
}

} // namespace
