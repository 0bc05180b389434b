# `make run` builds the library and runs the stand-in host on a shipped
# example; `make test` builds with the sanitizers and runs every test.
BUILD ?= build
TEST_BUILD ?= build-test
JOBS ?= $(shell nproc)
PACKAGES = cmake make g++ python3 libgtest-dev

.PHONY: run test deps clean

run: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DTESSARO_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)
	$(BUILD)/bin/tessaro-host open Velkor::CamUI::Cstd --items examples/layout.items --script examples/layout.script

test: deps
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTESSARO_SANITIZE=ON -DTESSARO_TESTS=ON -DTESSARO_UNITY=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)

deps:
	@tools/ensure-packages.sh $(PACKAGES)

clean:
	rm -rf $(BUILD) $(TEST_BUILD)
