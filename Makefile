# Corvane desktop client. `make run` and `make test` do all set-up themselves.
SHELL := /bin/bash
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps web native run test test-native test-web test-e2e bench clean

all: native

deps:
	@bash tools/install-deps.sh

web: deps
	cd web && npm run build

native: web
	cmake -S native -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: native
	bash tools/run.sh

test: native
	$(MAKE) --no-print-directory test-native test-web test-e2e

test-native:
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-web:
	cd web && npm run typecheck && npm test && npm run budget

test-e2e:
	bash tools/e2e.sh
	cd web && npm run e2e

bench: native
	@for b in $(BUILD)/bench/*; do [ -x "$$b" ] && "$$b"; done; true

clean:
	rm -rf $(BUILD) dist
