#!/usr/bin/env bash
# Renders the study page of the example study with headless Chromium, to PNG at a screen's size and
# to PDF as it prints, then the page of a plant (the example's pumps 625 times over: 10,000 cases)
# to PNG, and fails on a blank or broken render. How fast the plant's page opens is for
# bench/study_page_render.cpp to say. Usage:
#   render_study_page.sh QUENMAR_CHECK EXAMPLES_DIR [OUT_DIR]
# OUT_DIR keeps study.png, study.pdf and plant.png (docs/study-page.png is made this way); by
# default they go into a temporary folder that is removed.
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
expect_inked() {
  local colours inked
  colours=$(identify -format '%k' "$1")
  inked=$(convert "$1" -colorspace Gray -threshold 90% -negate -format '%[fx:mean*1000]' info:)
  echo "$(basename "$1"): $(identify -format '%wx%h' "$1"), $colours colours, ${inked%.*}/1000 inked"
  if [ "$colours" -lt 16 ] || [ "${inked%.*}" -lt 20 ]; then
    echo "the study page rendered blank or broken: $1" >&2
    exit 1
  fi
}
expect_inked "$out/study.png"
# The PDF is A4 landscape (842 x 595 points) with at least one page.
if ! head -c 5 "$out/study.pdf" | grep -q '%PDF-' ||
  ! grep -aq 'MediaBox \[0 0 841.9' "$out/study.pdf"; then
  echo "the study page did not print to an A4 landscape PDF" >&2
  exit 1
fi
# The pumps that passed every case come folded on the screen but print open: all 15 passed cases
# print with their utilisations, the 12 of the three folded pumps among them.
if command -v pdftotext >/dev/null; then
  printed=$(pdftotext -raw "$out/study.pdf" - | grep -cE '✓ passed [0-9]+\.[0-9]{4}' || true)
  if [ "$printed" -ne 15 ]; then
    echo "the printed page shows $printed passed cases with their utilisations, not 15" >&2
    exit 1
  fi
else
  echo "pdftotext is not installed (scripts/setup.sh installs it): the printed cases are not read"
fi

# A plant's page: 2,500 pumps of four cases, most of them passed and folded.
awk -F, -v OFS=, 'NR == 1 { print; next } { rows[++n] = $0 }
  END { for (k = 1; k <= 625; k++) for (i = 1; i <= n; i++) {
    $0 = rows[i]; sub(/^P-30[0-9AB]+/, "&-" k, $1); $2 = $2 "-" k; print } }' \
  "$examples/unit-300-study.csv" >plant.csv
status=0
"$tool" --batch plant.csv --summary summary.csv --html plant.html || status=$?
if [ "$status" -ne 1 ]; then
  echo "the plant's study should exit 1 (P-302 fails in each copy), it exited $status" >&2
  exit 1
fi
"${chrome[@]}" --window-size=1400,1200 --screenshot="$out/plant.png" "file://$work/plant.html" \
  >>"$work/chromium.log" 2>&1 || { cat "$work/chromium.log" >&2; exit 1; }
expect_inked "$out/plant.png"
echo "rendered: study.png, study.pdf and plant.png"
