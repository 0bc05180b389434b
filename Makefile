# `make run` builds the library and runs the stand-in host on a shipped
# example; `make test` builds both flavours with the sanitizers and runs
# every test and every check CI runs.
BUILD ?= build
TEST_BUILD ?= build-test
BUILD32 ?= build-32
JOBS ?= $(shell nproc)
PACKAGES = cmake make g++ python3 libgtest-dev libbenchmark-dev ccache mold

# The test build's three phases, which CI times one by one. It compiles the
# units in batches with precompiled headers; line tables (-g1) are all the
# sanitizers' reports need. Both flavours' test builds compile through one
# compiler cache in the checkout, from which the flavour's build takes the
# batches it shares with the first.
CCACHE_FOLDER ?= $(CURDIR)/build-cache
TEST_CONFIGURE = cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
	-DTESSARO_SANITIZE=ON -DTESSARO_TESTS=ON -DTESSARO_UNITY=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
	-DTESSARO_CCACHE_DIR=$(CCACHE_FOLDER)
TEST_COMPILE = cmake --build $(TEST_BUILD) -j $(JOBS)
TEST_RUN = cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)
# The units the last commit added or changed, each compiled on its own.
TEST_ALONE = scripts/compile-alone.py $(TEST_BUILD) $(UNITS)

# The 32-bit flavour, natively compiled in a tree of its own with the same
# flags; its tests are its own suites and host program checks.
TEST32_CONFIGURE = cmake -S . -B $(BUILD32) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
	-DTESSARO_SANITIZE=ON -DTESSARO_TESTS=ON -DTESSARO_UNITY=ON -DTESSARO_BUILD32=ON \
	-DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DTESSARO_CCACHE_DIR=$(CCACHE_FOLDER)
TEST32_COMPILE = cmake --build $(BUILD32) -j $(JOBS)
TEST32_RUN = cd $(BUILD32) && ctest --output-on-failure -j $(JOBS)
TEST32_ALONE = scripts/compile-alone.py $(BUILD32) $(UNITS)

.PHONY: run test test-configure test-build test-run test-alone test-alone-all test32 test32-configure \
	test32-build test32-run test32-alone test32-alone-all sweep sweep-ci deps clean

# The Release build, in the same batches with precompiled headers as the
# test build; that each unit compiles on its own is `make test-alone`'s check.
# The program and the libraries it loads come first, so that the example
# opens before the rest (the bench) is built.
run: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DTESSARO_TESTS=OFF -DTESSARO_UNITY=ON
	cmake --build $(BUILD) -j $(JOBS) --target tessaro-host
	$(BUILD)/bin/tessaro-host open Velkor::CamUI::Cstd --items examples/layout.items --script examples/layout.script
	cmake --build $(BUILD) -j $(JOBS)

# Every check CI runs, in the order of its phases (.ci/run times them one by one).
test: deps
	$(TEST_CONFIGURE)
	$(TEST_COMPILE)
	$(TEST_ALONE)
	$(TEST_RUN)
	$(TEST32_CONFIGURE)
	$(TEST32_COMPILE)
	$(TEST32_ALONE)
	$(TEST32_RUN)
	$(SWEEP_BUILD)
	$(SWEEP_CI)

# The 32-bit flavour alone.
test32: deps
	$(TEST32_CONFIGURE)
	$(TEST32_COMPILE)
	$(TEST32_RUN)

test32-configure: deps
	$(TEST32_CONFIGURE)

test32-build:
	$(TEST32_COMPILE)

test32-run:
	$(TEST32_RUN)

# The same check in the flavour, for the units it compiles differently
# (legacy/ and the code under TESSARO_BUILD32).
test32-alone:
	$(TEST32_ALONE)

test32-alone-all:
	scripts/compile-alone.py $(BUILD32) --all

test-configure: deps
	$(TEST_CONFIGURE)

test-build:
	$(TEST_COMPILE)

test-run:
	$(TEST_RUN)

# The units the last commit added or changed, and those that include a header
# it changed, each compiled on its own with the test build's flags (or name
# them: make test-alone UNITS="a.cxx b.cxx").
test-alone:
	$(TEST_ALONE)

# Every unit of the test build on its own, generated ones included: the whole
# sweep, which CI leaves out for its cost (about an hour of processor time).
test-alone-all:
	scripts/compile-alone.py $(TEST_BUILD) --all

# The sweep (docs/sweep.md): every documented example played with each host
# call it makes refused and raised, with its builders' values off their
# defaults, and with its choice lists beyond their choices, in the sanitizer
# build; what it finds is in $(TEST_BUILD)/sweep.json too. The machine is
# shared: SWEEP_JOBS runs at a time.
SWEEP_JOBS ?= 4
SWEEP_BUILD = cmake --build $(TEST_BUILD) -j $(JOBS) --target tessaro-host tessaro tessaro-testsupport
SWEEP_CI = scripts/sweep.py --build $(TEST_BUILD) --ci -j $(JOBS) --known scripts/sweep-known.txt \
	--json $(TEST_BUILD)/sweep-ci.json

sweep: deps
	$(TEST_CONFIGURE)
	$(SWEEP_BUILD)
	scripts/sweep.py --build $(TEST_BUILD) -j $(SWEEP_JOBS) --confirm --known scripts/sweep-known.txt \
		--json $(TEST_BUILD)/sweep.json

# CI's part of it (every example off its defaults and beyond its choices,
# the refusals of every sixteenth), on the test build CI made.
sweep-ci:
	$(SWEEP_BUILD)
	$(SWEEP_CI)

deps:
	@scripts/ensure-packages.sh $(PACKAGES)

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(BUILD32) $(CCACHE_FOLDER)
