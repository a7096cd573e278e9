// Allocation failures: the solid is skipped for that frame and nothing leaks.
// Linked with --wrap=calloc,--wrap=free so every ring allocation is seen.
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "gldouble.h"
#include "scene.h"
#include <gtest/gtest.h>

// Under --wrap, the linker sends calloc and free to the __wrap_ functions below, and these __real_
// names reach the actual allocator; calling calloc inside a wrapper would recurse into it.
extern "C" void *__real_calloc(size_t count, size_t size);
extern "C" void __real_free(void *p);

namespace
{

// Only allocations made inside watch() are counted, so allocations by the test framework itself
// outside a draw never reach callocs, requests or live.
bool watching = false;
int failAt = 0; // 1-based index of the watched calloc that fails, 0 = none
int callocs = 0;
// Pointers returned by watched callocs and not yet freed; an empty set after a draw means every
// ring that was obtained was released.
std::set<void *> live;
// The (count, size) pair of every watched calloc, including the one made to fail.
std::vector<std::pair<size_t, size_t>> requests;
size_t mostMapped = 0; // blocks glibc had mapped from the kernel, at most

} // namespace

// The call is counted before the failure check, so with failAt 2 the first request succeeds and
// the second returns null, leaving the drawer to free the first.
extern "C" void *__wrap_calloc(size_t count, size_t size)
{
    if (!watching) return __real_calloc(count, size);
    callocs++;
    requests.emplace_back(count, size);
    if (callocs == failAt) return nullptr;
    void *p = __real_calloc(count, size);
    // A failed request returns before this insert, so live never holds a null pointer.
    live.insert(p);
#ifdef __GLIBC__
    // hblks is the number of blocks glibc currently holds as separate kernel mappings; keeping the
    // running maximum catches a mapping that is freed again before the draw returns.
    mostMapped = std::max(mostMapped, size_t(mallinfo2().hblks));
#endif
    return p;
}

extern "C" void __wrap_free(void *p)
{
    // Erasing a pointer that was never recorded, such as one allocated before watching began,
    // leaves the set unchanged.
    if (watching) live.erase(p);
    __real_free(p);
}

namespace
{

class SceneSolidsAlloc : public ::testing::Test
{
  protected:
    // failAt and mostMapped are not reset here: watch sets failAt on every call, and the one test
    // that reads mostMapped seeds it first.
    void SetUp() override
    {
        gldReset();
        callocs = 0;
        live.clear();
        requests.clear();
    }
    // Recording spans exactly one draw, always with the arguments 0.8 and 0.4.
    void watch(int fail, void (*draw)(double, double, int), int facets)
    {
        failAt = fail;
        watching = true;
        draw(0.8, 0.4, facets);
        watching = false;
    }
};

TEST_F(SceneSolidsAlloc, FourArraysOfFacetsPlusOneDoublesFreedBeforeReturn)
{
    watch(0, drawCylinder, 40);
    // Forty facets ask for four arrays of 41 eight-byte elements, one more than the facet count.
    ASSERT_EQ(requests.size(), 4u);
    for (auto r : requests)
        EXPECT_EQ(r, (std::pair<size_t, size_t>{41, 8}));
    EXPECT_TRUE(live.empty());
    EXPECT_EQ(gldVertexCount(), 6 * 40);
}

TEST_F(SceneSolidsAlloc, EachFailureSkipsTheSolidAndLeaksNothing)
{
    for (auto draw : {drawCylinder, drawCone})
        for (int fail = 1; fail <= 4; fail++) {
            SetUp();
            watch(fail, draw, 40);
            EXPECT_TRUE(live.empty()) << "failure at allocation " << fail;
            EXPECT_EQ(gldVertexCount(), 0);
            EXPECT_TRUE(gldCallsNamed("glBegin").empty());
        }
}

TEST_F(SceneSolidsAlloc, TheNextFrameDrawsAgain)
{
    // The second draw runs with nothing failing and with the log not cleared, so 5 * 40 vertices
    // means the failed frame added none and left nothing that blocks the next one.
    watch(2, drawCone, 40);
    watch(0, drawCone, 40);
    EXPECT_EQ(gldVertexCount(), 5 * 40);
}

TEST_F(SceneSolidsAlloc, HugeCountsAskForABoundedAllocation)
{
    gldSetRecording(false);
    watch(0, drawCylinder, 2147483647);
    ASSERT_EQ(requests.size(), 4u);
    // INT_MAX facets are capped, so the first request is MAX_FACETS + 1 elements, not INT_MAX + 1.
    EXPECT_EQ(requests[0].first, size_t(MAX_FACETS) + 1);
    EXPECT_TRUE(live.empty());
}

// Large rings come from the heap, not from a fresh kernel mapping each frame.
TEST_F(SceneSolidsAlloc, LargeRingsStayOnTheHeapOnceTuned)
{
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "glibc's own allocator is not the one in use";
#else
    tuneAllocator();
    gldSetRecording(false);
    const size_t before = size_t(mallinfo2().hblks);
    // Seeding the maximum with the current count means any new mapping made during the draw shows
    // up as a difference.
    mostMapped = before;
    watch(0, drawCylinder, MAX_FACETS);
    EXPECT_EQ(mostMapped, before);
#endif
}

} // namespace
