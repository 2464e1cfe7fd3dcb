# What makes the program a desktop program once installed: menu entry, AppStream metainfo, icon
# and manual pages.
set(LT_APP_ID org.lineartransform.LinearTransform)
set(LT_HOMEPAGE "https://lineartransform.org" CACHE STRING "The project's home page")
configure_file(data/${LT_APP_ID}.metainfo.xml.in ${LT_APP_ID}.metainfo.xml @ONLY)
install(FILES data/${LT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${LT_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/${LT_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES data/man/linear-transform.1 data/man/linear-transform-export.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
