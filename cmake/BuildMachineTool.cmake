# A generator the build runs: its own small project under SOURCE_DIR, built for the build machine
# with its plain compiler whatever this build targets or instruments (a cross build, sanitizers).
# Sets OUT_VAR to the program's path; the target NAME builds it.
include(ExternalProject)
function(lt_build_machine_tool name source_dir program out_var)
  set(dir ${CMAKE_BINARY_DIR}/${name})
  ExternalProject_Add(${name}
    SOURCE_DIR ${source_dir}
    BINARY_DIR ${dir}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${dir}/${program}
    USES_TERMINAL_CONFIGURE ON
    USES_TERMINAL_BUILD ON)
  set(${out_var} ${dir}/${program} PARENT_SCOPE)
endfunction()
