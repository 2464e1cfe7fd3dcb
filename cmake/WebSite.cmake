# Writes the web site: the page, its style, script and controls, the program's module and wasm,
# the icons and the web app manifest, and the service worker that keeps them for use offline.
# Every file but the page is asked for with the build's version in its address ("?v=..."), the
# version being a digest of all of them, so that a page runs only the files of its own build.
# cmake -DSOURCE=web-folder -DSITE=site-folder -DMODULE=module.js -DICONS=folder-of-icons
#       -DSVG_ICON=icon.svg -P WebSite.cmake
set(text_files style.css app.js manifest.webmanifest)
file(GLOB controls RELATIVE ${SOURCE} ${SOURCE}/controls/*.js)
list(APPEND text_files ${controls})
get_filename_component(module_dir ${MODULE} DIRECTORY)
get_filename_component(svg_name ${SVG_ICON} NAME)
set(binary_files linear-transform-web.js linear-transform-web.wasm ${svg_name} icon-192.png
    icon-512.png icon-maskable-512.png)
set(source_of_linear-transform-web.js ${MODULE})
set(source_of_linear-transform-web.wasm ${module_dir}/linear-transform-web.wasm)
set(source_of_${svg_name} ${SVG_ICON})
foreach(icon icon-192.png icon-512.png icon-maskable-512.png)
  set(source_of_${icon} ${ICONS}/${icon})
endforeach()
foreach(file IN LISTS text_files)
  set(source_of_${file} ${SOURCE}/${file})
endforeach()

# The version: a digest of every file the site is made of, the page and the worker included.
set(digests "")
foreach(file IN LISTS text_files binary_files)
  file(SHA256 ${source_of_${file}} digest)
  string(APPEND digests "${file} ${digest}\n")
endforeach()
foreach(file index.html service-worker.js)
  file(SHA256 ${SOURCE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 version)

# Imports and addresses within the site's files, versioned.
function(versioned text out)
  string(REGEX REPLACE "(from '\\./[a-z/-]+\\.js)'" "\\1?v=${version}'" text "${text}")
  string(REGEX REPLACE "(\"src\": \"[a-z0-9-]+\\.png)\"" "\\1?v=${version}\"" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${SITE}/controls)
set(precached "'index.html'")
foreach(file IN LISTS text_files)
  file(READ ${source_of_${file}} text)
  versioned("${text}" text)
  file(WRITE ${SITE}/${file} "${text}")
  string(APPEND precached ", '${file}?v=${version}'")
endforeach()
foreach(file IN LISTS binary_files)
  file(COPY_FILE ${source_of_${file}} ${SITE}/${file} ONLY_IF_DIFFERENT)
  string(APPEND precached ", '${file}?v=${version}'")
endforeach()

file(READ ${SOURCE}/index.html page)
foreach(address style.css app.js manifest.webmanifest ${svg_name} linear-transform-web.js
        linear-transform-web.wasm)
  string(REPLACE "\"${address}\"" "\"${address}?v=${version}\"" page "${page}")
endforeach()
file(WRITE ${SITE}/index.html "${page}")

file(READ ${SOURCE}/service-worker.js worker)
string(REPLACE "@VERSION@" "${version}" worker "${worker}")
string(REPLACE "@FILES@" "${precached}" worker "${worker}")
file(WRITE ${SITE}/service-worker.js "${worker}")
message(STATUS "The web site, version ${version}: ${SITE}")
