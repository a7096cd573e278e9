// A frame of the shipped page: the program's display callback, nothing
// around it.  The tests' and the benchmark's build link their frame meter
// in its place (tests/web/meter/frame_meter.cpp).
#include "web_layer.h"

void webDrawFrame(void (*display)(void)) { display(); }
