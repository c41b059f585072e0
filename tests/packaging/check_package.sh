#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree and checks what it holds: the
# programs, their desktop files, the licence, the documentation and every example, man pages
# that man formats without a warning, example commands of the man pages and of --help that run
# on the files as installed, and lintian (when it is installed) without an error.
# Usage: check_package.sh BUILD_DIR VERSION SOURCE_DIR
set -euo pipefail
build_dir=$1
version=$2
source_dir=$3
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build_dir/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log" >&2
  exit 1
}
deb=$(ls "$out"/quenmar_"$version"_*.deb)
listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
fields=$(dpkg-deb -f "$deb" Package Version Depends)

status=0
fail() {
  echo "$*" >&2
  status=1
}
expect() {
  grep -qxF "$1" <<<"$listing" || fail "missing from the package: $1"
}
doc=./usr/share/doc/quenmar
expect ./usr/bin/quenmar
expect ./usr/bin/quenmar-check
expect ./usr/share/applications/org.tolvash.quenmar.desktop
expect ./usr/share/metainfo/org.tolvash.quenmar.metainfo.xml
expect ./usr/share/man/man1/quenmar.1.gz
expect ./usr/share/man/man1/quenmar-check.1.gz
expect ./usr/share/icons/hicolor/scalable/apps/org.tolvash.quenmar.svg
for size in 16 32 48 64 128 256; do
  expect "./usr/share/icons/hicolor/${size}x${size}/apps/org.tolvash.quenmar.png"
done
expect $doc/copyright
expect $doc/changelog.gz
expect $doc/README.md
# Every example of the source tree, as it is (not compressed), so that commands run on it.
for example in "$source_dir"/examples/*; do
  expect "$doc/examples/$(basename "$example")"
done
# Every picture the guide links to, at the same place beside it.
for picture in $(grep -o '](\(docs\|res\)/[^)]*)' "$source_dir/README.md" | tr -d '()]'); do
  expect "$doc/$picture"
done

grep -qx "Package: quenmar" <<<"$fields" || fail "wrong package name"
grep -qx "Version: $version" <<<"$fields" || fail "wrong version"
depends=$(sed -n 's/^Depends: //p' <<<"$fields" | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')
for dep in fonts-nanum-coding fonts-nanum libqt6widgets6 libqt6svg6; do
  grep -qxF "$dep" <<<"$depends" || fail "Depends lacks $dep: $fields"
done

root=$out/root
dpkg-deb -x "$deb" "$root"
# The licence text of the copyright file is the one in LICENSE, and the changelog's first entry
# is this version.
awk 'BEGIN { RS = "" } /^License: Expat\n/' "$root/usr/share/doc/quenmar/copyright" | tail -n +2 |
  sed 's/^ //; s/^\.$//' >"$out/licence"
holder=$(sed -n 's/^Copyright (c) //p' "$source_dir/LICENSE")
grep -qxF "Copyright: $holder" "$root/usr/share/doc/quenmar/copyright" ||
  fail "the copyright file lacks LICENSE's copyright line"
sed -n '/^Permission is hereby granted/,$p' "$source_dir/LICENSE" | diff - "$out/licence" >&2 ||
  fail "the copyright file's licence text is not LICENSE's"
zcat "$root/usr/share/doc/quenmar/changelog.gz" | head -1 | grep -qF "quenmar ($version)" ||
  fail "the changelog does not start with version $version"

# Both man pages format without a warning, and name only installed files of the package.
for page in "$root"/usr/share/man/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 \
    >/dev/null)
  [ -z "$warnings" ] || fail "man warns on $(basename "$page"): $warnings"
  for path in $(LC_ALL=C.UTF-8 man -E UTF-8 -l "$page" 2>/dev/null | col -bx |
    grep -o '/usr/share/doc/quenmar[^ ;:,)]*' | sed 's/\.$//' | sort -u); do
    [ -e "$root$path" ] || fail "$(basename "$page") names $path, which the package lacks"
  done
done

# The example commands of the man pages and of --help, run on the files as installed (the
# package's root stands in for /): quenmar-check ends with 0 (passed) or 1 (a criterion failed)
# and nothing on stderr; the form is still open when it is stopped.
tool=$root/usr/bin/quenmar-check
commands=$(
  for page in "$root"/usr/share/man/man1/*.1.gz; do "$here/example_commands.sh" "$page"; done
  "$tool" --help | "$here/example_commands.sh" --help
)
[ "$(grep -c . <<<"$commands")" -ge 5 ] || fail "the example commands were not found: $commands"
while read -r command; do
  work=$(mktemp -d -p "$out")
  local_command=${command//\/usr\/share\/doc\/quenmar/$root/usr/share/doc/quenmar}
  set +e
  case $command in
    quenmar-check*)
      (cd "$work" && eval "$root/usr/bin/$local_command") >/dev/null 2>"$work.err"
      rc=$?
      [ "$rc" -le 1 ] && [ ! -s "$work.err" ] ||
        fail "exit $rc: $command: $(cat "$work.err")"
      ;;
    quenmar*)
      (cd "$work" && export QT_QPA_PLATFORM=offscreen &&
        eval "timeout 3 $root/usr/bin/$local_command") >/dev/null 2>&1
      rc=$?
      [ "$rc" -eq 124 ] || fail "the form ended with $rc before it was stopped: $command"
      ;;
  esac
  set -e
done <<<"$commands"

# Debian's own checks: no error (warnings are printed for the log).
if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" >&2 ||
    fail "lintian reports an error on the package"
else
  echo "lintian is not installed: the package is not checked by it" >&2
fi
exit $status
