// The real viewer on a bare X server, driven with real input.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "scene_picture.h"
#include "xharness.h"

namespace
{

class ViewerE2E : public ::testing::Test
{
  protected:
    static void SetUpTestSuite() { server = new Xvfb(); }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        viewer = std::make_unique<Viewer>(server->display());
        ASSERT_TRUE(viewer->started()) << "viewer window did not appear";
        viewer->move(150, 150); // focus follows the pointer
        ASSERT_TRUE(viewer->waitFor(showsStartPicture, &start));
    }
    void TearDown() override { viewer.reset(); }

    static Xvfb *server;
    std::unique_ptr<Viewer> viewer;
    Picture start;
};

Xvfb *ViewerE2E::server = nullptr;

TEST_F(ViewerE2E, StartsWithTheCylinderOnTheConeOnGrey)
{
    EXPECT_EQ(viewer->title(), "Cylindre et cone");
    int x, y, w, h;
    viewer->geometry(&x, &y, &w, &h);
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 50);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 300);
    for (auto corner : {std::pair<int, int>{0, 0}, {299, 0}, {0, 299}, {299, 299}}) {
        const Rgb c = start.at(corner.first, corner.second);
        EXPECT_NEAR(c.r, 127.5, 1.5);
        EXPECT_NEAR(c.g, 127.5, 1.5);
        EXPECT_NEAR(c.b, 127.5, 1.5);
    }
    EXPECT_EQ(shadeAt(start, -0.2, 0.7), Shade::Blue);
    EXPECT_EQ(shadeAt(start, 0.25, 0.5), Shade::Blue);
    EXPECT_EQ(shadeAt(start, -0.1, -0.8), Shade::Red);
    EXPECT_EQ(shadeAt(start, 0.2, -1.0), Shade::Red);
    EXPECT_EQ(shadeAt(start, -0.2, 0.1), Shade::Grey); // beside the apex
    EXPECT_EQ(shadeAt(start, 0.0, 1.2), Shade::Grey);  // above the cylinder
    EXPECT_EQ(shadeAt(start, 0.0, -1.2), Shade::Grey); // below the cone

    EXPECT_TRUE(spans(rowExtent(start, 0.7), colOf(-0.4), colOf(0.4)));                          // cylinder
    EXPECT_TRUE(spans(rowExtent(start, -1.0), colOf(-0.4 * 1.3 / 1.4), colOf(0.4 * 1.3 / 1.4))); // cone
    // Along x = -0.2: the cylinder, a gap beside the narrow cone, then the cone.
    // The cone's edge is steep, so use the sampled pixel column's own centre.
    const int col = int(colOf(-0.2));
    const double xc = (col + 0.5 - 150) / PX;
    const std::vector<Stretch> r = runs(start, false, col);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_TRUE(spans(r[0], rowOf(1.1), rowOf(0.3)));
    EXPECT_TRUE(spans(r[1], rowOf(0.3 + xc * 1.4 / 0.4), rowOf(-1.1)));
    // Along the axis the two meet at the apex, y = 0.3.
    const std::vector<Stretch> axis = runs(start, false, 150);
    ASSERT_GE(axis.size(), 1u);
    EXPECT_NEAR(axis.front().first, rowOf(1.1), TOL);
    EXPECT_NEAR(axis.back().last + 1, rowOf(-1.1), TOL);
    for (size_t i = 1; i < axis.size(); i++)
        EXPECT_LE(axis[i].first - axis[i - 1].last, 3);
}

// Shift+Enter and Shift+arrows redraw without changing anything; an unbound
// key does nothing.  The x that follows is seen only once they are all
// handled, and X then brings back exactly the first picture.
TEST_F(ViewerE2E, RedrawsWithoutChangesGiveIdenticalPictures)
{
    viewer->key("Return", {"Shift_L"}, 5);
    viewer->key("Left", {"Shift_L"}, 5);
    viewer->key("w");
    viewer->key("x");
    Picture turned;
    ASSERT_TRUE(viewer->waitForChange(start, &turned));
    viewer->key("X");
    await(
        *viewer, [&](const Picture &q) { return q == start; }, "the start picture again");
}

// Shift drag 60 pixels down: rotX 60.  The top cap's far rim rises to
// y = 1.1 cos 60 + 0.4 sin 60 = 0.896.
TEST_F(ViewerE2E, ShiftDragRotatesAboutTheScreenX)
{
    viewer->drag(150, 150, 150, 210, {"Shift_L"});
    const double top = 1.1 * 0.5 + 0.4 * std::sqrt(3.0) / 2;
    const Picture p = await(
        *viewer, [&](const Picture &q) { return spans(colExtent(q, 0), rowOf(top), rowOf(-top), 2); },
        "rotated by 60 degrees about x");
    EXPECT_TRUE(spans(colExtent(p, 0), rowOf(top), rowOf(-top), 2));
}

// Shift+Ctrl drag 90 pixels right: rotZ 90, the cylinder lies to the left.
TEST_F(ViewerE2E, ShiftCtrlDragRolls)
{
    viewer->drag(100, 150, 190, 150, {"Shift_L", "Control_L"});
    const Picture p = await(
        *viewer, [](const Picture &q) { return spans(rowExtent(q, 0), colOf(-1.1), colOf(1.1), 2); },
        "rolled by 90 degrees");
    EXPECT_EQ(shadeAt(p, -0.7, 0.2), Shade::Blue);
    EXPECT_EQ(shadeAt(p, 0.5, 0.1), Shade::Red);
    EXPECT_TRUE(spans(colExtent(p, -0.7), rowOf(0.4), rowOf(-0.4)));
}

// Ctrl drag 50 pixels down: ten steps of 1.02, then back up to the start.
TEST_F(ViewerE2E, CtrlDragZoomsByTwoPercentPerFivePixels)
{
    viewer->drag(150, 100, 150, 150, {"Control_L"});
    const double s = std::pow(1.02, 10);
    const Picture p = await(
        *viewer, [&](const Picture &q) { return spans(rowExtent(q, 0.7), colOf(-0.4 * s), colOf(0.4 * s)); },
        "zoomed in");
    EXPECT_TRUE(spans(colExtent(p, -0.2), inside(rowOf(1.1 * s)), inside(rowOf(-1.1 * s)), 2));
    viewer->drag(150, 150, 150, 100, {"Control_L"});
    await(*viewer, showsStartPicture, "zoomed back");
}

TEST_F(ViewerE2E, AltDragPansWithThePointer) { expectAltDragPansWithThePointer(*viewer); }

// Drags that must change nothing, proven by a later 40-pixel pan landing
// exactly 40 pixels from the start.
void expectOnlyTheMarkerPan(Viewer &v)
{
    v.drag(100, 100, 140, 100, {"Alt_L"});
    Picture last;
    EXPECT_TRUE(v.waitFor(
        [](const Picture &q) { return spans(rowExtent(q, 0.7), colOf(-0.4) + 40, colOf(0.4) + 40); }, &last))
        << "picture after the marker pan: " << rowExtent(last, 0.7).first;
}

TEST_F(ViewerE2E, CtrlAltDragChangesNothing)
{
    viewer->drag(60, 60, 200, 220, {"Control_L", "Alt_L"});
    expectOnlyTheMarkerPan(*viewer);
}

TEST_F(ViewerE2E, PlainDragChangesNothing)
{
    viewer->drag(60, 60, 200, 220);
    expectOnlyTheMarkerPan(*viewer);
}

TEST_F(ViewerE2E, LetterKeysTurnAndTurnBack)
{
    viewer->key("x", {}, 3);
    Picture turned;
    ASSERT_TRUE(viewer->waitForChange(start, &turned));
    viewer->key("X", {}, 3);
    await(
        *viewer, [&](const Picture &q) { return q == start; }, "the start picture again");
}

// Up turns -1 degree about x, Alt+Up -10.  The reference is the same turn
// made by a one-step Shift drag of 30 pixels up (rotX -30, an identical
// matrix), whose only possible changed picture is the final one; Rx(-30)
// lifts the cylinder's near rim to 1.1 cos 30 + 0.4 sin 30.
TEST_F(ViewerE2E, ArrowsTurnOneDegreeAndTenWithAlt)
{
    const double top = 1.1 * std::sqrt(3.0) / 2 + 0.4 * 0.5;
    viewer->drag(150, 150, 150, 120, {"Shift_L"}, 1);
    Picture turned;
    ASSERT_TRUE(viewer->waitForChange(start, &turned));
    EXPECT_TRUE(spans(colExtent(turned, 0), rowOf(top), rowOf(-top), 2));
    viewer->drag(150, 120, 150, 150, {"Shift_L"}, 1);
    await(
        *viewer, [&](const Picture &q) { return q == start; }, "turned back by the drag");

    viewer->key("Up", {}, 30);
    await(
        *viewer, [&](const Picture &q) { return q == turned; }, "Up x30 equal to the 30-degree turn");
    viewer->key("Down", {}, 30);
    await(
        *viewer, [&](const Picture &q) { return q == start; }, "Down x30 back to the start");
    viewer->key("Up", {"Alt_L"}, 3);
    await(
        *viewer, [&](const Picture &q) { return q == turned; }, "Alt+Up x3 equal to the 30-degree turn");
}

// After a pan of 40 px, a zoom of 1.02^10 and a turn, Ctrl+Down shows the
// scene upside down, panned and zoomed as before, the turn cleared.
TEST_F(ViewerE2E, CtrlArrowSnapsToAPresetKeepingPanAndZoom)
{
    viewer->drag(100, 100, 140, 100, {"Alt_L"});
    viewer->drag(150, 100, 150, 150, {"Control_L"});
    viewer->drag(150, 150, 150, 210, {"Shift_L"});
    viewer->key("Down", {"Control_L"});
    const double s = std::pow(1.02, 10), cx = 190;
    const Picture p = await(
        *viewer,
        [&](const Picture &q) {
            return spans(rowExtent(q, -0.7), colOf(-0.4 * s, cx), colOf(0.4 * s, cx)) &&
                   shadeAt(q, -0.2, -0.7, cx) == Shade::Blue;
        },
        "upside down, panned and zoomed");
    EXPECT_EQ(shadeAt(p, -0.15, 0.9, cx), Shade::Red);
    EXPECT_TRUE(spans(colExtent(p, -0.2, cx), inside(rowOf(1.1 * s)), inside(rowOf(-1.1 * s)), 2));
}

// Ring points sit at 0, ~120 and ~240 degrees with 3 facets: the silhouette
// runs from x = 0.4 cos 120 = -0.2 to 0.4.  With 4 it reaches -0.4 again.
TEST_F(ViewerE2E, PlusAndMinusChangeTheFacets)
{
    viewer->key("minus", {}, 37);
    const Picture three = await(
        *viewer, [](const Picture &q) { return spans(rowExtent(q, 0.7), colOf(-0.2), colOf(0.4)); },
        "3 facets");
    EXPECT_TRUE(spans(rowExtent(three, -1.0), colOf(-0.2 * 1.3 / 1.4), colOf(0.4 * 1.3 / 1.4)));
    viewer->key("minus"); // stays at 3
    viewer->key("plus");
    await(
        *viewer, [](const Picture &q) { return spans(rowExtent(q, 0.7), colOf(-0.4), colOf(0.4)); },
        "4 facets");
}

// Wider or taller windows keep 300 / 2.6 pixels per unit, centred.
TEST_F(ViewerE2E, ResizeKeepsTheSceneUndistortedAndCentred)
{
    viewer->resize(600, 300);
    await(
        *viewer,
        [](const Picture &q) {
            return q.width == 600 && spans(rowExtent(q, 0.7), colOf(-0.4, 300), colOf(0.4, 300)) &&
                   spans(colExtent(q, -0.2, 300), rowOf(1.1), rowOf(-1.1), 2);
        },
        "600 x 300");
    viewer->resize(300, 600);
    await(
        *viewer,
        [](const Picture &q) {
            return q.height == 600 && spans(extent(q, true, int(rowOf(0.7, 300))), colOf(-0.4), colOf(0.4)) &&
                   spans(colExtent(q, -0.2), rowOf(1.1, 300), rowOf(-1.1, 300), 2);
        },
        "300 x 600");
}

TEST_F(ViewerE2E, EscapeQuitsWithStatusZero)
{
    viewer->key("Escape");
    EXPECT_EQ(viewer->waitExit(), 0);
}

// The right button opens a one-entry menu; clicking the entry quits.
TEST_F(ViewerE2E, MenuEntryQuitsWithStatusZero)
{
    viewer->press(3, 200, 200);
    viewer->release(3, 200, 200);
    std::vector<Window> menus;
    waitUntil([&] { return !(menus = viewer->otherWindows()).empty(); });
    ASSERT_EQ(menus.size(), 1u);
    int x, y, w, h;
    viewer->windowRect(menus[0], &x, &y, &w, &h);
    EXPECT_EQ(x, 50 + 200);
    EXPECT_EQ(y, 50 + 200);
    EXPECT_LT(h, 40); // one entry's height
    EXPECT_GT(w, h);  // a word wider than it is tall
    viewer->move(200 + w / 2, 200 + h / 2);
    viewer->press(1, 200 + w / 2, 200 + h / 2);
    viewer->release(1, 200 + w / 2, 200 + h / 2);
    EXPECT_EQ(viewer->waitExit(), 0);
}

} // namespace
