# Build, run and test Kyrenite. Everything builds with two jobs.
JOBS ?= 2
BUILD ?= build
ASAN_BUILD ?= build-asan
RELEASE_BUILD ?= build-release

.PHONY: deps build run test test-fast asan bench fuzz package clean
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= text_rules recompute cli_args crystal_file session plot_data file_loaders picture_writers

deps:
	sh scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

run: build
	sh scripts/run.sh $(BUILD)

# Every test: the normal build, then the whole suite again under ASan and UBSan.
test: build asan
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j$(JOBS)

test-fast: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKYRENITE_SANITIZE=ON -DKYRENITE_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j$(JOBS)

bench: build
	$(BUILD)/bench/kyrenite_bench

# Runs every libFuzzer target for FUZZ_SECONDS each, then folds what it found into the saved corpus.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DKYRENITE_FUZZ=ON \
	  -DKYRENITE_SANITIZE=ON -DKYRENITE_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build-fuzz -j$(JOBS) $(addprefix --target fuzz_,$(FUZZ_TARGETS))
	for t in $(FUZZ_TARGETS); do \
	  mkdir -p fuzz/corpus-work/$$t && \
	  build-fuzz/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
	    fuzz/corpus-work/$$t fuzz/corpus/$$t || exit 1; \
	  build-fuzz/fuzz/fuzz_$$t -merge=1 fuzz/corpus/$$t fuzz/corpus-work/$$t || exit 1; \
	done

# The Debian package, from a Release build of its own: $(RELEASE_BUILD)/kyrenite_<version>_<arch>.deb
package: deps
	cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release -DKYRENITE_BENCH=OFF
	cmake --build $(RELEASE_BUILD) -j$(JOBS)
	cd $(RELEASE_BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(RELEASE_BUILD) build-fuzz
