# shellcheck shell=bash
# Shared by scripts/run and scripts/test: installs the Debian packages that are missing.
# Usage: ensure_packages pkg...

ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    echo "Installing missing packages: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The two lists are read by the scripts that source this file.

# What building the program needs.
# shellcheck disable=SC2034
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev
    fonts-dejavu-core qt6-svg-dev libgraphviz-dev)

# What the tests and benchmarks need on top of that; at-spi2-core, python3-pyatspi and xvfb for the
# test that reads the panes as a screen reader does; poppler-utils for the tests that read PDFs.
# shellcheck disable=SC2034
# graphviz and python3-networkx write the sample files that the import is tested on; xvfb and
# xdotool for the test that kills the program and restores its graph.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev libboost-graph-dev
    at-spi2-core python3-pyatspi xvfb poppler-utils graphviz python3-networkx xdotool)
