list(APPEND DW_TEST_SOURCES
    platform/DataDirectoryTests.cpp
    platform/SqlitePreferenceStoreTests.cpp
    platform/SdlAudioBackendTests.cpp
)
