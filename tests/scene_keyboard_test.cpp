// ASCII keys: the kit's first, then + and - change the facet count.
#include <climits>

#include "support.h"

namespace
{

using SceneKeyboard = Started;

size_t cylinderTopVertices(void)
{
    gldClearLog();
    gldCallbacks().display();
    return gldPrimitives().at(0).vertices.size();
}

TEST_F(SceneKeyboard, PlusAddsAFacetToBothSolids)
{
    key('+');
    EXPECT_EQ(gldRedisplays(), 1);
    EXPECT_EQ(facetCountValue(), 41);
    gldCallbacks().display();
    EXPECT_EQ(gldPrimitives().at(0).vertices.size(), 41u); // cylinder cap
    EXPECT_EQ(gldPrimitives().at(3).vertices.size(), 41u); // cone base
}

TEST_F(SceneKeyboard, MinusStopsAtThreeAndStillRedraws)
{
    for (int i = 0; i < 37; i++)
        key('-');
    EXPECT_EQ(facetCountValue(), 3);
    EXPECT_EQ(gldRedisplays(), 37);
    key('-');
    EXPECT_EQ(facetCountValue(), 3);
    EXPECT_EQ(gldRedisplays(), 38);
    EXPECT_EQ(cylinderTopVertices(), 3u); // a triangular prism
}

// One facet per press, from the start and next to the floor, not only the floor.
TEST_F(SceneKeyboard, MinusRemovesExactlyOneFacet)
{
    key('-');
    EXPECT_EQ(facetCountValue(), 39);
    EXPECT_EQ(cylinderTopVertices(), 39u);
    setFacetCount(5);
    key('-');
    EXPECT_EQ(facetCountValue(), 4);
    key('-', GLUT_ACTIVE_SHIFT);
    EXPECT_EQ(facetCountValue(), 3);
    EXPECT_EQ(cylinderTopVertices(), 3u);
}

TEST_F(SceneKeyboard, PlusNeverOverflows)
{
    setFacetCount(INT_MAX);
    key('+');
    EXPECT_EQ(facetCountValue(), INT_MAX);
    EXPECT_EQ(gldRedisplays(), 1);
}

TEST_F(SceneKeyboard, OtherKeysOnlySetTheKitsMode)
{
    for (unsigned char k : {'a', 'q', '=', '\r', ' ', '0'})
        key(k, GLUT_ACTIVE_ALT);
    EXPECT_EQ(gldRedisplays(), 0);
    EXPECT_EQ(facetCountValue(), 40);
    EXPECT_EQ(viewState()->mode, MODE_ALT);
}

TEST_F(SceneKeyboard, KitKeysComeFirstAndRedraw)
{
    key('x');
    key('\r', GLUT_ACTIVE_SHIFT); // Shift+Enter: taken by the kit, only redraws
    EXPECT_EQ(gldRedisplays(), 2);
    EXPECT_EQ(viewState()->keyRotX, 2.0f);
    EXPECT_EQ(facetCountValue(), 40);
    key('+', GLUT_ACTIVE_SHIFT); // '+' is usually typed with Shift
    EXPECT_EQ(facetCountValue(), 41);
    EXPECT_EQ(viewState()->mode, MODE_SHIFT);
}

TEST_F(SceneKeyboard, EscapeEndsTheProcessWithStatusZero)
{
    EXPECT_EXIT(key(27), ::testing::ExitedWithCode(0), "");
}

} // namespace
