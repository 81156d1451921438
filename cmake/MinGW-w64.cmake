# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the POSIX
# threads flavour, for std::thread). The build runs its programs under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZHELVIN_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZHELVIN_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZHELVIN_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZHELVIN_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZHELVIN_MINGW_TRIPLET})
# Qt for Windows (tools/build-qt-windows.sh) is found in its own folder.
if(ZHELVIN_QT_WINDOWS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${ZHELVIN_QT_WINDOWS})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
