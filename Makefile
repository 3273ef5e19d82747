# Every target first installs the Debian packages it lacks (see packages/). `make help` lists them.

JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 60
# The build that `make soak` plays: sanitize, or release.
SOAK_PRESET ?= sanitize
# ON makes every warning an error, as in CI.
STRICT ?= OFF

SOURCES = $(shell find src tests tools -name '*.h' -o -name '*.cpp')
BLENDER = blender --background --factory-startup --python-exit-code 1 --python
CTEST = ctest --parallel $(JOBS) --preset

# $(call compile,PRESET,TARGETS)
define compile
@packages/install build
@test -f build/$(1)/build.ninja && grep -qx 'TIBBA_STRICT:BOOL=$(STRICT)' build/$(1)/CMakeCache.txt || \
    cmake --preset $(1) -DTIBBA_STRICT=$(STRICT)
cmake --build --preset $(1) --parallel $(JOBS) --target $(2)
endef

.PHONY: build run test sanitize soak bench fuzz format check-format tidy art install clean help
.NOTPARALLEL:

build: ## Build build/release/tibba and build/release/playtest
	$(call compile,release,tibba playtest)

run: ## Build and start the game, with ARGS as its arguments
	$(call compile,release,tibba)
	build/release/tibba $(ARGS)

test: ## Run the unit tests and the playtest scripts
	@packages/install build test
	$(call compile,release,all)
	$(CTEST) release

sanitize: ## Run the tests under AddressSanitizer and UBSan
	@packages/install build test
	$(call compile,sanitize,all)
	$(CTEST) sanitize

soak: ## Play the long scripts under the sanitizers, and kill the game often; SOAK_PRESET=release is quicker
	@packages/install build test
	$(call compile,$(SOAK_PRESET),tibba playtest)
	$(CTEST) soak-$(SOAK_PRESET)

bench: export LP_NUM_THREADS ?= 4
bench: ## Time the hot paths, then whole frames without a GPU
	$(call compile,release,benchmarks playtest)
	build/release/benchmarks
	build/release/playtest --render tests/bench/menus.play
	build/release/playtest --render tests/bench/run.play

fuzz: ## Run each fuzzer of tests/fuzz for FUZZ_SECONDS
	@packages/install build analysis
	$(call compile,fuzz,fuzzers)
	for fuzzer in build/fuzz/fuzz_*; do \
	    name=$${fuzzer##*/fuzz_}; corpus=build/fuzz/corpus/$$name; mkdir -p $$corpus; \
	    [ ! -d tests/fuzz/seeds/$$name ] || cp tests/fuzz/seeds/$$name/* $$corpus; \
	    $$fuzzer -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build/fuzz/ $$corpus || exit 1; \
	done

format: ## Format the sources
	@packages/install test
	@clang-format -i $(SOURCES)

check-format: ## Fail if a source is not formatted
	@packages/install test
	@clang-format --dry-run --Werror $(SOURCES)

tidy: ## Run clang-tidy on the game and its tools
	@packages/install build analysis
	cmake --preset tidy
	run-clang-tidy-22 -quiet -j $(JOBS) -p build/tidy '$(CURDIR)/(src|tools)/'

art: ## Remake the models, portraits and sounds from art/
	@packages/install art
	for script in $(filter-out art/audio/%,$(wildcard art/*/build.py)); do $(BLENDER) $$script || exit 1; done
	/usr/bin/python3 art/audio/build.py

install: ## Install the game under PREFIX
	$(call compile,release,tibba)
	cmake --install build/release --prefix $(PREFIX)

clean: ## Remove everything that was built
	rm -rf build

help:
	@sed -n 's/^\([a-z-]*\):.*## /\1\t/p' Makefile | expand -t 14
