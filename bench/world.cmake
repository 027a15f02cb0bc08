list(APPEND DW_BENCH_SOURCES
    MapDecodeBench.cpp
    MapSaveBench.cpp
)
