# Build, run and test Kyrenite. Everything builds with two jobs.
JOBS ?= 2
BUILD ?= build
ASAN_BUILD ?= build-asan

.PHONY: deps build run test test-fast asan bench fuzz clean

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

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz
