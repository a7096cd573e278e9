# `cpack -G DEB` in the build tree: one Debian package of the kit and the
# viewer.  The viewer's run-time libraries come from dpkg-shlibdeps; the kit's
# CMake package and .pc file need the GL and GLUT development files.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/cylcone RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cylcone)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Cylindre et cone developers")
set(CPACK_PACKAGE_CONTACT "Cylindre et cone developers <cylcone@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cylinder and cone viewer, and the view kit: core, GLUT, GLFW and SDL2 (MIT licence)")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "freeglut3-dev, libgl-dev")
# The GLFW and SDL2 components' CMake and pkg-config files need their
# toolkit's development files; only programs that use them do.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libglfw3-dev, libsdl2-dev")
include(CPack)
