/* A perspective camera orbiting a point of interest in a 480 x 320 GLFW
 * window, the way most 3-D programs move one: four lit boxes around the
 * point (4, 1, -3), away from the origin.  A plain left drag turns about
 * that point, a right drag (or Shift + left) pans, a middle drag and the
 * wheel move toward the pointer, the arrow keys turn, F frames the whole
 * scene, Escape quits.  The camera glides to rest after a release, and the
 * loop sleeps while nothing moves: it draws only when something changed.
 * OpenGL 1.1, fixed function. */
#include <GLFW/glfw3.h>
#include <math.h>
#include <stdio.h>
#include <viewkit/glfw.h>

/* ---- the scene, in world coordinates ---- */

static const float TARGET[3] = {4, 1, -3};

typedef struct Box {
    float centre[3], half; /* a cube: its centre and half its side */
    float colour[3];
} Box;

static const Box BOXES[] = {
    {{4, 1, -3}, 0.5f, {0.9f, 0.2f, 0.2f}},    /* red, at the target */
    {{1.5f, 1, -3}, 0.5f, {0.2f, 0.8f, 0.2f}}, /* green, to its left */
    {{6.5f, 1, -3}, 0.5f, {0.2f, 0.3f, 0.9f}}, /* blue, to its right */
    {{4, 1, -5.5f}, 0.5f, {0.9f, 0.8f, 0.2f}}, /* yellow, behind it */
};
enum { BOX_COUNT = sizeof BOXES / sizeof BOXES[0] };

/* The sphere about the target that holds every box: what F frames. */
static float sceneRadius(void)
{
    float radius = 0;
    for (int i = 0; i < BOX_COUNT; i++) {
        const float dx = BOXES[i].centre[0] - TARGET[0], dy = BOXES[i].centre[1] - TARGET[1],
                    dz = BOXES[i].centre[2] - TARGET[2];
        const float reach = sqrtf(dx * dx + dy * dy + dz * dz) + BOXES[i].half * sqrtf(3.0f);
        if (reach > radius) radius = reach;
    }
    return radius;
}

/* One cube: per face its normal and four corners, counter-clockwise seen
 * from outside. */
static void drawBox(const Box *box)
{
    static const float faces[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    static const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    glColor3fv(box->colour);
    glBegin(GL_QUADS);
    for (int f = 0; f < 6; f++) {
        const int axis = faces[f][0] != 0 ? 0 : faces[f][1] != 0 ? 1 : 2;
        const float sign = faces[f][axis];
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        glNormal3fv(faces[f]);
        for (int c = 0; c < 4; c++) {
            float p[3];
            p[axis] = box->centre[axis] + box->half * sign;
            p[u] = box->centre[u] + box->half * corners[c][0] * sign;
            p[v] = box->centre[v] + box->half * corners[c][1];
            glVertex3fv(p);
        }
    }
    glEnd();
}

/* ---- the window and its view ---- */

static GLFWwindow *window;
static ViewCore *view;
static int uncovered = 1; /* GLFW asks for a picture: first shown, uncovered, resized */

static void draw(void)
{
    int width, height;
    glfwGetFramebufferSize(window, &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(0.1f, 0.1f, 0.15f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    float m[16];
    viewCoreProjection(view, m);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(m);
    /* The orbit control's model-view is the camera's view matrix: the scene
     * is drawn in world coordinates, and a light placed now stays put in
     * the world while the camera moves.  Nothing is scaled, so normals
     * keep their length. */
    viewCoreModelview(view, m);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(m);
    static const float sun[4] = {1, 3, 2, 0};
    glLightfv(GL_LIGHT0, GL_POSITION, sun);
    for (int i = 0; i < BOX_COUNT; i++)
        drawBox(&BOXES[i]);
    glfwSwapBuffers(window);
}

/* F frames the scene; every other key the kit does not take is ignored.
 * Set before attaching: the kit calls it after its own. */
static void onKey(GLFWwindow *w, int key, int scancode, int action, int mods)
{
    (void)scancode, (void)mods;
    if (key == GLFW_KEY_F && action == GLFW_PRESS && !viewGlfwLastEventTaken(w))
        viewCoreFitSphere(view, TARGET, sceneRadius());
}

static void onRefresh(GLFWwindow *w)
{
    (void)w;
    uncovered = 1;
}

int main(void)
{
    if (!glfwInit()) {
        fprintf(stderr, "glfw_orbit: GLFW could not start (no display?)\n");
        return 1;
    }
    window = glfwCreateWindow(480, 320, "GLFW orbit", NULL, NULL);
    if (!window) {
        fprintf(stderr, "glfw_orbit: no OpenGL window\n");
        glfwTerminate();
        return 1;
    }
    glfwMakeContextCurrent(window);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL); /* glColor gives each box its ambient and diffuse colour */
    static const float ambient[4] = {0.35f, 0.35f, 0.35f, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);

    /* The camera: perspective, orbiting the target, moved as most 3-D
     * programs move theirs, gliding to rest. */
    view = viewCoreCreate(NULL);
    glfwSetKeyCallback(window, onKey);
    glfwSetWindowRefreshCallback(window, onRefresh); /* the kit leaves this one alone */
    if (!view || !viewGlfwAttach(window, view)) {
        fprintf(stderr, "glfw_orbit: out of memory\n");
        glfwTerminate();
        return 1;
    }
    viewCoreSetControl(view, VIEW_CONTROL_ORBIT);
    viewCoreSetPerspective(view, 45, 0.1f, 100);
    const float eye[3] = {4, 4, 6};
    viewCoreLookAt(view, eye, TARGET, NULL);
    viewCoreSetScheme(view, VIEW_SCHEME_PLAIN); /* left turns, right pans, middle zooms */
    viewCoreSetSmoothing(view, 40);             /* half the way left every 40 ms */
    viewCoreSetTransitionMs(view, 300);         /* F travels instead of jumping */
    viewCoreSetWheelZoom(view, 1.1f);           /* 10% closer per notch */
    viewCoreSetZoomToPointer(view, 1);          /* toward what is under the pointer */

    /* Tick the motion, draw when something changed, then sleep until the
     * next frame is due while the camera moves, or until input at rest. */
    while (!glfwWindowShouldClose(window)) {
        viewCoreTick(view, glfwGetTime() * 1000);
        if (viewCoreTakeChanged(view) || uncovered) {
            uncovered = 0;
            draw();
        }
        const double wait = viewCoreNextTickMs(view, glfwGetTime() * 1000);
        if (wait < 0)
            glfwWaitEvents();
        else
            glfwWaitEventsTimeout(wait / 1000);
    }
    viewGlfwDetach(window);
    viewCoreDestroy(view);
    glfwTerminate();
    return 0;
}
