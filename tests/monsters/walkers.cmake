list(APPEND DW_TEST_SOURCES
    monsters/WalkerTests.cpp
)
