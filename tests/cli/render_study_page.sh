#!/usr/bin/env bash
# Renders the study page of the example study with headless Chromium, to PNG at a screen's size and
# to PDF as it prints, and fails on a blank or broken render. Usage:
#   render_study_page.sh QUENMAR_CHECK EXAMPLES_DIR [OUT_DIR]
# OUT_DIR keeps study.png and study.pdf (docs/study-page.png is made this way); by default they go
# into a temporary folder that is removed.
set -euo pipefail
tool=$1
examples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=${3:-$work}
mkdir -p "$out"

cd "$work"
status=0
"$tool" --batch "$examples/unit-300-study.csv" --out-dir reports --summary summary.csv \
  --html study.html || status=$?
if [ "$status" -ne 1 ]; then
  echo "the example study should exit 1 (P-302 fails), it exited $status" >&2
  exit 1
fi

chrome=(timeout 120 chromium --headless --no-sandbox --disable-gpu --hide-scrollbars
  --no-first-run --user-data-dir="$work/profile" --disable-dev-shm-usage)
"${chrome[@]}" --window-size=1400,1200 --screenshot="$out/study.png" "file://$work/study.html" \
  >"$work/chromium.log" 2>&1 || { cat "$work/chromium.log" >&2; exit 1; }
"${chrome[@]}" --no-pdf-header-footer --print-to-pdf="$out/study.pdf" "file://$work/study.html" \
  >>"$work/chromium.log" 2>&1 || { cat "$work/chromium.log" >&2; exit 1; }

# A page that rendered shows text and bars: many colours, and more than a little of the picture
# differs from white. A blank or error page has a handful of colours and is nearly all one.
colours=$(identify -format '%k' "$out/study.png")
inked=$(convert "$out/study.png" -colorspace Gray -threshold 90% -negate -format '%[fx:mean*1000]' info:)
echo "study.png: $(identify -format '%wx%h' "$out/study.png"), $colours colours, ${inked%.*}/1000 inked"
if [ "$colours" -lt 16 ] || [ "${inked%.*}" -lt 20 ]; then
  echo "the study page rendered blank or broken" >&2
  exit 1
fi
# The PDF is A4 landscape (842 x 595 points) with at least one page.
if ! head -c 5 "$out/study.pdf" | grep -q '%PDF-' ||
  ! grep -aq 'MediaBox \[0 0 841.9' "$out/study.pdf"; then
  echo "the study page did not print to an A4 landscape PDF" >&2
  exit 1
fi
echo "rendered: study.png and study.pdf"
