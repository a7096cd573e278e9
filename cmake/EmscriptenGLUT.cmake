# GL and GLUT under Emscripten's toolchain: JavaScript libraries that emcc
# links by itself, with headers in its own sysroot.  The targets the native
# build links to carry only the choice of GL: OpenGL 1.1's fixed function
# and glBegin/glEnd, emulated on WebGL.
add_library(OpenGL::GL INTERFACE IMPORTED)
# GL_UNSAFE_OPTS=0: none of the emulation's optimisations that may draw wrongly.
set_target_properties(OpenGL::GL PROPERTIES INTERFACE_LINK_OPTIONS "-sLEGACY_GL_EMULATION=1;-sGL_UNSAFE_OPTS=0")
add_library(GLUT::GLUT INTERFACE IMPORTED)
set_target_properties(GLUT::GLUT PROPERTIES INTERFACE_LINK_LIBRARIES OpenGL::GL)
