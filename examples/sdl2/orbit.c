/* A perspective camera orbiting a point of interest in a 480 x 320 SDL2
 * window, the way most 3-D programs move one: four lit boxes around the
 * point (4, 1, -3), away from the origin.  A plain left drag turns about
 * that point, a right drag (or Shift + left) pans, a middle drag and the
 * wheel move toward the pointer, the arrow keys turn, F frames the whole
 * scene, Escape quits.  The camera glides to rest after a release, and the
 * loop sleeps while nothing moves: it draws only when something changed.
 * OpenGL 1.1, fixed function. */
#include <SDL.h>
#include <SDL_opengl.h>
#include <math.h>
#include <stdio.h>
#include <viewkit/sdl2.h>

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

static SDL_Window *window;
static ViewCore *view;

static void draw(void)
{
    int width, height;
    SDL_GL_GetDrawableSize(window, &width, &height);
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
    SDL_GL_SwapWindow(window);
}

int main(int argc, char **argv)
{
    (void)argc, (void)argv; /* SDL's main takes them */
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "sdl2_orbit: SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow("SDL2 orbit", 0, 0, 480, 320, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : NULL;
    if (!context) {
        fprintf(stderr, "sdl2_orbit: no OpenGL window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL); /* glColor gives each box its ambient and diffuse colour */
    static const float ambient[4] = {0.35f, 0.35f, 0.35f, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);

    /* The camera: perspective, orbiting the target, moved as most 3-D
     * programs move theirs, gliding to rest. */
    view = viewCoreCreate(NULL);
    if (!view || !viewSdl2Attach(window, view)) {
        fprintf(stderr, "sdl2_orbit: out of memory\n");
        SDL_Quit();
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

    /* Tick the motion, draw when something changed or the window shows
     * again, then sleep until the next frame is due while the camera
     * moves, or until input at rest.  Escape ends the program as the close
     * button does: with SDL_QUIT, as this is the only window. */
    int running = 1, exposed = 1;
    while (running) {
        viewCoreTick(view, SDL_GetTicks());
        if (viewCoreTakeChanged(view) || exposed) {
            exposed = 0;
            draw();
        }
        const double wait = viewCoreNextTickMs(view, SDL_GetTicks());
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, wait < 0 ? -1 : (int)ceil(wait))) continue;
        do {
            if (event.type == SDL_QUIT) running = 0;
            if (viewSdl2HandleEvent(&event)) continue; /* the kit took it */
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) exposed = 1;
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_f)
                viewCoreFitSphere(view, TARGET, sceneRadius());
        } while (SDL_PollEvent(&event));
    }
    viewSdl2Detach(window);
    viewCoreDestroy(view);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
