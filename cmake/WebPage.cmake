# The page around the game (included for the quadrix target in the web build): quadrix.js,
# .wasm and .data, and the files of web/ (the page, its manifest, icons and service worker),
# all in build/web/page, ready to serve as they are.
set(web_page ${CMAKE_BINARY_DIR}/page)
set(web_fonts ${CMAKE_BINARY_DIR}/fonts)
file(GLOB_RECURSE web_texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
add_custom_command(OUTPUT ${web_fonts}/stamp
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/web-fonts ${CMAKE_SOURCE_DIR}/assets ${web_fonts}
  COMMAND ${CMAKE_COMMAND} -E touch ${web_fonts}/stamp
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/web-fonts ${web_texts}
  COMMENT "Subsetting the fonts to the characters of the assets")
add_custom_target(web_fonts DEPENDS ${web_fonts}/stamp)
add_dependencies(quadrix web_fonts)

file(GLOB web_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.*)
add_custom_target(web_files
  COMMAND ${CMAKE_COMMAND} -E make_directory ${web_page}
  COMMAND ${CMAKE_COMMAND} -E copy ${web_files} ${web_page}
  DEPENDS ${web_files})
add_dependencies(quadrix web_files)

set_target_properties(quadrix PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${web_page} SUFFIX .js)
# SDL's audio needs these JS functions; a file carries their dollar signs past make and the shell.
file(WRITE ${CMAKE_BINARY_DIR}/web-library-funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]")
set(web_library_funcs "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-funcs.json")
set(web_link_options -Oz -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    ${web_library_funcs})
target_link_options(quadrix PRIVATE ${web_link_options} -lidbfs.js
  -sEXPORTED_FUNCTIONS=[_main,_QuadrixSaveNow,_QuadrixPageShown,_QuadrixWake,_QuadrixDump,_QuadrixPoint,_QuadrixUncovered]
  -sEXPORTED_RUNTIME_METHODS=[FS,addRunDependency,removeRunDependency,ccall]
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${web_fonts}/usr@/usr")

# The yardstick of the page's benchmark (scripts/web-bench): a bare SDL2 page with the same
# libraries and flags, in build/web/bench-page; built only when asked for.
set(web_bench_page ${CMAKE_BINARY_DIR}/bench-page)
add_executable(bench_web_minimal EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/web/minimal_page.cpp)
target_link_libraries(bench_web_minimal PRIVATE PkgConfig::SDL2)
target_link_options(bench_web_minimal PRIVATE ${web_link_options})
set_target_properties(bench_web_minimal PROPERTIES OUTPUT_NAME minimal_page SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${web_bench_page})
add_custom_command(TARGET bench_web_minimal POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/bench/web/minimal.html
          ${web_bench_page}/index.html)
