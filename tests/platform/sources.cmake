list(APPEND DW_TEST_SOURCES platform/SimulatedStoreTests.cpp)
list(APPEND DW_TEST_SOURCES
    platform/DataDirectoryTests.cpp
    platform/XdgUrlOpenerTests.cpp
    platform/PreferenceTransactionTests.cpp
    platform/SqlitePreferenceStoreTests.cpp
    platform/FaultyVfs.cpp
    platform/SdlAudioBackendTests.cpp
)
list(APPEND DW_TEST_SOURCES platform/PngImageTests.cpp platform/WindowOptionsTests.cpp)
list(APPEND DW_TEST_SOURCES platform/HostIdentityTests.cpp)
list(APPEND DW_TEST_SOURCES platform/WalCheckpointerTests.cpp)
