# The two set-up commands: `make run` builds and starts the game, `make test` builds and runs the tests.
# Both install the Debian packages they need first (scripts/install-deps.sh).
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps run build game test asan bench gallery clean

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

clean:
	rm -rf build
