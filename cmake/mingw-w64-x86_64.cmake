# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (posix threads),
# against a static freeglut, into programs that need nothing but Windows'
# own DLLs.
#
#   cmake -S . -B build -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DCMAKE_FIND_ROOT_PATH="<freeglut prefix>;<view kit prefix>"
#
# Libraries, headers and CMake packages are searched only under
# CMAKE_FIND_ROOT_PATH and the MinGW-w64 sysroot, never in the build
# machine's own /usr.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# freeglut's header marks its functions dllimport unless told it is static.
set(CMAKE_C_FLAGS_INIT "-DFREEGLUT_STATIC")
set(CMAKE_CXX_FLAGS_INIT "-DFREEGLUT_STATIC")
# libstdc++, libgcc and winpthread linked in, not left as DLLs; the C runtime
# stays msvcrt.dll, which every Windows has.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# A static freeglut's own needs, last on the line so every library before
# them finds them.
set(CMAKE_C_STANDARD_LIBRARIES "-lopengl32 -lwinmm -lgdi32" CACHE STRING "libraries every program links")
set(CMAKE_CXX_STANDARD_LIBRARIES "-lopengl32 -lwinmm -lgdi32" CACHE STRING "libraries every program links")
