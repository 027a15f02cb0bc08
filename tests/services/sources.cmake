list(APPEND DW_TEST_SOURCES services/AdManagerTests.cpp)
list(APPEND DW_TEST_SOURCES services/Quellan/QuellanTestServer.cpp
                            services/Quellan/QuellanTrackerTests.cpp)
list(APPEND DW_TEST_SOURCES services/Quellan/QuellanProtocolTests.cpp
                            services/Quellan/QuellanSessionTests.cpp)
list(APPEND DW_TEST_SOURCES services/Quellan/QuellanCacheTests.cpp
                            services/Quellan/QuellanTweenTests.cpp)
list(APPEND DW_TEST_SOURCES services/Quellan/QuellanControllerTests.cpp)
list(APPEND DW_TEST_SOURCES services/Quellan/QuellanScreensTests.cpp)
list(APPEND DW_TEST_SOURCES services/TestCallerTests.cpp)
