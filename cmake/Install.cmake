# What `cmake --install` puts in place: the program, its menu entry and icon and the man page.
include(GNUInstallDirs)

if(TARGET kyrenite)
  install(TARGETS kyrenite RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  # The icon is a small stereogram drawn by the freshly built program, cropped to a square.
  set(KYRENITE_ICON_CANVAS ${PROJECT_BINARY_DIR}/icon/canvas.svg)
  set(KYRENITE_ICON ${PROJECT_BINARY_DIR}/icon/kyrenite.svg)
  add_custom_command(OUTPUT ${KYRENITE_ICON}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icon
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:kyrenite>
            render ${KYRENITE_ICON_CANVAS}
            --direction 0 0 1 --range 2 --map-diameter 3 --label-size 1
    COMMAND ${CMAKE_COMMAND} -DINPUT=${KYRENITE_ICON_CANVAS} -DOUTPUT=${KYRENITE_ICON}
            -P ${PROJECT_SOURCE_DIR}/cmake/crop_icon.cmake
    DEPENDS kyrenite ${PROJECT_SOURCE_DIR}/cmake/crop_icon.cmake
    COMMENT "Drawing the icon with kyrenite"
    VERBATIM)

  configure_file(${PROJECT_SOURCE_DIR}/doc/kyrenite.1.in ${PROJECT_BINARY_DIR}/man/kyrenite.1 @ONLY)
  set(KYRENITE_MAN_PAGE ${PROJECT_BINARY_DIR}/man/kyrenite.1.gz)
  # -n keeps the build date out of the archive, so the package is reproducible.
  add_custom_command(OUTPUT ${KYRENITE_MAN_PAGE}
    COMMAND gzip -9n ${PROJECT_BINARY_DIR}/man/kyrenite.1 -c > ${KYRENITE_MAN_PAGE}
    DEPENDS ${PROJECT_BINARY_DIR}/man/kyrenite.1
    COMMENT "Compressing the man page")

  # Debian wants a native package's changelog and its copyright file beside its documentation.
  configure_file(${PROJECT_SOURCE_DIR}/data/package/changelog.in ${PROJECT_BINARY_DIR}/package/changelog @ONLY)
  set(KYRENITE_CHANGELOG ${PROJECT_BINARY_DIR}/package/changelog.gz)
  add_custom_command(OUTPUT ${KYRENITE_CHANGELOG}
    COMMAND gzip -9n ${PROJECT_BINARY_DIR}/package/changelog -c > ${KYRENITE_CHANGELOG}
    DEPENDS ${PROJECT_BINARY_DIR}/package/changelog
    COMMENT "Compressing the changelog")

  add_custom_target(kyrenite_install_data ALL
    DEPENDS ${KYRENITE_ICON} ${KYRENITE_MAN_PAGE} ${KYRENITE_CHANGELOG})

  install(FILES ${PROJECT_SOURCE_DIR}/data/kyrenite.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${KYRENITE_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${KYRENITE_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${KYRENITE_CHANGELOG} ${PROJECT_SOURCE_DIR}/data/package/copyright
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kyrenite)

  # The translations need no rule: their compiled catalogues are built into the program.
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
