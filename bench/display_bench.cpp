// CPU cost of one display() call as the facet count grows, with the GL/GLUT
// double (recording off) standing in for GL.  The per-facet figure should be
// flat: the ring is rebuilt every call, linearly in the facets.
#include <benchmark/benchmark.h>

#include "gldouble.h"
#include "scene.h"
#include <view.h>

static void displayFrame(benchmark::State &state)
{
    tuneAllocator(); // as the viewer's main does
    gldReset();
    gldSetRecording(false);
    viewSetVolume(-1.3f, 1.3f, -1.3f, 1.3f, -500.0f, 500.0f);
    viewReshape(300, 300);
    const int facets = static_cast<int>(state.range(0));
    setFacetCount(facets);
    for (auto _ : state)
        display();
    // Both solids: one facet of each per count.
    state.counters["per_facet"] = benchmark::Counter(
        double(facets), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["vertices"] = double(gldVertexCount()) / double(state.iterations());
}
BENCHMARK(displayFrame)->Arg(3)->Arg(40)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
