#!/usr/bin/env bash
# Formats the project's own C++ sources with clang-format and the style in .clang-format.
#   scripts/format.sh          rewrites the files in place
#   scripts/format.sh --check  changes nothing; names each file that differs and fails
# The VST2 interface header keeps the layout of the interface it describes.
set -euo pipefail

# Anything else, a mistyped --check above all, must not format the sources.
if [ $# -gt 1 ] || { [ $# -eq 1 ] && [ "$1" != --check ]; }; then
    echo "usage:" >&2
    sed -n '3,4s/^#   /  /p' "$0" >&2
    exit 2
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

mapfile -d '' sources < <(find bench editor platform processor tests tools \
    -path platform/vst2 -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

if [ "${1:-}" = --check ]; then
    clang-format --dry-run --Werror "${sources[@]}"
    echo "${#sources[@]} files follow the house style"
else
    clang-format -i "${sources[@]}"
fi
