# `cmake --install`: the program, its desktop entry and its icon, in the
# standard places under the prefix (bin/, share/applications/,
# share/icons/hicolor/16x16/apps/ and 32x32/apps/).
include(GNUInstallDirs)

if(NOT TARGET tessilon OR NOT TARGET icon_png)
  return()
endif()

# The icon's pictures the window offers, written out as PNGs at build time.
set(tessilon_icons "")
foreach(size 16 32)
  set(png ${PROJECT_BINARY_DIR}/icons/${size}x${size}/tessilon.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
    COMMAND icon_png ${size} ${png}
    DEPENDS icon_png
    COMMENT "Writing the program's ${size} x ${size} icon as a PNG"
    VERBATIM)
  list(APPEND tessilon_icons ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(tessilon_icon_pngs ALL DEPENDS ${tessilon_icons})

install(FILES ${CMAKE_CURRENT_LIST_DIR}/tessilon.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

if(TESSILON_BUILD_TESTS)
  add_test(NAME install_layout
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR}
                   -DPREFIX=${PROJECT_BINARY_DIR}/install-check -P ${CMAKE_CURRENT_LIST_DIR}/check_install.cmake)
endif()
