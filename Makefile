# Pelmora: `make run` and `make test` are the whole set-up.
BUILD      ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
PACKAGE_DIR ?= build-deb
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
BENCH_JSON ?=

CMAKE_GEN = -G Ninja

.PHONY: all deps build run test translations package package-reproducible test-asan test-release release-configure bench-build bench fuzz format format-check lint clean

all: build

deps:
	@./scripts/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELMORA_WERROR=ON

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# The data files of a source build: the user's own folder unless PELMORA_HOME
# names another, never the build tree, which make clean removes.
RUN_HOME = $${PELMORA_HOME:-$${XDG_CONFIG_HOME:-$$HOME/.config}/pelmora}

# Builds only the two programs, not the tests, then starts the window.
run: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target pelmora pelmora-window
	@if [ -z "$${DISPLAY:-}" ] && [ -z "$${WAYLAND_DISPLAY:-}" ]; then \
	  echo "make run: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)."; \
	  echo "Pelmora is a window: start it from a desktop session, or set DISPLAY to a"; \
	  echo "running X server. The command line needs no display, for example:"; \
	  echo "    PELMORA_HOME=\"$(RUN_HOME)\" $(BUILD)/src/app/pelmora day --person NAME"; \
	  exit 1; \
	fi
	PELMORA_HOME="$(RUN_HOME)" $(BUILD)/src/app/pelmora

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Brings translations/*.ts up to date with the sources' texts (new ones come
# in unfinished, for the translator).
translations: deps
	./scripts/update-translations

# The Debian package, built and tested by Debian's tools (debian/), then
# checked by lintian: $(PACKAGE_DIR)/pelmora_<version>_<arch>.deb.
# DEB_BUILD_OPTIONS=nocheck leaves the test suite out.
package: deps
	JOBS=$(JOBS) ./scripts/build-deb $(PACKAGE_DIR)

# Two package builds of the same tree in two folders give byte-identical
# .deb files (run by hand: it builds the package twice, without the tests).
package-reproducible: deps
	JOBS=$(JOBS) ./scripts/check-reproducible $(PACKAGE_DIR)/reproducible

test-asan: deps
	@[ -f $(ASAN_BUILD)/build.ninja ] || cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) \
	  -DCMAKE_BUILD_TYPE=Debug -DPELMORA_WERROR=ON -DPELMORA_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The release build: the benchmarks and the tests, configured once for both.
release-configure: deps
	@[ -f $(BENCH_BUILD)/build.ninja ] && grep -q '^PELMORA_TESTS:BOOL=ON' $(BENCH_BUILD)/CMakeCache.txt \
	  || cmake -S . -B $(BENCH_BUILD) $(CMAKE_GEN) \
	  -DCMAKE_BUILD_TYPE=Release -DPELMORA_WERROR=ON -DPELMORA_TESTS=ON -DPELMORA_BENCH=ON

# The benchmarks alone, built in release, with the programs that bench/startup
# and bench/command-line start.
bench-build: release-configure
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target bench_all pelmora pelmora-window

# Every test again on the release build (-O3), which CI runs, so that an
# optimiser's warning or a fault that only shows optimised cannot land.
test-release: release-configure
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	ctest --test-dir $(BENCH_BUILD) --output-on-failure -j $(JOBS)

bench: bench-build
	@set -e; [ -z "$(BENCH_JSON)" ] || mkdir -p "$(BENCH_JSON)"; \
	for b in $(BENCH_BUILD)/bench/bench_*; do \
	  [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	  name=$$(basename $$b); echo "== $$name"; \
	  if [ -n "$(BENCH_JSON)" ]; then \
	    QT_QPA_PLATFORM=offscreen $$b --benchmark_out="$(BENCH_JSON)/$$name.json" --benchmark_out_format=json; \
	  else \
	    QT_QPA_PLATFORM=offscreen $$b; \
	  fi; \
	done
	bench/startup $(BENCH_BUILD)
	bench/command-line $(BENCH_BUILD)

fuzz: deps
	@[ -f $(FUZZ_BUILD)/build.ninja ] || CC=clang CXX=clang++ CXXFLAGS="-fsanitize=fuzzer-no-link" \
	  cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DPELMORA_WERROR=OFF -DPELMORA_SANITIZE=ON -DPELMORA_TESTS=OFF -DPELMORA_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_all
	@set -e; for f in $(FUZZ_BUILD)/fuzz/fuzz_*; do \
	  [ -f "$$f" ] && [ -x "$$f" ] || continue; \
	  name=$$(basename $$f); echo "== $$name ($(FUZZ_SECONDS) s)"; \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$name; \
	  ASAN_OPTIONS=detect_leaks=0 $$f -max_total_time=$(FUZZ_SECONDS) -timeout=5 -rss_limit_mb=2048 \
	    -artifact_prefix=$(FUZZ_BUILD)/ \
	    $(FUZZ_BUILD)/corpus/$$name $$( [ -d fuzz/corpus/$$name ] && echo fuzz/corpus/$$name ); \
	done

# Every C and C++ source of the program, its tests, benchmarks and fuzz targets.
SOURCES = $$(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tests/*.c' \
  'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h')

format:
	clang-format -i $(SOURCES)

# Fails on any source that `make format` would change.
format-check: deps
	clang-format --dry-run -Werror $(SOURCES)

# The format check, then clang-tidy (checks in .clang-tidy) over every source
# in src/, with the compile commands of the build, JOBS files at a time.
lint: format-check build
	run-clang-tidy -p $(BUILD) -j $(JOBS) -quiet '^$(CURDIR)/src/'

# Never removes a data file: a build tree that holds pelmora.ini or pelmora.dat
# (a program started from it before make run kept them outside) is left alone
# until the user has moved them.
clean:
	@found=$$(find $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) \
	  \( -name pelmora.ini -o -name pelmora.dat \) -print 2>/dev/null); \
	if [ -n "$$found" ]; then \
	  echo "make clean: these data files of Pelmora are in the build tree; move them"; \
	  echo "(for example to $(RUN_HOME)) and run make clean again:"; \
	  echo "$$found"; \
	  exit 1; \
	fi
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(PACKAGE_DIR)
