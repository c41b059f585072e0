#!/usr/bin/env bash
# Installs the Debian package into a fresh Debian 12 root and uses it there as a user would:
# builds the .deb (scripts/package.sh), makes a minimal bookworm root with debootstrap from the
# mirror apt already uses, installs the .deb and man-db with apt inside, then runs quenmar-check
# on an installed example, man quenmar and man quenmar-check, every example command of both man
# pages and of quenmar-check --help, and quenmar under xvfb-run for a few seconds. It needs root
# and the network (the mirror), which is why scripts/test.sh does not run it.
# Usage: scripts/package-test.sh [ROOT_DIR]   (default: build/package-test/root, made anew)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
if [ "$(id -u)" -ne 0 ]; then
  echo "package-test.sh makes a root with debootstrap and chroot: run it as root" >&2
  exit 1
fi
mkdir -p build/package-test
scripts/package.sh >build/package-test/package.log 2>&1 || {
  cat build/package-test/package.log >&2
  exit 1
}
deb=$(ls build/package/quenmar_*.deb)
root=${1:-build/package-test/root}
mkdir -p "$(dirname "$root")"
root=$(cd "$(dirname "$root")" && pwd)/$(basename "$root")

# The Debian mirror of the apt sources (one-line or deb822), the first one that serves bookworm.
mirror=$(
  {
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
      awk '$1 == "deb" && $3 == "bookworm" { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//)
        { print $i; exit } }'
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -e "$f" ] || continue
      awk 'BEGIN { RS = ""; FS = "\n" }
        /(^|\n)Suites:[^\n]*(^| )bookworm( |\n|$)/ {
          for (i = 1; i <= NF; i++) if ($i ~ /^URIs:/) { split($i, u, " "); print u[2] } }' "$f"
    done
  } | head -1
)
mirror=${mirror:-http://deb.debian.org/debian}
echo "=== debootstrap bookworm from $mirror into $root ==="

mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -R -l "${mounted[i]}" 2>/dev/null || true
  done
}
trap cleanup EXIT
# A root that still has something mounted (a run that was killed) is not removed: rm would go
# through the mount into the machine's own /dev.
if grep -qF " $root/" /proc/mounts; then
  echo "$root still has mounts; umount them first: $(grep -F " $root/" /proc/mounts)" >&2
  exit 1
fi
rm -rf "$root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
  tail -20 "$root.debootstrap.log" >&2
  exit 1
}
mount -t proc proc "$root/proc"
mounted+=("$root/proc")
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"
mounted+=("$root/dev")
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
  LC_ALL=C.UTF-8 "$@"; }

echo "=== apt-get install ./$(basename "$deb") man-db xvfb xauth ==="
cp "$deb" "$root/tmp/"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  "/tmp/$(basename "$deb")" man-db xvfb xauth >"$root.apt.log" 2>&1 || {
  tail -30 "$root.apt.log" >&2
  exit 1
}

status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}
in_root mkdir -p /tmp/work

echo "=== quenmar-check on an installed example ==="
set +e
in_root sh -c 'cd /tmp/work && quenmar-check /usr/share/doc/quenmar/examples/top-top-kg-passed.json'
rc=$?
set -e
[ "$rc" -eq 0 ] || fail "quenmar-check on top-top-kg-passed.json ended with $rc"
[ -s "$root/tmp/work/top-top-kg-passed.txt" ] || fail "no report top-top-kg-passed.txt"

echo "=== man quenmar, man quenmar-check ==="
for page in quenmar quenmar-check; do
  text=$(in_root env MANWIDTH=80 man "$page" 2>&1) || fail "man $page: $text"
  grep -q "^NAME" <<<"$text" || fail "man $page shows no page: $text"
  sed -n '/^NAME/{n;p;q}' <<<"$text"
done

echo "=== the example commands of both man pages and of --help ==="
commands=$(
  for page in "$root"/usr/share/man/man1/quenmar*.1.gz; do
    tests/packaging/example_commands.sh "$page"
  done
  in_root quenmar-check --help | tests/packaging/example_commands.sh --help
)
while read -r command; do
  [ -n "$command" ] || continue
  echo "\$ $command"
  set +e
  case $command in
    quenmar-check*)
      in_root sh -c "cd /tmp/work && $command" >"$root/tmp/out" 2>"$root/tmp/err"
      rc=$?
      [ "$rc" -le 1 ] && [ ! -s "$root/tmp/err" ] || fail "exit $rc: $(cat "$root/tmp/err")"
      echo "  exit $rc"
      ;;
    quenmar*)
      in_root sh -c "cd /tmp/work && xvfb-run -a timeout 5 $command" >"$root/tmp/err" 2>&1
      rc=$?
      [ "$rc" -eq 124 ] ||
        fail "the form ended with $rc before it was stopped: $(cat "$root/tmp/err")"
      echo "  still running after 5 s (stopped)"
      ;;
  esac
  set -e
done <<<"$commands"

echo "=== quenmar without a graphical session ==="
set +e
message=$(in_root quenmar 2>&1)
rc=$?
set -e
[ "$rc" -eq 1 ] && [ "$(grep -c . <<<"$message")" -eq 1 ] ||
  fail "quenmar without DISPLAY: exit $rc, $message"
echo "  exit $rc: $message"

if [ "$status" -eq 0 ]; then
  echo "The package installs into a fresh Debian 12 root and every example command runs there."
fi
exit $status
