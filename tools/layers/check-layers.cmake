# Fails when an #include crosses a layer the wrong way or names a third-party
# library outside the places ARCHITECTURE.md allows it.
#   cmake -DROOT=<source tree> -P tools/layers/check-layers.cmake
# Exits non-zero and lists every offending line.

if(NOT DEFINED ROOT)
  message(FATAL_ERROR "pass -DROOT=<source tree>")
endif()

# Which of our own folders each layer must not include.
set(forbidden_engine game content platform app)
set(forbidden_platform game content app)
set(forbidden_game content platform app)
set(forbidden_content platform app)
set(forbidden_scenarios platform app)
set(forbidden_bench app)
set(forbidden_tests app)

# Third-party headers, by library.
set(third_party_regex
    "^(SDL2?/|SDL[_.]|sqlite3|curl/|pugixml|pugiconfig|png\\.h|pngconf|zlib\\.h|nlohmann/|httplib|openssl/|benchmark/|gtest/|gmock/)")

# Where a library may be named outside platform/ (path prefixes from ROOT):
# the test and benchmark frameworks in their folders, the tests' own server
# libraries and SQLite for the store's tests, and nlohmann-json wherever the
# headless driver's JSON dump is built or read.
set(allow_gtest tests/)
set(allow_gmock tests/)
set(allow_benchmark bench/)
set(allow_httplib tests/)
set(allow_openssl tests/)
set(allow_sqlite3 tests/platform/)
set(allow_nlohmann engine/ScriptDriver. content/ tests/)

function(library_of header out)
  if(header MATCHES "^nlohmann/")
    set(lib nlohmann)
  elseif(header MATCHES "^gtest/")
    set(lib gtest)
  elseif(header MATCHES "^gmock/")
    set(lib gmock)
  elseif(header MATCHES "^benchmark/")
    set(lib benchmark)
  elseif(header MATCHES "^httplib")
    set(lib httplib)
  elseif(header MATCHES "^openssl/")
    set(lib openssl)
  elseif(header MATCHES "^sqlite3")
    set(lib sqlite3)
  else()
    set(lib other)
  endif()
  set(${out} ${lib} PARENT_SCOPE)
endfunction()

set(failures 0)
foreach(layer engine platform game content app scenarios bench tests)
  file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  foreach(rel IN LISTS sources)
    file(STRINGS "${ROOT}/${rel}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" header "${line}")
      set(bad "")
      foreach(folder IN LISTS forbidden_${layer})
        if(header MATCHES "^${folder}/")
          set(bad "${layer}/ must not include ${folder}/")
        endif()
      endforeach()
      if(NOT layer STREQUAL "platform" AND header MATCHES "${third_party_regex}")
        library_of("${header}" lib)
        set(allowed FALSE)
        foreach(prefix IN LISTS allow_${lib})
          string(FIND "${rel}" "${prefix}" at)
          if(at EQUAL 0)
            set(allowed TRUE)
          endif()
        endforeach()
        if(NOT allowed)
          set(bad "third-party header outside platform/")
        endif()
      endif()
      if(bad)
        message("${rel}: ${line}  (${bad})")
        math(EXPR failures "${failures} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} include(s) break the layer rules (see ARCHITECTURE.md)")
endif()
