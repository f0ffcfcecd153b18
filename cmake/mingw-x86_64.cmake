# Cross build for x86_64 Windows with the MinGW-w64 posix-thread compilers.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER   ${MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER  ${MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Doubles are computed the same way in both builds: SSE2 scalar arithmetic
# (never the x87 unit's extended precision), no fused multiply-add
# contraction and no fast-math, so the release gives the numbers the tests
# check. Set here so that every target and every library built with this
# file gets them.
set(QM_FP_FLAGS "-ffp-contract=off -fno-fast-math")
set(CMAKE_C_FLAGS_INIT "${QM_FP_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${QM_FP_FLAGS}")
