# The program's words in five languages: po/*.po compiled into a C++ table on the build machine
# (i18n/catalogue-table), for every platform alike; and, where msgfmt is at hand, the same
# catalogues as .mo files installed for the system's gettext, the desktop entry and the AppStream
# file with their translated names and summaries.
set(LT_LANGUAGES de fr es pt_BR it)
set(LT_CATALOGUES "")
foreach(language IN LISTS LT_LANGUAGES)
  list(APPEND LT_CATALOGUES ${PROJECT_SOURCE_DIR}/po/${language}.po)
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/BuildMachineTool.cmake)
lt_build_machine_tool(catalogue_table_generator ${PROJECT_SOURCE_DIR}/i18n/catalogue-table
  make-catalogue-table catalogue_generator)

set(LT_CATALOGUE_TABLE ${CMAKE_BINARY_DIR}/generated/Catalogues.cpp)
add_custom_command(OUTPUT ${LT_CATALOGUE_TABLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${catalogue_generator} ${LT_CATALOGUE_TABLE} ${LT_CATALOGUES}
  DEPENDS catalogue_table_generator ${catalogue_generator} ${LT_CATALOGUES}
  COMMENT "The catalogues as a table: ${LT_LANGUAGES}"
  VERBATIM)

find_program(LT_MSGFMT msgfmt)
if(LT_MSGFMT AND NOT WIN32 AND NOT EMSCRIPTEN)
  set(mo_files "")
  foreach(language IN LISTS LT_LANGUAGES)
    set(mo ${CMAKE_BINARY_DIR}/locale/${language}/LC_MESSAGES/linear-transform.mo)
    add_custom_command(OUTPUT ${mo}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/locale/${language}/LC_MESSAGES
      COMMAND ${LT_MSGFMT} --check -o ${mo} ${PROJECT_SOURCE_DIR}/po/${language}.po
      DEPENDS ${PROJECT_SOURCE_DIR}/po/${language}.po
      VERBATIM)
    list(APPEND mo_files ${mo})
    install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
  endforeach()
  add_custom_target(mo_catalogues ALL DEPENDS ${mo_files})
endif()
