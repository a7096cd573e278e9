// The native side of the package's event tests: reads an event script
// (events.txt's or orbit_events.txt's form) on standard input, puts each
// event through the native core, and prints after each one the pose text,
// both matrices, the orbit camera and whether the view moves (and a refused
// call, a ray or a projected point), as package_test.mjs does through the
// WebAssembly package.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "viewkit/core.h"

// A KeyboardEvent.key as the package's key() takes it.
static int keyEvent(ViewCore *view, const std::string &key, int mods)
{
    // Entry i is sent as VIEW_KEY_LEFT + i, so this table must keep the order of the VIEW_KEY_
    // constants that begin at VIEW_KEY_LEFT. For example, "ArrowDown" is entry 3 and goes as
    // VIEW_KEY_LEFT + 3.
    static const char *const arrows[] = {"ArrowLeft", "ArrowUp", "ArrowRight", "ArrowDown", "PageUp", "PageDown"};
    for (int i = 0; i < 6; i++)
        if (key == arrows[i]) return viewCoreKey(view, VIEW_KEY_LEFT + i, mods);
    if (key == "Escape") return viewCoreChar(view, VIEW_CHAR_ESCAPE, mods);
    if (key == "Enter") return viewCoreChar(view, VIEW_CHAR_ENTER, mods);
    // A one-character key goes as its byte. The cast to unsigned char keeps bytes above 127 from
    // turning into negative codes.
    if (key.size() == 1) return viewCoreChar(view, static_cast<unsigned char>(key[0]), mods);
    // Any other multi-character name, such as a modifier key's, still reaches the core, as key 0
    // with its modifiers.
    return viewCoreKey(view, 0, mods);
}

// Any phase word other than down, move or up is sent as a cancel.
static int touchPhase(const std::string &phase)
{
    if (phase == "down") return VIEW_TOUCH_DOWN;
    if (phase == "move") return VIEW_TOUCH_MOVE;
    if (phase == "up") return VIEW_TOUCH_UP;
    return VIEW_TOUCH_CANCEL;
}

// The index follows the names' order, 0 for "x" through 5 for "dragZ". An unknown name gives -1,
// which is passed on to viewCoreRotate unchanged.
static int axisOf(const std::string &axis)
{
    static const char *const names[] = {"x", "y", "z", "dragX", "dragY", "dragZ"};
    for (int i = 0; i < 6; i++)
        if (axis == names[i]) return i;
    return -1;
}

// Reads n floats from the line.
static void readFloats(std::istringstream &in, float *v, int n)
{
    // A failed read leaves the stream failed, so the elements after it are not read into. Callers
    // therefore start from zeroed arrays, and missing trailing numbers count as 0.
    for (int i = 0; i < n; i++)
        in >> v[i];
}

static void printFloats(const float *v, int n)
{
    // Nine significant digits are enough to round-trip a float, so the printed text can be
    // compared exactly.
    for (int i = 0; i < n; i++)
        std::printf(" %.9g", static_cast<double>(v[i]));
}

// Returns -1 for a name not in the list. The setters receive that -1 as is, and a refusal then
// prints "refused".
static int indexOf(const std::string &name, const char *const *names, int count)
{
    for (int i = 0; i < count; i++)
        if (name == names[i]) return i;
    return -1;
}

// The position in each list is the number passed to the core: "model" is 0 and "orbit" is 1,
// "modifiers" is 0 and "plain" is 1.
static const char *const controls[] = {"model", "orbit"};
static const char *const schemes[] = {"modifiers", "plain"};

// The 1.3 settings and actions of orbit_events.txt; false for a word that
// is none of them.  A refused call prints "refused", as the package throws.
static bool orbitEvent(ViewCore *view, const std::string &what, std::istringstream &in)
{
    // Zeroed, so a setting given fewer numbers than it reads takes 0 for the rest.
    float a[9] = {};
    std::string word;
    // Starts at 1, so "ray" and "project", which print their own result, never print "refused".
    int ok = 1;
    if (what == "control") {
        in >> word;
        ok = viewCoreSetControl(view, indexOf(word, controls, 2));
    } else if (what == "scheme") {
        in >> word;
        ok = viewCoreSetScheme(view, indexOf(word, schemes, 2));
    } else if (what == "perspective") {
        readFloats(in, a, 3);
        ok = viewCoreSetPerspective(view, a[0], a[1], a[2]);
    } else if (what == "lookat") {
        readFloats(in, a, 9);
        // The nine numbers are read as three consecutive 3-vectors at a, a + 3 and a + 6.
        ok = viewCoreLookAt(view, a, a + 3, a + 6);
    } else if (what == "target") {
        readFloats(in, a, 4);
        // The first three numbers are the point. The fourth is a flag, and any nonzero value
        // counts as true.
        ok = viewCoreSetTarget(view, a, a[3] != 0.0f);
    } else if (what == "fitsphere") {
        readFloats(in, a, 4);
        // The first three numbers are the centre and the fourth is the radius.
        ok = viewCoreFitSphere(view, a, a[3]);
    } else if (what == "fitbox") {
        readFloats(in, a, 6);
        // Two 3-vectors, a and a + 3, are the box's corners.
        ok = viewCoreFitBox(view, a, a + 3);
    } else if (what == "smoothing") {
        readFloats(in, a, 1);
        ok = viewCoreSetSmoothing(view, a[0]);
    } else if (what == "transition") {
        readFloats(in, a, 1);
        ok = viewCoreSetTransitionMs(view, a[0]);
    } else if (what == "zoomtopointer") {
        readFloats(in, a, 1);
        ok = viewCoreSetZoomToPointer(view, a[0] != 0.0f);
    } else if (what == "pivot") {
        readFloats(in, a, 3);
        ok = viewCoreSetPivot(view, a);
    } else if (what == "distancelimits") {
        readFloats(in, a, 2);
        ok = viewCoreSetDistanceLimits(view, a[0], a[1]);
    } else if (what == "pitchlimits") {
        readFloats(in, a, 2);
        ok = viewCoreSetPitchLimits(view, a[0], a[1]);
    } else if (what == "centredbox") {
        readFloats(in, a, 1);
        ok = viewCoreSetCentredBox(view, a[0] != 0.0f);
    } else if (what == "ray") {
        float origin[3], dir[3];
        readFloats(in, a, 2);
        // Takes two window coordinates. On success it prints the origin and then the direction.
        // When the core returns false it prints "ray none".
        if (viewCoreRay(view, a[0], a[1], origin, dir)) {
            std::printf("ray");
            printFloats(origin, 3);
            printFloats(dir, 3);
            std::printf("\n");
        } else {
            std::printf("ray none\n");
        }
    } else if (what == "project") {
        float xy[2];
        readFloats(in, a, 3);
        // Takes a 3-vector and prints the two screen coordinates, or "project none" when the core
        // returns false.
        if (viewCoreProject(view, a, xy)) {
            std::printf("project");
            printFloats(xy, 2);
            std::printf("\n");
        } else {
            std::printf("project none\n");
        }
    } else {
        // An unknown word returns false, and main then reports it on standard error and ends with
        // status 2.
        return false;
    }
    // Printed before the state line that main writes after every event, so a refused call shows up
    // just above its state.
    if (!ok) std::printf("refused\n");
    return true;
}

// Writes one line of fields split by "|": the pose text, the 16 modelview values, the 16
// projection values, the 9 camera values, and "moving" or "still".
static void print(ViewCore *view)
{
    ViewPose pose;
    viewCoreGetPose(view, &pose);
    char text[VIEW_POSE_TEXT_SIZE];
    viewPoseFormat(&pose, text, sizeof text);
    float m[16], p[16];
    viewCoreModelview(view, m);
    viewCoreProjection(view, p);
    std::printf("%s |", text);
    for (float v : m)
        std::printf(" %.9g", static_cast<double>(v));
    std::printf(" |");
    for (float v : p)
        std::printf(" %.9g", static_cast<double>(v));
    float camera[9];
    // The camera comes back as three 3-vectors, written at camera, camera + 3 and camera + 6.
    viewCoreGetCamera(view, camera, camera + 3, camera + 6);
    std::printf(" |");
    printFloats(camera, 9);
    std::printf(" | %s\n", viewCoreMoving(view) ? "moving" : "still");
}

int main()
{
    // Stays null until a "create" line. Any other event before that ends the run with status 2.
    ViewCore *view = nullptr;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string what;
        // Blank lines and lines whose first word starts with '#' are skipped. Because the
        // extraction succeeded, what is non-empty and what[0] exists.
        if (!(in >> what) || what[0] == '#') continue;
        if (what == "create") {
            // Zeroed, so fields that the line leaves unread stay 0.
            ViewCoreDesc desc = {};
            float wheel, zoomMin, zoomMax;
            in >> desc.left >> desc.right >> desc.bottom >> desc.top >> desc.zNear >> desc.zFar >> desc.panFactor >> wheel >>
                zoomMin >> zoomMax;
            view = viewCoreCreate(&desc);
            // The wheel zoom, the touch switch and the zoom limits are not in the descriptor, so
            // they are set on the view right after it is created.
            viewCoreSetWheelZoom(view, wheel);
            viewCoreSetTouch(view, 1); // as the package's replay asks
            viewCoreSetZoomLimits(view, zoomMin, zoomMax);
        } else if (!view) {
            std::fprintf(stderr, "driver: the script must begin with create\n");
            return 2;
        } else if (what == "resize") {
            int w, h;
            float density;
            in >> w >> h >> density;
            viewCoreResizeDensity(view, w, h, density);
        } else if (what == "button") {
            int button, pressed, x, y, mods;
            in >> button >> pressed >> x >> y >> mods;
            // Any nonzero pressed field counts as a press, and 0 as a release.
            viewCoreButton(view, button, pressed ? VIEW_PRESS : VIEW_RELEASE, x, y, mods);
        } else if (what == "motion") {
            int x, y;
            in >> x >> y;
            viewCoreMotion(view, x, y);
        } else if (what == "key") {
            std::string key;
            int mods;
            in >> key >> mods;
            // The key's return value is ignored, since the state line is printed either way.
            keyEvent(view, key, mods);
        } else if (what == "wheel") {
            float notches;
            int x, y;
            in >> notches >> x >> y;
            viewCoreWheel(view, notches, x, y);
        } else if (what == "touch") {
            int id;
            std::string phase;
            float x, y;
            double t;
            in >> id >> phase >> x >> y >> t;
            viewCoreTouch(view, id, touchPhase(phase), x, y, t);
        } else if (what == "tick") {
            double t;
            in >> t;
            viewCoreTick(view, t);
        } else if (what == "rotate") {
            std::string axis;
            float degrees;
            in >> axis >> degrees;
            viewCoreRotate(view, axisOf(axis), degrees);
        } else if (what == "pan") {
            float dx, dy;
            in >> dx >> dy;
            viewCorePan(view, dx, dy);
        } else if (what == "zoom") {
            float factor;
            in >> factor;
            viewCoreZoom(view, factor);
        } else if (what == "reset") {
            viewCoreReset(view);
        } else if (what == "pose") {
            std::string text;
            // Takes the rest of the line after the leading whitespace, so the pose text may hold
            // spaces.
            std::getline(in >> std::ws, text);
            ViewPose pose;
            const int code = viewPoseParse(text.c_str(), &pose);
            // On a parse error the view keeps its pose and the error message is printed. The state
            // line still follows.
            if (code == VIEW_POSE_OK) viewCoreSetPose(view, &pose);
            else std::printf("error %s\n", viewPoseErrorMessage(code));
        } else if (!orbitEvent(view, what, in)) {
            std::fprintf(stderr, "driver: unknown event '%s'\n", what.c_str());
            return 2;
        }
        // Every event is followed by the state line, including refused calls and failed parses.
        print(view);
    }
    viewCoreDestroy(view);
    return 0;
}
