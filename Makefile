# The two commands a new machine needs: `make run` and `make test`.
BUILD      := build
ASAN_BUILD := build/asan
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja
HEADLESS   := SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The Release build uses gcc and the sanitized build clang, so `make test` has both compilers check
# the code. Either can be changed: `make test RELEASE_CXX=clang++ RELEASE_CC=clang`.
RELEASE_CC  ?= gcc
RELEASE_CXX ?= g++
ASAN_CC     ?= clang
ASAN_CXX    ?= clang++

.PHONY: all deps configure build asan run test test-release test-asan bench clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_C_COMPILER=$(RELEASE_CC) -DCMAKE_CXX_COMPILER=$(RELEASE_CXX) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

asan: deps
	@cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFARM_SANITIZE=ON \
	  -DCMAKE_C_COMPILER=$(ASAN_CC) -DCMAKE_CXX_COMPILER=$(ASAN_CXX) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)

run: build
	@scripts/run-game $(BUILD)

test: build asan
	@$(MAKE) --no-print-directory test-release test-asan

# Each Release test binary runs once as one process, its tests shuffled, binaries side by side: a
# test that depends on what another left behind fails here. The sanitized build keeps CTest's one
# process per test.
test-release:
	@echo "== tests (Release, one shuffled process per test binary)"
	@scripts/run-tests $(BUILD) $(JOBS)

test-asan:
	@echo "== tests (AddressSanitizer + UndefinedBehaviorSanitizer)"
	@cd $(ASAN_BUILD) && $(HEADLESS) ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	@scripts/install-deps --bench
	@scripts/run-benchmarks $(BUILD)

clean:
	rm -rf $(BUILD)
