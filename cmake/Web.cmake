# The WebAssembly build (the web preset, through emcmake): its libraries are the static
# archives scripts/setup web built from Debian's sources, found under QUADRIX_WEB_PREFIX; the
# targets below stand in for the ones the desktop build finds with pkg-config.
set(QUADRIX_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "Where scripts/setup web installed the libraries built for WebAssembly")
set(web_lib ${QUADRIX_WEB_PREFIX}/lib)
foreach(archive libSDL2.a libSDL2_ttf.a libSDL2_mixer.a libfreetype.a libz.a libsqlite3.a
        libpugixml.a)
  if(NOT EXISTS ${web_lib}/${archive})
    message(FATAL_ERROR "Missing ${web_lib}/${archive}: run scripts/setup web first.")
  endif()
endforeach()

# Header-only and declaration-only packages come from the machine's own Debian headers,
# linked one by one so that no host system header is seen.
set(web_include ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${web_include})
foreach(pair "nlohmann=/usr/include/nlohmann" "curl=/usr/include/x86_64-linux-gnu/curl")
  string(REPLACE "=" ";" pair ${pair})
  list(GET pair 0 name)
  list(GET pair 1 from)
  if(NOT EXISTS ${from})
    file(GLOB from /usr/include/*/${name})
  endif()
  file(CREATE_LINK ${from} ${web_include}/${name} SYMBOLIC)
endforeach()

# libc++ 13 has neither <coroutine> nor <source_location>: web/shims supplies both, and the
# coroutines are libc++'s experimental ones (-fcoroutines-ts). Symmetric transfer needs tail
# calls; exceptions are off in emscripten unless asked for at compile and link time.
set(web_flags -fexceptions -mtail-call)
add_compile_options("SHELL:-isystem ${CMAKE_SOURCE_DIR}/web/shims" "SHELL:-isystem ${web_include}"
                    -fcoroutines-ts -Wno-deprecated-experimental-coroutine ${web_flags} -Oz)
add_link_options(${web_flags})

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)
function(quadrix_web_archive target)
  add_library(${target} INTERFACE IMPORTED)
  set(files "")
  foreach(a ${ARGN})
    list(APPEND files ${web_lib}/${a})
  endforeach()
  target_link_libraries(${target} INTERFACE ${files})
  target_include_directories(${target} INTERFACE ${QUADRIX_WEB_PREFIX}/include
                             ${QUADRIX_WEB_PREFIX}/include/SDL2)
endfunction()
quadrix_web_archive(pugixml::pugixml libpugixml.a)
quadrix_web_archive(PkgConfig::SQLITE3 libsqlite3.a)
quadrix_web_archive(ZLIB::ZLIB libz.a)
# SDL2_mixer is bound statically here (a page cannot open a shared library), and by its path:
# -lSDL2_mixer would switch emscripten's downloading port on.
quadrix_web_archive(PkgConfig::SDL2 libSDL2_mixer.a libSDL2_ttf.a libfreetype.a libSDL2.a libz.a)
set(SDL2_MIXER_INCLUDE_DIRS ${QUADRIX_WEB_PREFIX}/include/SDL2)
set(CURL_INCLUDE_DIRS "")
