// The scene application's own functions, shared between its files.
#ifndef SCENE_H
#define SCENE_H

// Colours, RGBA, each in static storage and handed to GL by address.
const float *colorBlue(void);       // cylinder diffuse
const float *colorRed(void);        // cone diffuse
const float *colorYellow(void);     // specular of both materials
const float *colorDarkYellow(void); // specular of light 0

// Solids centred on the origin, axis along y, in the current GL context.
// Draw nothing for facets < 1; at most MAX_FACETS facets are tessellated.
const int MAX_FACETS = 262144;
void drawCylinder(double height, double radius, int facets);
void drawCone(double height, double radius, int facets);

// Facets of both solids: 40 at start, never below MIN_FACETS.
const int MIN_FACETS = 3;
int facetCountValue(void);
void setFacetCount(int count); // clamped to MIN_FACETS

// Keeps the ring arrays on the heap; call once at start-up.
void tuneAllocator(void);

// Everything before the main loop: the window, lighting, the view kit's menu,
// volume and pan gain, and the six callbacks, in that order.
void startViewer(int *argc, char **argv);

// The desktop entry's id, which X window managers see as the window's class.
#define WINDOW_CLASS "org.example.cylcone"
// Ties the current GLUT window to its desktop entry; does nothing off X11.
void setWindowClass(void);

void initLighting(void);
void display(void);
void keyboard(unsigned char key, int x, int y);

#endif
