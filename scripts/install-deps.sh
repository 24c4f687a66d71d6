#!/usr/bin/env bash
# Installs the Debian packages Velkaron needs: "build" for the plug-in, "test" for the tests too,
# "bench" for the benchmarks.
set -euo pipefail

purpose=${1:-build}

packages=(g++ cmake ninja-build pkg-config ccache juce-modules-source libfftw3-dev)
if [ "$purpose" = build ]; then
    # The user manual's PDF.
    packages+=(pandoc weasyprint fontconfig fonts-roboto-unhinted fonts-dejavu-core)
elif [ "$purpose" = test ]; then
    # Ardour's plug-in scanners load the built modules the way a host does; the editor opens
    # in a real window under Xvfb with a small window manager.
    # State, preset and settings parsing is fuzzed with libFuzzer under the sanitizers, and the
    # host-threads scenario runs under ThreadSanitizer (clang's runtimes). The house style is
    # checked with clang-format. The tests read CTest's list of entries with jq; the launcher of
    # every test process locks, detaches and ties its command to itself with util-linux, and
    # looks for what the command left running with procps; its test gives it a terminal with
    # bsdutils' script. The paths for processors without AVX2 and FMA run on one that qemu-user
    # emulates.
    packages+=(libgtest-dev ardour xvfb xauth matchbox-window-manager x11-utils liblsan0 clang libclang-rt-14-dev
               clang-format jq util-linux bsdutils procps qemu-user)
elif [ "$purpose" = bench ]; then
    packages+=(libbenchmark-dev)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
