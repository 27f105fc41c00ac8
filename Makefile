# Thin entry points. The scripts under scripts/ do the work.
#   make demo   set up, build and open the portal against the local demo backend
#   make test   set up, build and run every test layer
.PHONY: demo test build bootstrap frontend shell demo-backend dev bench fuzz install package clean

demo:
	scripts/demo

test:
	scripts/test-all

bootstrap:
	scripts/bootstrap

build: bootstrap
	scripts/with-config npm run build --workspace @clinora/frontend
	scripts/with-config scripts/build-shell

frontend: bootstrap
	scripts/with-config npm run build --workspace @clinora/frontend

shell:
	scripts/with-config scripts/build-shell

demo-backend: bootstrap
	scripts/with-config npm run start --workspace @clinora/demo-backend

# Front-end development: Vite dev server on port 3002 (a shell built with
# CLINORA_DEV_SERVER=ON loads it instead of the embedded assets).
dev: bootstrap
	scripts/with-config npm run dev --workspace @clinora/frontend

bench: build
	scripts/bench

# The shell's fuzz targets (sign-in redirect, custom-scheme requests) under libFuzzer with ASan and
# UBSan. `make test` runs each for a few seconds; for a long run:
#   make fuzz FUZZ_RUNS=5000000          five million inputs per target
#   make fuzz FUZZ_SECONDS=3600          an hour per target
FUZZ_SECONDS ?= 0
fuzz:
	FUZZ_RUNS="$(FUZZ_RUNS)" shell/fuzz/run.sh "$(FUZZ_SECONDS)"

# Installs the stripped shell, its debug file, the desktop entry, icons and AppStream metadata
# under $(PREFIX) (DESTDIR is honoured for staging).
PREFIX ?= /usr/local
install: build
	cmake --install shell/build --prefix "$(PREFIX)"

# The .debs of the shell in shell/build/: clinora (computed dependencies) and clinora-dbgsym.
package: build
	cd shell/build && cpack -G DEB

clean:
	rm -rf frontend/dist shell/build build e2e/test-results e2e/artifacts
