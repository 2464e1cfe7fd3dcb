# What makes the program a desktop program once installed: menu entry, AppStream metainfo, icon
# and manual pages. Where msgfmt is at hand, the entry and the metainfo carry the catalogues'
# names and summaries (po/); without it they are installed in English.
set(LT_APP_ID org.lineartransform.LinearTransform)
set(LT_HOMEPAGE "https://lineartransform.org" CACHE STRING "The project's home page")
set(metainfo_in ${CMAKE_CURRENT_BINARY_DIR}/metainfo-english/${LT_APP_ID}.metainfo.xml)
configure_file(data/${LT_APP_ID}.metainfo.xml.in ${metainfo_in} @ONLY)
set(desktop_file ${PROJECT_SOURCE_DIR}/data/${LT_APP_ID}.desktop)
set(metainfo_file ${metainfo_in})
if(LT_MSGFMT)
  set(desktop_file ${CMAKE_CURRENT_BINARY_DIR}/${LT_APP_ID}.desktop)
  set(metainfo_file ${CMAKE_CURRENT_BINARY_DIR}/${LT_APP_ID}.metainfo.xml)
  add_custom_command(OUTPUT ${desktop_file}
    COMMAND ${LT_MSGFMT} --desktop --template=${PROJECT_SOURCE_DIR}/data/${LT_APP_ID}.desktop
            -d ${PROJECT_SOURCE_DIR}/po -o ${desktop_file}
    DEPENDS data/${LT_APP_ID}.desktop ${LT_CATALOGUES} po/LINGUAS
    VERBATIM)
  add_custom_command(OUTPUT ${metainfo_file}
    COMMAND ${LT_MSGFMT} --xml --template=${metainfo_in} -d ${PROJECT_SOURCE_DIR}/po
            -o ${metainfo_file}
    DEPENDS ${metainfo_in} ${LT_CATALOGUES} po/LINGUAS
    VERBATIM)
  add_custom_target(translated_desktop_files ALL DEPENDS ${desktop_file} ${metainfo_file})
endif()
install(FILES ${desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${metainfo_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/${LT_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES data/man/linear-transform.1 data/man/linear-transform-export.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The manual pages in each language there are, where man finds them for LANGUAGE or LC_MESSAGES.
file(GLOB lt_man_languages RELATIVE ${PROJECT_SOURCE_DIR}/data/man ${PROJECT_SOURCE_DIR}/data/man/*)
foreach(language IN LISTS lt_man_languages)
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/data/man/${language})
    file(GLOB pages ${PROJECT_SOURCE_DIR}/data/man/${language}/*.1)
    install(FILES ${pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man1)
  endif()
endforeach()
