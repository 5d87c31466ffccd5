# `cpack` in a build tree makes the Debian package of what cmake/Install.cmake installs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kyrenite)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kyrenite")
set(CPACK_PACKAGE_CONTACT
    "Kyrenite maintainers <maintainers@users.noreply.c-seed-1f40111d.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "stereographic projections of crystal lattices")
# Lines of the long description stay under 80 columns, as Debian asks.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Kyrenite draws the stereographic projection of any crystal lattice from its\n"
    "cell constants or a CIF file and a projection direction: the plane poles or\n"
    "zone axes within a search range, labelled, the zone traces of the low-index\n"
    "zones and, on request, a Wulff net. It has a window and a command line that\n"
    "writes the picture as SVG, PNG, PDF or JSON and the pole table as CSV.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# The window maps its Japanese font names onto the IPA faces, which no library pulls in.
set(kyrenite_deb_fonts "fonts-ipafont-gothic, fonts-ipafont-mincho")
find_program(KYRENITE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(KYRENITE_DPKG_SHLIBDEPS)
  # Reads the Qt runtime packages, with their minimum versions, off the linked libraries.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${kyrenite_deb_fonts}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6core6, libqt6gui6, libqt6widgets6, libqt6printsupport6, libqt6svg6, ${kyrenite_deb_fonts}")
endif()

# Debian's shared MIME database does not know .cif files; chemical-mime-data adds chemical/x-cif.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS chemical-mime-data)

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)

# Builds the package from this tree, unpacks it into a temporary root and runs it from there.
find_program(KYRENITE_DPKG_DEB dpkg-deb)
if(TARGET kyrenite AND KYRENITE_DPKG_DEB AND NOT KYRENITE_SANITIZE)
  add_test(NAME package_deb
    COMMAND sh ${PROJECT_SOURCE_DIR}/tests/package/package_test.sh
            ${CMAKE_CPACK_COMMAND} ${PROJECT_BINARY_DIR} ${PROJECT_VERSION})
endif()
