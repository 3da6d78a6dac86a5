# The two commands a fresh machine needs: `make run` and `make test`. Everything else is for developers.
PRESET ?= default
BUILD_DIR := build/$(PRESET)
ARGS ?=

.PHONY: all deps configure build run headless test sanitize tsan fuzz bench soak balance format clean

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET)

# Builds and opens the game in a window (on a machine without a display, `make headless`).
run: build
	./$(BUILD_DIR)/src/app/morvessa $(ARGS)

# A bounded run without a window: 500 frames (10 s of game time), then it stops.
headless: build
	./$(BUILD_DIR)/src/app/morvessa --headless --frames 500 $(ARGS)

test: build
	ctest --preset $(PRESET)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	@$(MAKE) --no-print-directory test PRESET=sanitize

# The tests that use threads (engine tasks and worker pool, container, storage, pools) under
# ThreadSanitizer.
tsan: deps
	@cmake --preset tsan >/dev/null
	@cmake --build --preset tsan
	ctest --preset tsan

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@bash scripts/run-fuzzers build/fuzz

# N headless battles of stage 1 on seeds 1..N under the sanitizer build: win rate, stalls, peak memory.
SOAK_N ?= 1000
soak:
	@$(MAKE) --no-print-directory build PRESET=sanitize
	@bash scripts/soak-battles build/sanitize/src/app/morvessa $(SOAK_N)

# The difficulty curve with the release build: BALANCE_N seeds of every stage and the campaign of a player
# who buys the cheapest upgrade he can after every battle, against the goal (scripts/balance).
BALANCE_N ?= 50
balance: build
	@bash scripts/balance $(BUILD_DIR)/src/app/morvessa $(BALANCE_N)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$b"; $$b; done

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
