// What a ViewCore holds, shared by the core's own files only: callers see
// an opaque handle, so this may grow.
#ifndef VIEW_CORE_VIEW_H
#define VIEW_CORE_VIEW_H

#include "viewkit/core.h"

// The fingers a touch gesture follows, and what they are doing.
enum TouchKind { TOUCH_NONE, TOUCH_WAIT, TOUCH_TURN, TOUCH_HELD, TOUCH_TWO, TOUCH_REST };

struct Finger {
    int id;
    float x, y; // drawing-buffer pixels
};

struct Touch {
    int on;
    int count;         // fingers down in the gesture, 0 to 2
    Finger fingers[2]; // the first count are down
    TouchKind kind;
    float downX, downY; // where the first finger went down
    double downTime;    // and when, milliseconds
    float lastX, lastY; // one finger turning: the position last turned to
    float midX, midY;   // two fingers: the midpoint last panned to
    float spread;       // and the distance last zoomed to
};

struct ViewCore {
    ViewState state;
    int width;               // pixels the pan converts with (viewport width); 0 or less: none usable
    int boxWidth, boxHeight; // last usable size the projection is made for; 0: none yet
    int hostProjection;      // 1 while hostMatrix stands in for the computed projection
    float hostMatrix[16];    // from viewCoreUseProjection
    int quitRequested;
    int menuRequested;
    int changed; // something a picture shows changed since viewCoreTakeChanged
    int areaWidth, areaHeight; // whole drawing area at the last usable size; 0: none yet
    int viewportSet;           // 1 once the program chose a viewport
    int viewport[4];           // x, y (from the bottom), width, height
    float density;             // drawing-buffer pixels per logical pixel
    int bindings;              // VIEW_BIND_* the view takes
    float zoomMin, zoomMax;    // the scale's limits; 0 and infinity: none
    float wheelFactor;         // scale per wheel notch; 0: the wheel is off
    ViewPose startPose;
    Touch touch;
};

// Shared steps the events and the actions are made of.  Each refuses a
// result past the float range, keeping the last usable value, and returns
// whether it acted.
bool coreTurn(ViewCore *view, int axis, double degrees);
bool coreScaleTo(ViewCore *view, double scale);
// Pixels of vertical Ctrl drag as a scale factor (logical pixels).
float coreZoomFactor(double pixels);
// A drag's zoom: down (positive) multiplies, up divides, as the Ctrl drag.
void coreZoomPixels(ViewCore *view, double pixels);
// Pixels to view-volume units with a width and a projection's x scale.
bool corePanWith(ViewCore *view, double dx, double dy, int width, float m0);
// Whether a pointer position (y downwards) lies in the viewport.
bool coreInViewport(const ViewCore *view, double x, double y);
// The pose the view is in, and noting a change against an earlier one.
ViewPose corePose(const ViewCore *view);
void coreNoteChange(ViewCore *view, const ViewPose &before);
// Notes a change when the projection a program would load is no longer before.
void coreNoteProjection(ViewCore *view, const float before[16]);
// A float from a double only when it fits.
bool coreFits(double value, float *out);

#endif
