#!/usr/bin/env bash
# Lists the tests CTest knows in the build folder and fails for each that has
# no time limit of its own: without one, a test that hangs holds the whole
# run for CTest's default of ten million seconds.
#
# Usage: every_test_has_a_time_limit.sh CTEST BUILD_DIR
set -euo pipefail
"$1" --test-dir "$2" --show-only=json-v1 | python3 -c '
import json, sys
tests = json.load(sys.stdin)["tests"]
missing = []
for test in tests:
    limits = [p["value"] for p in test.get("properties", []) if p["name"] == "TIMEOUT"]
    if not limits or float(limits[0]) <= 0:
        missing.append(test["name"])
for name in missing:
    print("no time limit:", name)
print(f"{len(tests) - len(missing)} of {len(tests)} tests have a time limit")
sys.exit(1 if missing or not tests else 0)
'
