// The GL and GLUT headers wherever GLUT programs are built: freeglut's on
// Linux and Windows, Apple's GLUT framework on macOS, where GL and GLUT
// still work but every call would warn that they are deprecated.
#ifndef VIEW_GL_HEADERS_H
#define VIEW_GL_HEADERS_H
#ifdef __APPLE__
#define GL_SILENCE_DEPRECATION
#include <GLUT/glut.h>
#else
#include <GL/glut.h>
#endif
#endif
