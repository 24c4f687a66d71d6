#!/usr/bin/env bash
# Builds "Dravolt Velkaron User Manual.pdf" from user-manual.md into the given folder.
# Needs the Debian packages pandoc, weasyprint, fontconfig, fonts-roboto-unhinted and
# fonts-dejavu-core; installs nothing.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 OUTPUT_FOLDER" >&2
    exit 2
fi

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
output_folder=$1
pdf_name="Dravolt Velkaron User Manual.pdf"

missing=()
command -v pandoc >/dev/null || missing+=(pandoc)
command -v weasyprint >/dev/null || missing+=(weasyprint)
if command -v fc-list >/dev/null; then
    fc-list -q "Roboto Condensed:style=Bold" || missing+=(fonts-roboto-unhinted)
    fc-list -q "DejaVu Sans Mono" || missing+=(fonts-dejavu-core)
else
    missing+=(fontconfig)
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "$0: missing Debian packages: ${missing[*]}" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The page is rendered beside copies of the stylesheet and the diagrams, which it links to.
cp "$here/manual.css" "$here"/*.svg "$work/"

pandoc "$here/user-manual.md" \
    --from markdown \
    --to html5 \
    --standalone \
    --template "$here/template.html" \
    --toc --toc-depth 2 \
    --number-sections \
    --section-divs \
    --wrap none \
    --output "$work/user-manual.html"

# A fixed date in the embedded fonts keeps the PDF the same from build to build.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-0} weasyprint --quiet "$work/user-manual.html" "$work/$pdf_name"

mkdir -p "$output_folder"
mv "$work/$pdf_name" "$output_folder/$pdf_name"
echo "$output_folder/$pdf_name"
