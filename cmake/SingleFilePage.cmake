# Writes the web page as one HTML file that opens straight from the disk (file://), where
# browsers load no separate module: the style, the program's module (its wasm inside, as
# emscripten's SINGLE_FILE writes it) and the page's script, all inline.
# cmake -DSOURCE=web-folder -DMODULE=module.js -DOUT=page.html -P SingleFilePage.cmake
file(READ ${SOURCE}/index.html page)
file(READ ${SOURCE}/style.css style)
file(READ ${SOURCE}/app.js script)
file(READ ${MODULE} module)
foreach(text module script)
  string(FIND "${${text}}" "</script" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${text} holds </script and cannot be put inline")
  endif()
endforeach()
# The page's controls, each a module of its own beside it, go inline ahead of its script: their
# exports become plain declarations, and the imports of them go.
# (Matched without their ";", which would split the list.)
string(REGEX MATCHALL "import [^;]* from '\\./controls/[a-z-]+\\.js'" control_imports "${script}")
set(controls "")
foreach(line IN LISTS control_imports)
  string(REGEX REPLACE ".*'\\./controls/([a-z-]+)\\.js'" "\\1" name "${line}")
  list(APPEND controls ${name})
  string(REPLACE "${line};" "" script "${script}")
endforeach()
list(REMOVE_DUPLICATES controls)
# field-label first: the others use it.
list(REMOVE_ITEM controls field-label)
list(PREPEND controls field-label)
set(inlined "")
foreach(name IN LISTS controls)
  file(READ ${SOURCE}/controls/${name}.js text)
  string(REGEX REPLACE "import [^;]* from '\\./[a-z-]+\\.js';" "" text "${text}")
  string(REGEX REPLACE "(^|\n)export " "\\1" text "${text}")
  string(APPEND inlined "${text}")
endforeach()
set(script "${inlined}${script}")
# The page's script takes the module's factory from the inline classic script instead.
string(REGEX REPLACE "import createLinearTransform from '[^']*';"
       "const createLinearTransform = globalThis.createLinearTransform;" script "${script}")
string(REPLACE "<link rel=\"stylesheet\" href=\"style.css\">" "<style>\n${style}</style>"
       page "${page}")
string(REGEX REPLACE "<link rel=\"icon\" href=\"[^\"]*\" type=\"image/svg\\+xml\">"
       "<link rel=\"icon\" href=\"data:,\">" page "${page}")
string(REPLACE "<script type=\"module\" src=\"app.js\"></script>"
       "<script>\n${module}</script>\n<script type=\"module\">\n${script}</script>" page "${page}")
file(WRITE ${OUT}.partial "${page}")
file(RENAME ${OUT}.partial ${OUT})
