# The two commands of the README:
#   make play  installs what is needed, builds the release game and starts it (on a machine
#              with no display, it says so and prints the headless demo instead)
#   make test  installs what is needed, builds release and sanitizer builds, runs every test
# Everything else here is a convenience for developers.

JOBS ?= $(shell nproc)
CTEST_JOBS ?= $(JOBS)

.PHONY: play play-build deb demo gallery test deps assets assets-icons assets-models assets-sounds \
	assets-textures release asan debug test-release test-asan test-tsan monkey-soak bench fuzz format \
	format-check tidy clean

# `make play` builds only what playing needs: the play preset (release, no tests, no
# benchmarks, build/play). "No display" is what SDL would find: neither an X display nor a
# Wayland one is named. A run that asks for --headless itself goes ahead as asked.
play: deps play-build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ] && ! echo " $(ARGS) " | grep -q -- ' --headless '; then \
	  echo "make play: no display here (DISPLAY and WAYLAND_DISPLAY are unset), so here is the headless demo instead"; \
	  ./build/play/src/shelter --demo --headless; \
	else \
	  ./build/play/src/shelter $(ARGS); \
	fi

play-build:
	cmake --preset play
	cmake --build --preset play -j $(JOBS)

# The Debian package, build/package/shelter_<version>_<arch>.deb, from the play build:
# `apt install ./build/package/shelter_*.deb` installs it with what it needs.
deb: deps play-build
	cpack --preset deb

# The game's icon in the desktop's sizes and as SVG (standard Python only).
assets-icons:
	assets/src/icons/make-icons

# The game playing itself through the levels, in the window.
demo: deps release
	./build/release/src/shelter --demo $(ARGS)

# docs/gallery/levelN.png: each level's start, drawn under a virtual X server.
gallery: deps release
	scripts/make-gallery

test: deps format-check test-release test-asan test-tsan

# Regenerates every generated asset file (committed, so building and playing never need this).
# Each kind has its own sub-target; only these install the authoring tools.
assets: assets-icons assets-models assets-sounds assets-textures

# assets/models/*.glb: one Blender script per model in assets/src/models (animal.py and the
# other shared modules are not models). Blender runs without a window or user settings.
MODEL_SCRIPTS := $(filter-out assets/src/models/animal.py assets/src/models/props.py assets/src/models/car.py,$(wildcard assets/src/models/*.py))
MODEL_SCRIPTS := $(filter-out assets/src/models/gameaxes.py,$(MODEL_SCRIPTS))
assets-models:
	scripts/install-deps --assets
	@for s in $(MODEL_SCRIPTS); do \
	  blender -b --factory-startup --python "$$s" >/tmp/shelter-assets-models.log 2>&1 \
	    || { cat /tmp/shelter-assets-models.log; echo "assets-models: $$s failed"; exit 1; }; \
	  grep '^model:' /tmp/shelter-assets-models.log; \
	done

# assets/sounds and assets/music: synthesis, Debian's free recordings, FluidSynth for the tunes.
assets-sounds:
	assets/src/sounds/make-sounds

# assets/textures/*.png: the surface textures and the clouds, made by plain Python.
assets-textures:
	python3 assets/src/textures/make_textures.py assets/textures

deps:
	scripts/install-deps

release:
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

asan:
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

debug:
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

test-release: release
	ctest --preset release -j $(CTEST_JOBS)

test-asan: asan
	ctest --preset asan -j $(CTEST_JOBS)

# The whole suite under the thread sanitizer, the game program too (the end-to-end tests run
# it): ad events on the networks' threads, the sounds made side by side, the prefs store's
# writer, the native watchdog.
# No window in this build (the windowed smoke tests skip). Reports in prebuilt third-party
# libraries are suppressed in tests/tsan-suppressions.txt, one reason a line.
test-tsan:
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(CTEST_JOBS)

# The monkey soak (docs/RELIABILITY.md): a million seeded random frames over every scene in the
# sanitizer build; not part of `make test`. SEEDS="1 2" FRAMES=1000000 BUILD=asan.
SEEDS ?= 1
FRAMES ?= 1000000
BUILD ?= asan
monkey-soak: deps
	scripts/monkey-soak --build $(BUILD) --frames $(FRAMES) --jobs $(JOBS) $(SEEDS)

bench: deps release
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

# libFuzzer on the configuration, script, stored-date and analytics inputs, FUZZ_SECONDS
# each, three at a time (clang, from scripts/install-deps). Not part of make test: run by hand.
FUZZ_SECONDS ?= 60
fuzz:
	scripts/fuzz $(FUZZ_SECONDS)

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

# Every source file as .clang-format writes it; `make format` puts them right.
format-check: deps
	@git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run --Werror || \
	  { echo "format-check: run 'make format' (clang-format -i) on the files above"; exit 1; }
	@echo "format-check: every source file is formatted"

# The checks of .clang-tidy on the game's, engine's and platform's sources, in the release
# build's compile commands. Not part of `make test` (it takes minutes); clean before a hand-over.
tidy: release
	run-clang-tidy -quiet -p build/release -j $(JOBS) -extra-arg=-Wno-unknown-warning-option '/src/(engine|platform|flow|animals|interaction|office|shell|ads|scenes|app)/'

clean:
	rm -rf build
