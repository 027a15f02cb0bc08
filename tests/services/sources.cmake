list(APPEND DW_TEST_SOURCES services/AdManagerTests.cpp)
