list(APPEND DW_BENCH_SOURCES EndlessDescentBench.cpp)
