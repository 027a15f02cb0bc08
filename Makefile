# Entry points: `make play` builds the game binary of the release preset (and
# nothing else: no tests, no benchmarks) and starts the game,
# `make test` builds the CI preset and runs every test. Both install missing
# Debian packages first.
JOBS ?= $(shell nproc)
TEST_PRESET ?= ci

.PHONY: deps play game test build bench fuzz format format-check clean

deps:
	@bash tools/setup-deps.sh

build: deps
	cmake --preset release $(RELEASE_CONFIGURE)
	cmake --build --preset release -j $(JOBS)

game: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target dunewarden

play: game
	./build/release/app/dunewarden $(ARGS)

test: deps
	cmake --preset $(TEST_PRESET)
	cmake --build --preset $(TEST_PRESET) -j $(JOBS)
	ctest --preset $(TEST_PRESET) -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS (CI: a short fixed run; longer runs: see
# the README).
FUZZ_SECONDS ?= 15
fuzz: deps
	bash tools/run-fuzzers.sh $(FUZZ_SECONDS)

bench: build
	./build/release/bench/dunewarden_bench

format:
	find app engine platform game content scenarios tests bench tools \( -name '*.cpp' -o -name '*.h' \) | xargs clang-format -i

# Fails on any file clang-format would change (what CI runs).
format-check:
	bash tools/check-format.sh

clean:
	rm -rf build
