# The two set-up commands: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

FUZZ_SECONDS ?= 20

.PHONY: all deps configure build test run bench fuzz clean

all: build

deps:
	@bash scripts/instalar-dependencias.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory fuzz

# Every fuzz target for a bounded time (FUZZ_SECONDS each), built with the sanitizers.
fuzz: deps
	@cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORA_FUZZ=ON >/dev/null
	@cmake --build $(BUILD)-fuzz -j $(JOBS)
	@bash fuzz/rodar.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

# Builds the program (the page first) and opens its window; ARGS are passed on, as in
# `make run ARGS=--avisos`.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target lumora-subscriptions
	@$(BUILD)/app/lumora-subscriptions $(ARGS)

bench: build
	@for b in $(BUILD)/bench/*_bench $(BUILD)/app/*_bench; do [ -x "$$b" ] && "$$b"; done; true

clean:
	rm -rf $(BUILD)
