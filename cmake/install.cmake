# `cmake --install`: the program, its desktop entry and its icon, in the
# standard places under the prefix (bin/, share/applications/,
# share/icons/hicolor/32x32/apps/).
include(GNUInstallDirs)

if(NOT TARGET tessilon)
  return()
endif()

# The icon the window shows, written out as a PNG at build time.
add_executable(tessilon_icon_png ${CMAKE_CURRENT_LIST_DIR}/icon_png.cpp)
target_link_libraries(tessilon_icon_png PRIVATE tessilon_platform_sdl SDL2::SDL2)
tessilon_warnings(tessilon_icon_png)

set(tessilon_icon ${PROJECT_BINARY_DIR}/tessilon.png)
add_custom_command(OUTPUT ${tessilon_icon}
  COMMAND tessilon_icon_png ${tessilon_icon}
  DEPENDS tessilon_icon_png
  COMMENT "Writing the program's icon as a PNG"
  VERBATIM)
add_custom_target(tessilon_icon ALL DEPENDS ${tessilon_icon})

install(FILES ${CMAKE_CURRENT_LIST_DIR}/tessilon.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${tessilon_icon}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)

if(TESSILON_BUILD_TESTS)
  add_test(NAME install_layout
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR}
                   -DPREFIX=${PROJECT_BINARY_DIR}/install-check -P ${CMAKE_CURRENT_LIST_DIR}/check_install.cmake)
endif()
