// Real frame time under X with Mesa, side by side in one run and one window:
// the viewer's frame, an empty frame (clear and swap only: the floor), and a
// peer drawing the same scene with freeglut's glutSolidCylinder and
// glutSolidCone at the same slice count, lighting and materials.  Then the
// viewer's peak memory after 100 and after 10 000 frames.
#include <GL/freeglut.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "scene.h"
#include <view.h>

namespace
{

int slices = 40;

void emptyFrame(void)
{
    glClearColor(0.5f, 0.5f, 0.5f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glutSwapBuffers();
}

void peerMaterial(const float *diffuse)
{
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, colorYellow());
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 90.0f);
}

// freeglut's solids stand on z = 0 along +z: turn them up the y axis.
void peerFrame(void)
{
    glClearColor(0.5f, 0.5f, 0.5f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    viewApplyMouseTransform();
    viewApplyKeyRotations();
    peerMaterial(colorBlue());
    glPushMatrix();
    glTranslatef(0.0f, 0.3f, 0.0f);
    glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    glutSolidCylinder(0.4, 0.8, slices, 1);
    glPopMatrix();
    peerMaterial(colorRed());
    glTranslatef(0.0f, -1.1f, 0.0f);
    glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    glutSolidCone(0.4, 1.4, slices, 1);
    glPopMatrix();
    glFlush();
    glutSwapBuffers();
}

double msPerFrame(void (*frame)(void), int frames)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; i++) {
        frame();
        glFinish(); // the frame is on the screen before the next starts
    }
    const std::chrono::duration<double, std::milli> d = std::chrono::steady_clock::now() - t0;
    return d.count() / frames;
}

long statusKb(const char *field)
{
    FILE *f = fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long kb = -1;
    const size_t n = strlen(field);
    while (fgets(line, sizeof line, f))
        if (strncmp(line, field, n) == 0) kb = atol(line + n + 1);
    fclose(f);
    return kb;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    startViewer(&argc, argv); // the viewer's own start-up, without its main loop
    for (int i = 0; i < 50; i++)
        glutMainLoopEvent(); // mapped, reshaped, drawn once

    const int rounds = 5;
    printf("%-8s %12s %12s %12s %14s %14s\n", "facets", "viewer ms", "empty ms", "peer ms", "viewer/empty",
           "viewer/peer");
    for (int facets : {3, 40, 1000, 10000}) {
        slices = facets;
        setFacetCount(facets);
        const int frames = facets > 1000 ? 40 : 400;
        std::vector<double> viewer, empty, peer;
        // Interleaved rounds, so a busy moment hits all three alike.
        for (int r = 0; r < rounds; r++) {
            viewer.push_back(msPerFrame(display, frames));
            empty.push_back(msPerFrame(emptyFrame, frames));
            peer.push_back(msPerFrame(peerFrame, frames));
        }
        const double v = median(viewer), e = median(empty), p = median(peer);
        printf("%-8d %12.3f %12.3f %12.3f %14.2f %14.2f\n", facets, v, e, p, v / e, v / p);
    }

    setFacetCount(40);
    int done = 0;
    for (; done < 100; done++) {
        display();
        glFinish();
    }
    const long after100 = statusKb("VmHWM");
    for (; done < 10000; done++) {
        display();
        glFinish();
    }
    const long after10000 = statusKb("VmHWM");
    printf("peak memory (VmHWM) after 100 frames: %ld kB, after 10000 frames: %ld kB, growth %ld kB\n",
           after100, after10000, after10000 - after100);
    return 0;
}
