# `cpack -G DEB` in the build tree: one Debian package of the kit and the
# viewer.  The viewer's run-time libraries come from dpkg-shlibdeps; the kit's
# CMake package and .pc file need the GL and GLUT development files.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/cylcone RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cylcone)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Cylindre et cone developers")
set(CPACK_PACKAGE_CONTACT "Cylindre et cone developers <cylcone@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cylinder and cone viewer, and the view kit for GLUT programs (MIT licence)")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "freeglut3-dev, libgl-dev")
include(CPack)
