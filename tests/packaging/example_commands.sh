#!/usr/bin/env bash
# Prints the example commands that a user reads, one a line, a command continued with "\" joined
# into one line: those of a man page's EXAMPLES section as man shows it, or, with --help, those
# that follow "Examples" in quenmar-check --help read from stdin.
# Usage: example_commands.sh PAGE.1[.gz]   |   quenmar-check --help | example_commands.sh --help
set -euo pipefail
if [ "$1" = --help ]; then
  sed -n '/^Examples/,$p'
else
  LC_ALL=C.UTF-8 MANWIDTH=250 man -E UTF-8 -l "$1" | col -bx | sed -n '/^EXAMPLES/,/^[A-Z]/p'
fi | awk '
  { sub(/^[ \t]+/, ""); sub(/[ \t]+$/, "") }
  cont != "" { line = cont " " $0; cont = "" }
  cont == "" && line == "" && /^quenmar(-check)?( |$)/ { line = $0 }
  line != "" && /\\$/ { sub(/[ \t]*\\$/, "", line); cont = line; line = ""; next }
  line != "" { print line; line = "" }
'
