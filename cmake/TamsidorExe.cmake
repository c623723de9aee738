# Tamsidor.exe for the Linux build's own tests and figures under Wine: the
# Windows program cross-compiled in a build of its own under this one
# (windows/), and a Wine prefix of this build's own to run it in (wine/).
#   tamsidor_exe         builds it; TAMSIDOR_EXE is its path
#   tamsidor_wine_prefix makes the prefix; TAMSIDOR_WINE_RUN runs a program
#                        in it (a list: the runner and the prefix)
include(ExternalProject)

set(TAMSIDOR_EXE_BUILD ${CMAKE_BINARY_DIR}/windows)
set(TAMSIDOR_EXE ${TAMSIDOR_EXE_BUILD}/app/Tamsidor.exe)
ExternalProject_Add(tamsidor_exe
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${TAMSIDOR_EXE_BUILD}
  CMAKE_GENERATOR Ninja
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/MinGW64.cmake
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_TESTING=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${TAMSIDOR_EXE_BUILD} --target tamsidor
  BUILD_BYPRODUCTS ${TAMSIDOR_EXE}
  INSTALL_COMMAND ""
  # Its sources are this tree's: let its own build decide what changed.
  BUILD_ALWAYS ON
  EXCLUDE_FROM_ALL ON)

set(TAMSIDOR_WINE_RUN ${PROJECT_SOURCE_DIR}/cmake/wine-run ${CMAKE_BINARY_DIR}/wine)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/wine/system.reg
  COMMAND ${TAMSIDOR_WINE_RUN}
  COMMENT "Making the Wine prefix")
add_custom_target(tamsidor_wine_prefix DEPENDS ${CMAKE_BINARY_DIR}/wine/system.reg)
