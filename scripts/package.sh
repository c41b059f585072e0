#!/usr/bin/env bash
# Sets up what is missing, builds Quenmar optimised and makes its Debian package in build/package.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Compiled and linked with the flags Debian builds its own packages with (hardening included).
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build build/package -j2
rm -f build/package/quenmar_*.deb
(cd build/package && cpack >/dev/null)
ls build/package/quenmar_*.deb
