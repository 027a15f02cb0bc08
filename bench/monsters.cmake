list(APPEND DW_BENCH_SOURCES WalkerBench.cpp)
