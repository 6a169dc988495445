# Installing: the program in bin/, its window module in lib/shelter/, the assets in
# share/shelter/, and what a desktop needs to list the game (desktop entry, icons, AppStream
# metadata, manual page). The program finds its assets and module relative to itself
# (App::AssetsDir, main.cpp), so an installed tree runs from any prefix and can be moved.
# `make deb` packs the same tree with CPack into a Debian package (prefix /usr).
# The documents go under the package's own name (share/doc/shelter), as Debian keeps them.
set(CMAKE_INSTALL_DOCDIR share/doc/shelter CACHE PATH "Documentation")
include(GNUInstallDirs)

set(SHELTER_APP_ID net.sheltergame.Shelter)
# The release date in the metadata and the manual page: the day of the build, or
# SOURCE_DATE_EPOCH's day for a reproducible package.
string(TIMESTAMP SHELTER_RELEASE_DATE "%Y-%m-%d" UTC)

set(SHELTER_DIST ${PROJECT_SOURCE_DIR}/dist)
configure_file(${SHELTER_DIST}/${SHELTER_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/dist/${SHELTER_APP_ID}.metainfo.xml @ONLY)
configure_file(${SHELTER_DIST}/shelter.6.in ${PROJECT_BINARY_DIR}/dist/shelter.6 @ONLY)

install(TARGETS shelter RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET shelter_window)
  # A private module of the program, not a library for others: lib/shelter/, no soname.
  install(TARGETS shelter_window LIBRARY DESTINATION lib/shelter)
endif()

# The assets the game reads at run time; their authoring scripts, the icons (installed into
# the icon theme below) and the credits (a document) stay out.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/shelter
        PATTERN src EXCLUDE PATTERN icons EXCLUDE PATTERN CREDITS.md EXCLUDE)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${SHELTER_DIST}/${SHELTER_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/dist/${SHELTER_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_BINARY_DIR}/dist/shelter.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(EXISTS ${PROJECT_SOURCE_DIR}/assets/CREDITS.md)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/CREDITS.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# The Debian package. Library dependencies are read off the installed program and module
# (dpkg-shlibdeps); the fonts are files the window opens by path, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME shelter)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Shelter developers")
set(CPACK_PACKAGE_CONTACT "The Shelter developers <shelter@sheltergame.net>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person game about running an animal shelter")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Drive the ambulance to injured and lost dogs and cats, carry them into the shelter, feed, "
    "wash and bandage them, and hand them over to new homes from the office computer. Eleven "
    "levels, played with the keyboard and mouse, a gamepad or a touch screen.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# The letters of Japanese and the clock in Arabic or Chinese cultures; without them those
# letters show as boxes, so apt brings them unless told not to.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-core, fonts-noto-cjk")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
