#!/usr/bin/env bash
# Installs what is missing, checks the C++ files' format, builds, and runs every test headless.
# Each test makes its own temporary Documents and application folders; the user's files are never
# touched.
#
# With --sanitizers it builds everything but the benchmarks again in build-sanitizers/, with
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs the whole suite there; any report fails
# the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export QT_QPA_PLATFORM=offscreen QT_MEDIA_BACKEND=gstreamer

if [[ "${1:-}" == "--sanitizers" ]]; then
    cmake -S . -B build-sanitizers -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRANE_SANITIZERS=ON \
        > build-sanitizers-configure.log 2>&1 || { cat build-sanitizers-configure.log; exit 1; }
    cmake --build build-sanitizers -j"$(nproc)"
    # intercept_tls_get_addr=0: the leak check's own record of dynamic thread-local storage goes
    # stale once a library holding such storage is unloaded (media and speech plugins are), and its
    # tracer then crashes reading it ("Tracer caught signal 11"). Those blocks stay reachable
    # through each thread's own storage, which the check still scans.
    export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1:intercept_tls_get_addr=0
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    cd build-sanitizers
    ctest --output-on-failure -j"$(nproc)" --timeout 900
    exit 0
fi

bash scripts/check-format.sh
bash scripts/build.sh
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 300
