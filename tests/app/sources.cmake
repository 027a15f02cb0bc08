list(APPEND DW_TEST_SOURCES app/HeadlessDriverTests.cpp)
