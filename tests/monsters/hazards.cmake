list(APPEND DW_TEST_SOURCES
    monsters/HazardTests.cpp
    monsters/VolleyTests.cpp
)
