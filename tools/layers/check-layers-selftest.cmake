# Proves the layer check catches each kind of crossing: every case writes a
# small tree holding one include and runs the check on it.
#   cmake -DCHECKER=<check-layers.cmake> -DWORK=<scratch dir> -P this file

# file | include line | "pass" or "fail"
set(cases
    "engine/A.cpp|#include \"game/world/GameTag.h\"|fail"
    "engine/A.h|#include \"content/GameSetup.h\"|fail"
    "engine/A.cpp|  #  include \"platform/SdlWindow.h\"|fail"
    "game/hero/A.cpp|#include \"content/BalanceValues.h\"|fail"
    "game/world/A.h|#include \"platform/DataDirectory.h\"|fail"
    "platform/A.cpp|#include \"game/world/Matrix.h\"|fail"
    "content/A.cpp|#include \"platform/SdlWindow.h\"|fail"
    "game/world/A.cpp|#include <SDL2/SDL.h>|fail"
    "engine/Image.cpp|#include <png.h>|fail"
    "game/services/Quellan/A.cpp|#include <curl/curl.h>|fail"
    "game/world/A.cpp|#include <nlohmann/json.hpp>|fail"
    "engine/A.cpp|#include <nlohmann/json.hpp>|fail"
    "content/A.cpp|#include <pugixml.hpp>|fail"
    "bench/A.cpp|#include <gtest/gtest.h>|fail"
    "tests/world/A.cpp|#include <sqlite3.h>|fail"
    "game/world/A.cpp|#include \"engine/Runtime.h\"|pass"
    "content/A.cpp|#include \"game/world/Matrix.h\"|pass"
    "platform/A.cpp|#include <SDL.h>|pass"
    "engine/ScriptDriver.h|#include <nlohmann/json.hpp>|pass"
    "content/WorldDriverSections.cpp|#include <nlohmann/json.hpp>|pass"
    "tests/app/A.cpp|#include <nlohmann/json.hpp>|pass"
    "tests/services/A.cpp|#include <httplib.h>|pass"
    "tests/platform/A.cpp|#include <sqlite3.h>|pass"
    "bench/A.cpp|#include <benchmark/benchmark.h>|pass"
    "game/world/A.cpp|#include <vector>|pass")

set(wrong 0)
set(n 0)
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 path)
  list(GET parts 1 line)
  list(GET parts 2 expect)
  set(tree "${WORK}/case${n}")
  math(EXPR n "${n} + 1")
  file(REMOVE_RECURSE "${tree}")
  file(WRITE "${tree}/${path}" "${line}\nint x;\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${tree} -P "${CHECKER}"
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(rc EQUAL 0)
    set(got pass)
  else()
    set(got fail)
  endif()
  if(NOT got STREQUAL expect)
    message("${path}: ${line}: expected ${expect}, got ${got}")
    math(EXPR wrong "${wrong} + 1")
  endif()
  file(REMOVE_RECURSE "${tree}")
endforeach()
if(wrong GREATER 0)
  message(FATAL_ERROR "the layer check judged ${wrong} case(s) wrong")
endif()
