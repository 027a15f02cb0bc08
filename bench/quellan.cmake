list(APPEND DW_BENCH_SOURCES QuellanBench.cpp ../tests/services/Quellan/QuellanTestServer.cpp)
