# The picture's glyphs: DejaVu Sans rendered by FreeType into a C++ table on the build machine and
# compiled into graphics/. The generator is built for the build machine, so a cross build needs
# FreeType and the font here only, never for its target.
find_file(LT_GLYPH_FONT_FILE DejaVuSans.ttf
  PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/TTF /usr/share/fonts/dejavu
  NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(NOT LT_GLYPH_FONT_FILE)
  message(FATAL_ERROR "The picture's glyphs are rendered at build time from DejaVu Sans, whose "
    "font file DejaVuSans.ttf was not found (Debian: apt-get install fonts-dejavu-core)")
endif()
set(LT_GLYPH_POINTS 8)

include(${CMAKE_CURRENT_LIST_DIR}/BuildMachineTool.cmake)
lt_build_machine_tool(glyph_table_generator ${PROJECT_SOURCE_DIR}/graphics/glyph-table
  make-glyph-table glyph_generator)

set(LT_GLYPH_TABLE ${CMAKE_BINARY_DIR}/generated/BuiltInGlyphs.cpp)
# Ninja makes an output's folder by itself; Make does not.
add_custom_command(OUTPUT ${LT_GLYPH_TABLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${glyph_generator} ${LT_GLYPH_FONT_FILE} ${LT_GLYPH_POINTS} ${LT_GLYPH_TABLE}
  DEPENDS glyph_table_generator ${glyph_generator} ${LT_GLYPH_FONT_FILE}
  COMMENT "Rendering the built-in glyphs from ${LT_GLYPH_FONT_FILE}"
  VERBATIM)
