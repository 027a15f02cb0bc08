list(APPEND DW_BENCH_SOURCES
    PrefsBench.cpp
)
list(APPEND DW_BENCH_SOURCES FrameBench.cpp)
list(APPEND DW_BENCH_SOURCES TweenBench.cpp)
list(APPEND DW_BENCH_SOURCES DrawListBench.cpp)
