# SPDX-License-Identifier: GPL-3.0-or-later
"""What the harnesses print: one line per check and a closing count."""


class Report:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, ok, what):
        """Prints and counts one check; returns whether it held."""
        ok = bool(ok)
        print(("ok    " if ok else "FAIL  ") + what, flush=True)
        if ok:
            self.passed += 1
        else:
            self.failed += 1
        return ok

    def count(self, passed, failed):
        """Adds what a suite run by the harness counted itself."""
        self.passed += passed
        self.failed += failed

    def close(self):
        """Prints the closing line; returns the exit code."""
        print(f"\n{self.passed} passed, {self.failed} failed", flush=True)
        return 0 if self.failed == 0 else 1
