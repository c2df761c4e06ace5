#!/usr/bin/env python3
"""Fails when a test of the build tree has no TIMEOUT of its own, so that a
test that loops ends at its own limit rather than at the CI run's.

    test_timeouts_check.py CTEST BUILD_DIR
"""
import json
import subprocess
import sys

ctest, build = sys.argv[1], sys.argv[2]
listing = json.loads(subprocess.run([ctest, "--show-only=json-v1"], cwd=build, check=True,
                                    capture_output=True, text=True).stdout)
missing = []
for test in listing["tests"]:
    timeout = next((p["value"] for p in test.get("properties", []) if p["name"] == "TIMEOUT"), 0)
    if not timeout or float(timeout) <= 0:
        missing.append(test["name"])
if missing:
    print(f"{len(missing)} of {len(listing['tests'])} tests have no TIMEOUT:")
    for name in missing:
        print("  " + name)
    sys.exit(1)
print(f"every one of {len(listing['tests'])} tests has a TIMEOUT")
