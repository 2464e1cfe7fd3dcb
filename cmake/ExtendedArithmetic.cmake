# Chooses how extended arithmetic is done: the x87 where GCC or clang target x86 (fast), GNU MPFR
# emulating it everywhere else. LT_PORTABLE_EXTENDED=ON forces the emulation on x86 too.
set(LT_HAVE_X87 OFF)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86|x86)$"
   AND CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$" AND NOT EMSCRIPTEN)
  set(LT_HAVE_X87 ON)
endif()
if(LT_HAVE_X87)
  option(LT_PORTABLE_EXTENDED "Emulate x87 extended arithmetic with MPFR instead of the hardware" OFF)
else()
  option(LT_PORTABLE_EXTENDED "Emulate x87 extended arithmetic with MPFR instead of the hardware" ON)
  if(NOT LT_PORTABLE_EXTENDED)
    message(FATAL_ERROR "This target has no x87 extended arithmetic: LT_PORTABLE_EXTENDED must be ON")
  endif()
endif()

find_path(LT_MPFR_INCLUDE_DIR mpfr.h)
find_library(LT_MPFR_LIBRARY mpfr)
# MPFR built on mini-gmp carries its own arithmetic (the web build's); otherwise it needs GMP.
set(LT_MPFR_ON_MINI_GMP OFF)
if(LT_MPFR_INCLUDE_DIR AND EXISTS ${LT_MPFR_INCLUDE_DIR}/mini-gmp.h)
  set(LT_MPFR_ON_MINI_GMP ON)
  set(LT_GMP_LIBRARY "")
else()
  find_library(LT_GMP_LIBRARY gmp)
endif()
set(LT_MPFR_FOUND OFF)
if(LT_MPFR_INCLUDE_DIR AND LT_MPFR_LIBRARY AND (LT_GMP_LIBRARY OR LT_MPFR_ON_MINI_GMP))
  set(LT_MPFR_FOUND ON)
  add_library(lt::mpfr INTERFACE IMPORTED)
  set_target_properties(lt::mpfr PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${LT_MPFR_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES "${LT_MPFR_LIBRARY};${LT_GMP_LIBRARY}")
  if(LT_MPFR_ON_MINI_GMP)
    set_target_properties(lt::mpfr PROPERTIES INTERFACE_COMPILE_DEFINITIONS MPFR_USE_MINI_GMP=1)
  endif()
else()
  # Also the correctly rounded functions of the motion's frames, on every target.
  message(FATAL_ERROR "The GNU MPFR library was not found (Debian: apt-get install libmpfr-dev)")
endif()
