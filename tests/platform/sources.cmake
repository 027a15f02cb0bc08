list(APPEND DW_TEST_SOURCES
    platform/DataDirectoryTests.cpp
    platform/PreferenceTransactionTests.cpp
    platform/SqlitePreferenceStoreTests.cpp
    platform/SdlAudioBackendTests.cpp
)
list(APPEND DW_TEST_SOURCES platform/PngImageTests.cpp platform/WindowOptionsTests.cpp)
