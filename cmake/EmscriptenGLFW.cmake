# GLFW 3 under Emscripten's toolchain: Emscripten's own JavaScript library,
# which emcc links by itself (nothing is downloaded), with its header in
# Emscripten's sysroot.  The same target name as the native package's
# (find_package(glfw3) gives `glfw`), so the GLFW adapter links it unchanged.
# Which WebGL a program asks for is the program's own link option.
add_library(glfw INTERFACE IMPORTED)
set_target_properties(glfw PROPERTIES INTERFACE_LINK_OPTIONS "-sUSE_GLFW=3")
