# Every target installs what it lacks first. CMAKE_FLAGS passes build settings, ARGS reaches the program.
INSTALL := scripts/install_packages.sh
SOURCES = $(shell find src tests -name node_modules -prune -o -name '*.cpp' -print -o -name '*.h' -print)
JOBS ?= $(shell nproc)

# $(call build,PRESET,TARGET,more settings)
build = cmake --preset $(1) --log-level=WARNING $(3) $(CMAKE_FLAGS) && cmake --build build/$(1) -j $(JOBS) --target $(2)

.PHONY: all run test rehearse web web-test apk sanitize soak bench tidy pictures format check-format clean

all:
	@$(INSTALL) desktop
	$(call build,release,waterlab,-DWATERLAB_TESTS=OFF)

run: all
	build/release/bin/waterlab $(ARGS)

test:
	@$(INSTALL) desktop test
	$(call build,release,all,-DWATERLAB_TESTS=ON)
	ctest --test-dir build/release -j $(JOBS) --output-on-failure

rehearse:
	@$(INSTALL) desktop test
	$(call build,release,rehearse,-DWATERLAB_TESTS=ON)

# Debian's Emscripten finds its own Node.js modules only through NODE_PATH.
web: export NODE_PATH = /usr/share/nodejs
web: export EM_COMPILER_WRAPPER = ccache
web:
	@$(INSTALL) web
	emcmake $(call build,web,waterlab)

web-test: web
	@$(INSTALL) desktop test browser
	$(call build,release,record,-DWATERLAB_TESTS=ON)
	cd tests/browser && npm ci --no-audit --no-fund && npm test

apk: web
	@$(INSTALL) android
	scripts/package_apk.sh build/web/waterlab.html build/android

# The walkthroughs under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	@$(INSTALL) desktop test
	$(call build,sanitize,rehearse)
	ctest --test-dir build/sanitize -j $(JOBS) --output-on-failure -R '^Walkthrough'

SEEDS ?= 200
EVENTS ?= 100000
soak: rehearse sanitize
	scripts/soak.sh $(SEEDS) $(EVENTS)

bench:
	@$(INSTALL) desktop test
	$(call build,release,bench,-DWATERLAB_TESTS=ON)
	build/release/bin/bench $(ARGS)

pictures: rehearse
	@$(INSTALL) pictures
	scripts/readme_pictures.sh

tidy: rehearse
	@$(INSTALL) style
	find src -name '*.cpp' -not -path 'src/platform/web/*' | xargs -P $(JOBS) -n 4 clang-tidy -p build/release --quiet \
	  --extra-arg=-fno-caret-diagnostics

format:
	@$(INSTALL) style
	@clang-format -i $(SOURCES)

check-format:
	@$(INSTALL) style
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build
