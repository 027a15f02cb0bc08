list(APPEND DW_TEST_SOURCES
    monsters/BossVolleyTablesTests.cpp
)
include(monsters/hazards.cmake)
include(monsters/guards.cmake)
include(monsters/endless.cmake)
include(monsters/walkers.cmake)
