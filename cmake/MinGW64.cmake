# Cross-compiles the Windows program, Tamsidor.exe, with Debian's MinGW-w64
# compilers. The -posix variants are the ones whose C++ library has threads
# (std::async decodes the photographs side by side).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TAMSIDOR_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TAMSIDOR_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAMSIDOR_MINGW}-g++-posix)
set(CMAKE_ASM_COMPILER ${TAMSIDOR_MINGW}-gcc-posix)
set(CMAKE_RC_COMPILER ${TAMSIDOR_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TAMSIDOR_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One file that runs on a bare Windows: the GCC, C++ and thread runtimes
# are linked in rather than shipped as DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
