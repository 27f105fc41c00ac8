# Thin entry points. The scripts under scripts/ do the work.
#   make demo   set up, build and open the portal against the local demo backend
#   make test   set up, build and run every test layer
.PHONY: demo test build bootstrap frontend shell demo-backend dev bench install package clean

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

# Installs the stripped shell, its debug file, the desktop entry, icons and AppStream metadata
# under $(PREFIX) (DESTDIR is honoured for staging).
PREFIX ?= /usr/local
install: build
	cmake --install shell/build --prefix "$(PREFIX)"

# A .deb of the shell with computed dependencies, in shell/build/.
package: build
	cd shell/build && cpack -G DEB

clean:
	rm -rf frontend/dist shell/build build e2e/test-results e2e/artifacts
