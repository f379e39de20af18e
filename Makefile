# The two commands are `make play` and `make test`. Add PRESET=sanitize for AddressSanitizer and UBSan.
PRESET ?= release
BUILD := build/$(PRESET)
SOURCES = $(shell find src tests tools -name '*.h' -o -name '*.cpp')

.PHONY: play test build format check-format tidy packages clean

play: $(BUILD)/build.ninja
	cmake --build $(BUILD) --target vantrel
	$(BUILD)/vantrel

test: build
	ctest --test-dir $(BUILD) --parallel $$(nproc) --output-on-failure --no-tests=error

build: $(BUILD)/build.ninja
	cmake --build $(BUILD)

format: packages
	@printf '%s\n' $(SOURCES) | xargs -P 4 -n 64 clang-format -i

check-format: packages
	@printf '%s\n' $(SOURCES) | xargs -P 4 -n 64 clang-format --dry-run --Werror

# clang cannot read gcc's precompiled header, so clang-tidy works from a copy of the build's commands without it.
TIDY_JOBS ?= 4
tidy: packages build
	@cmake/tidy-database.py $(BUILD) $(BUILD)/tidy
	run-clang-tidy-16 -clang-tidy-binary clang-tidy-16 -p $(BUILD)/tidy -j $(TIDY_JOBS) -quiet '$(CURDIR)/(src|tools|tests)/'

packages:
	@cmake/install-packages.sh

clean:
	rm -rf build

$(BUILD)/build.ninja: | packages
	cmake --preset $(PRESET)
