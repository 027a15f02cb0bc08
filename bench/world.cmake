list(APPEND DW_BENCH_SOURCES
    MapDecodeBench.cpp
    MapSaveBench.cpp
    PathfindingBench.cpp
)
list(APPEND DW_BENCH_SOURCES StagedGameBench.cpp)
list(APPEND DW_BENCH_SOURCES Map5FrameBench.cpp)
list(APPEND DW_BENCH_SOURCES RelicShopBench.cpp)
list(APPEND DW_BENCH_SOURCES StatShopBench.cpp)
list(APPEND DW_BENCH_SOURCES ProgressionBench.cpp)
