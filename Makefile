# Corvane desktop client. `make run` and `make test` do all set-up themselves.
SHELL := /bin/bash
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps web native native-app run test test-native test-web test-e2e bench clean
.PHONY: test-address-reader test-window test-browser
.PHONY: sanitize-configure native-sanitize native-fuzz test-sanitize test-fuzz fuzz-long

all: native

deps:
	@flock tools/install-deps.sh bash tools/install-deps.sh

# The front end is type-checked and built again only when a file it reads
# changed, or the VITE_ settings its build reads: each stamp says that what it
# stands for is current (the type check also covers web/e2e, the bundle only
# what the program is built from). The stamps are made under a lock, by a make
# of their own that looks at them once it holds it, so test phases that build
# side by side wait for one build instead of writing dist/ together.
WEB_STAMPS = build/web-typecheck.stamp build/web-bundle.stamp
WEB_ENV = build/web-env.txt
WEB_CONFIG = web/package.json web/package-lock.json web/tsconfig.json web/tsconfig.node.json \
  web/vite.config.ts web/eslint.config.js web/scripts/open-source-notices.mjs
# Listed only by the make that looks at the stamps, which also writes the
# VITE_ settings it was given to WEB_ENV when they differ from the file's, so
# that the file's time stamp tells the bundle. (Each process counts on a busy
# machine: this is done without any.)
ifneq ($(filter $(WEB_STAMPS),$(MAKECMDGOALS)),)
WEB_FILES := $(shell find web/src web/public web/e2e -type f)
WEB_SOURCES := $(filter-out web/e2e/%,$(WEB_FILES))
WEB_E2E := $(filter web/e2e/%,$(WEB_FILES))
WEB_ENV_TEXT := $(foreach v,$(sort $(filter VITE_%,$(.VARIABLES))),$(if $(filter environment% command%,$(origin $(v))),$(v)=$(value $(v))))
ifneq ($(filter build/web-bundle.stamp,$(MAKECMDGOALS)),)
ifneq ($(wildcard $(WEB_ENV))|$(WEB_ENV_TEXT),$(WEB_ENV)|$(file <$(WEB_ENV)))
$(if $(wildcard $(dir $(WEB_ENV))),,$(shell mkdir -p $(dir $(WEB_ENV))))
$(file >$(WEB_ENV),$(WEB_ENV_TEXT))
endif
endif
endif
# Built again when dist/ or the bundle map (for npm run budget) was removed,
# whatever the stamps say.
WEB_GONE = $(if $(and $(wildcard dist/index.html),$(wildcard build/web-bundle.json)),,FORCE)

# The two run side by side, also when make was not given -j. Without built-in
# rules (-r) make does not look for a way to make each of the sources. Each
# has a lock of its own: the native builds need only the bundle and do not
# wait for the type check (which writes nothing but its stamp).
web: deps
	@$(MAKE) -r --no-print-directory $(if $(findstring jobserver,$(MAKEFLAGS)),,-j2) \
	  --output-sync=target web-bundle web-typecheck

.PHONY: web-bundle web-typecheck
web-bundle: deps
	@mkdir -p build && flock build/.web-bundle.lock $(MAKE) -r --no-print-directory build/web-bundle.stamp

web-typecheck: deps
	@mkdir -p build && flock build/.web-typecheck.lock $(MAKE) -r --no-print-directory build/web-typecheck.stamp

build/web-typecheck.stamp: $(WEB_SOURCES) $(WEB_E2E) $(WEB_CONFIG)
	cd web && npm run typecheck
	@mkdir -p $(@D) && touch $@

build/web-bundle.stamp: $(WEB_SOURCES) web/index.html $(WEB_CONFIG) $(WEB_ENV) $(WEB_GONE)
	cd web && npx vite build
	@mkdir -p $(@D) && touch $@

# The build folder is configured once; after that ninja configures it again
# itself when a CMakeLists.txt or the front end's file list changed. One build
# of a folder at a time: another waits and then finds nothing to do.
native: web-bundle
	@mkdir -p $(BUILD) && flock $(BUILD) $(MAKE) -r --no-print-directory native-locked

.PHONY: native-locked
native-locked: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# The program alone, all the real-window checks need of the build: make test
# starts them on it while the rest of the build goes on.
native-app: web-bundle
	@mkdir -p $(BUILD) && flock $(BUILD) $(MAKE) -r --no-print-directory native-app-locked

.PHONY: native-app-locked
native-app-locked: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target corvane

# The test programs' own sources get line tables (-g1) for their debug info
# instead of the build type's full -g: a failing test's stack trace reads no
# more, and the full info of their GoogleTest code took about a quarter of
# this build's processor time, their links included. The program and the
# libraries under test keep the build type's flags.
$(BUILD)/build.ninja:
	cmake -S native -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_TEST_SOURCE_FLAGS=-g1

FORCE:

run: native
	bash tools/run.sh

# The phases in stages (tools/test-phases.sh): the lanes of one stage run side
# by side, the phases of a lane (a quoted list) one after another, each printed
# whole when it ends with the time it took and the processor time it used, and
# the first that fails stops the others and fails the run, naming itself.
# Seven lanes share nothing but the cores. The sanitizer build starts first,
# with what of it embeds no front end, and waits for the front end's bundle
# only for the rest; then its tests and the fuzz targets. It is the longest
# lane, so it runs at the plain build's priority (nice:) rather than below it.
# The other lanes start once the bundle is built: the front end's type check,
# which has the most time to spare and runs lowest (idle:); the program, then
# the real-window checks on it (the only phase on port 3000); the rest of the
# native build once the program is built, and its tests; the web units and the
# address reader check; and the browser checks, CORVANE_E2E_JOBS groups at a
# time (three in eight of the cores unless set: each group's browser draws on
# several cores at once without a graphics card, and at half the cores a fresh
# page's first compile outlasted its wait on a clean clone), and one more at a
# time while cores stand idle, as once the other lanes have ended.
# The checks that wait on a clock the machine does not stop for them (the
# browser, real-window and address reader checks, and the units' time limits)
# get the first call on the cores; the builds, the type check and the tests
# that run in their own time (nice:) take what those leave idle. Without that, the two builds
# starved the browser checks on a clean clone until a page took longer to draw
# than any wait allows. The web units take at most half the cores
# (VITEST_MAX_WORKERS unless set), so the checks beside them are not crowded
# out either.
# The bundle is all that the native builds embed; the type check (its stamp,
# so test-web does not type-check again) runs in a lane of its own.
TEST_STAGES = "nice:native-sanitize-early after:web-bundle nice:native-sanitize nice:test-sanitize nice:test-fuzz" \
  web-bundle "after:web-bundle idle:web-typecheck" "after:web-bundle nice:native-app test-window" \
  "after:native-app nice:native nice:test-native" "after:web-bundle test-web test-address-reader" "after:web-bundle test-browser"
HALF_JOBS = $(shell echo $$(( $(JOBS) > 1 ? $(JOBS) / 2 : 1 )))
BROWSER_JOBS = $(shell echo $$(( $(JOBS) * 3 / 8 > 1 ? $(JOBS) * 3 / 8 : 1 )))
test:
	@CORVANE_E2E_JOBS="$${CORVANE_E2E_JOBS:-$(BROWSER_JOBS)}" VITEST_MAX_WORKERS="$${VITEST_MAX_WORKERS:-$(HALF_JOBS)}" \
	  MAKE="$(MAKE)" bash tools/test-phases.sh $(TEST_STAGES)

test-native:
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-web:
	cd web && $(if $(WEB_TYPECHECKED),,npm run typecheck && )npm run lint && npm test && npm run budget

test-e2e: test-address-reader test-window test-browser

test-address-reader:
	bash tools/address-reader-check.sh

test-window:
	bash tools/e2e.sh

test-browser:
	cd web && npm run e2e

bench: native
	@for b in $(BUILD)/bench/*; do [ -x "$$b" ] && "$$b"; done; true

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) dist

# The native tests once more, built by clang with AddressSanitizer and
# UndefinedBehaviorSanitizer in a folder of their own, and the fuzz targets
# (native/fuzz) from the same build, each for CORVANE_FUZZ_SECONDS. Any report
# fails the run. The build embeds the front end already in dist/.
# fuzz-long runs each target for FUZZ_LONG_SECONDS instead.
SANITIZE_BUILD ?= build-asan
FUZZ_LONG_SECONDS ?= 1800
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/native/tools/sanitizers/lsan.supp:print_suppressions=0

# Line tables are all the debug info a sanitizer's stack trace reads (file:line,
# inlined frames included); full -g took a large share of this build's time.
# The test programs' own sources are compiled without the optimizer (-O0):
# the sanitizers check them the same, and optimizing their GoogleTest code was
# most of this build's time. The libraries under test and the fuzz targets keep
# -O1: the tests spend their time in them (one kill-and-restart test took over
# 13 minutes with them at -O0, against 4 s), and a fuzz target's 20 s then
# tries fewer inputs.
SANITIZE_CONFIGURE = CC=clang CXX=clang++ cmake -S native -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
	  -DCORVANE_TEST_SOURCE_FLAGS=-O0 -DCORVANE_SANITIZE=ON -DCORVANE_BUILD_FUZZ=ON -DCORVANE_BUILD_BENCH=OFF
sanitize-configure: web-bundle
	$(SANITIZE_CONFIGURE)

native-sanitize: sanitize-configure
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)

# All of the sanitizer build that embeds no front end (every test program but
# the three that link the start-up context, and every fuzz target): make test
# builds it while the front end's bundle is still being built, so it does not
# wait for the bundle. Its configure may see dist/ missing or half written;
# native-sanitize configures again once the bundle is there, before anything
# reads dist/.
.PHONY: native-sanitize-early
native-sanitize-early: deps
	$(SANITIZE_CONFIGURE)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target without_front_end

# Only the fuzz targets and what they link.
native-fuzz: sanitize-configure
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target fuzz_targets

# Left out here, run by test-native only: PageScripts.*. JavaScriptCore, built
# without type information, releases shared-pointer counters inlined into our
# binary when a web view's context goes, and the vptr check cannot see their
# type.
SANITIZE_EXCLUDE = ^PageScripts\.
test-sanitize: native-sanitize
	$(SANITIZE_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS) -LE fuzz \
	  -E '$(SANITIZE_EXCLUDE)'

test-fuzz: native-fuzz
	$(SANITIZE_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS) -L fuzz

fuzz-long: native-fuzz
	CORVANE_FUZZ_SECONDS=$(FUZZ_LONG_SECONDS) $(SANITIZE_ENV) \
	  ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS) -L fuzz
