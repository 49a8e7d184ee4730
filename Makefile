# The two set-up commands: `make run` builds and starts the game, `make test` builds and runs the tests.
# Both install the Debian packages they need first (scripts/install-deps.sh).
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps run build game test asan bench gallery fuzz clean

deps:
	@bash scripts/install-deps.sh

# Everything: the game, the tests and the benchmarks.
build: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)

# The game alone: the dwelvora executable and the libraries it links.
game: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS) --target dwelvora

run: game
	./build/dev/app/dwelvora $(ARGS)

test: deps
	cmake --preset ci >/dev/null
	cmake --build --preset ci -j $(JOBS)
	ctest --preset ci

asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -LE slow

bench: deps
	cmake --preset release -DDW_BUILD_BENCH=ON >/dev/null
	cmake --build --preset release -j $(JOBS)
	for b in build/release/bench/*/bench_*; do [ -x "$$b" ] && "$$b"; done

# Every screen, popup, room view, chore and wood-shop step at 540 x 960, as PNGs with an index page.
gallery: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS) --target gallery
	SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ./build/dev/tools/gallery/gallery --out build/gallery

# Each fuzz harness for FUZZ_SECONDS from its corpus (kept in build/fuzz/corpus) and its seeds.
# Needs clang; without it nothing is fuzzed.
FUZZERS = fuzz_json_reader fuzz_amount_texts fuzz_remote_records
FUZZ_SECONDS ?= 60
fuzz: deps
	@if ! command -v clang++ >/dev/null 2>&1; then echo "fuzz: clang++ is not installed; nothing fuzzed"; exit 0; fi; \
	cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j $(JOBS) --target $(FUZZERS) && \
	for f in $(FUZZERS); do \
	  mkdir -p build/fuzz/corpus/$$f && \
	  echo "fuzz: $$f for $(FUZZ_SECONDS) s" && \
	  ./build/fuzz/fuzz/$$f -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
	    -artifact_prefix=build/fuzz/ build/fuzz/corpus/$$f fuzz/seeds/$$f || exit 1; \
	done

clean:
	rm -rf build
