// How finely both solids are tessellated.
#include "scene.h"

static int facetCount = 40;

int facetCountValue(void) { return facetCount; }

void setFacetCount(int count) { facetCount = count < MIN_FACETS ? MIN_FACETS : count; }
