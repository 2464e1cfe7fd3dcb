# Windows resources: the icon, drawn from data/'s SVG at build time (rsvg-convert, then ImageMagick
# to pack the sizes), the manifest and the version information, for each .exe.
find_program(LT_RSVG_CONVERT rsvg-convert)
find_program(LT_MAGICK_CONVERT convert)
if(NOT LT_RSVG_CONVERT OR NOT LT_MAGICK_CONVERT)
  message(FATAL_ERROR "The Windows icon is made from the SVG with rsvg-convert and ImageMagick "
    "(Debian: apt-get install librsvg2-bin imagemagick)")
endif()
set(lt_svg ${PROJECT_SOURCE_DIR}/data/org.lineartransform.LinearTransform.svg)
set(lt_icon ${CMAKE_BINARY_DIR}/windows/linear-transform.ico)
set(lt_icon_pngs)
foreach(size 16 24 32 48 256)
  list(APPEND lt_icon_pngs ${CMAKE_BINARY_DIR}/windows/icon-${size}.png)
endforeach()
add_custom_command(OUTPUT ${lt_icon}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/windows
  COMMAND ${LT_RSVG_CONVERT} -w 16 -h 16 ${lt_svg} -o ${CMAKE_BINARY_DIR}/windows/icon-16.png
  COMMAND ${LT_RSVG_CONVERT} -w 24 -h 24 ${lt_svg} -o ${CMAKE_BINARY_DIR}/windows/icon-24.png
  COMMAND ${LT_RSVG_CONVERT} -w 32 -h 32 ${lt_svg} -o ${CMAKE_BINARY_DIR}/windows/icon-32.png
  COMMAND ${LT_RSVG_CONVERT} -w 48 -h 48 ${lt_svg} -o ${CMAKE_BINARY_DIR}/windows/icon-48.png
  COMMAND ${LT_RSVG_CONVERT} -w 256 -h 256 ${lt_svg} -o ${CMAKE_BINARY_DIR}/windows/icon-256.png
  COMMAND ${LT_MAGICK_CONVERT} ${lt_icon_pngs} ${lt_icon}
  DEPENDS ${lt_svg}
  COMMENT "Drawing the Windows icon from the SVG"
  VERBATIM)
configure_file(${PROJECT_SOURCE_DIR}/data/windows/linear-transform.manifest
  ${CMAKE_BINARY_DIR}/windows/linear-transform.manifest @ONLY)

# Adds the resources to an executable target.
function(lt_add_windows_resources target description)
  set(NAME ${target})
  set(DESCRIPTION ${description})
  set(ICON ${lt_icon})
  set(MANIFEST ${CMAKE_BINARY_DIR}/windows/linear-transform.manifest)
  set(rc ${CMAKE_BINARY_DIR}/windows/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/resources.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${lt_icon};${MANIFEST}")
  target_sources(${target} PRIVATE ${rc})
endfunction()

# What a Windows user downloads: a zip of both programs and a short readme (per architecture),
# and, for 64-bit Windows, an installer made with NSIS.
function(lt_add_windows_distribution)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(ARCH win64)
  else()
    set(ARCH win32)
  endif()
  set(stage ${CMAKE_BINARY_DIR}/dist/linear-transform-${PROJECT_VERSION}-${ARCH})
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/README.txt ${CMAKE_BINARY_DIR}/windows/README.txt
    @ONLY NEWLINE_STYLE CRLF)
  set(zip ${CMAKE_BINARY_DIR}/linear-transform-${PROJECT_VERSION}-${ARCH}.zip)
  add_custom_command(OUTPUT ${zip}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:linear-transform> $<TARGET_FILE:linear-transform-export>
            ${CMAKE_BINARY_DIR}/windows/README.txt ${stage}
    COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}/dist
            ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip linear-transform-${PROJECT_VERSION}-${ARCH}
    DEPENDS linear-transform linear-transform-export ${CMAKE_BINARY_DIR}/windows/README.txt
    COMMENT "Packing ${zip}" VERBATIM)
  add_custom_target(windows-zip ALL DEPENDS ${zip})
  if(ARCH STREQUAL win64)
    find_program(LT_MAKENSIS makensis)
    if(NOT LT_MAKENSIS)
      message(FATAL_ERROR "The Windows installer is made with NSIS (Debian: apt-get install nsis)")
    endif()
    set(setup ${CMAKE_BINARY_DIR}/linear-transform-${PROJECT_VERSION}-setup.exe)
    add_custom_command(OUTPUT ${setup}
      COMMAND ${CMAKE_COMMAND} -E copy ${lt_icon} ${stage}/linear-transform.ico
      COMMAND ${LT_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DSOURCEDIR=${stage}
              -DOUTFILE=${setup} ${PROJECT_SOURCE_DIR}/data/windows/installer.nsi
      COMMAND ${CMAKE_COMMAND} -E rm -f ${stage}/linear-transform.ico
      DEPENDS ${zip} ${lt_icon} ${PROJECT_SOURCE_DIR}/data/windows/installer.nsi
      COMMENT "Making the installer ${setup}" VERBATIM)
    add_custom_target(windows-installer ALL DEPENDS ${setup})
  endif()
endfunction()
