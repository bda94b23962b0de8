"""regsvr32 registers the module with every key and value a speech runtime
looks for, registering twice is harmless, COM then makes the engine class
by its id alone, and regsvr32 /u takes it all back but the shared keys.

Needs a Wine prefix (WINEPREFIX) of its own and, in the environment,
VELTRA_MODULE (the module), VELTRA_DATABASE (the resource database it
speaks with) and VELTRA_MODULE_TESTS (the test host). The module is
registered from a copy in a folder whose name has Cyrillic letters, with
the database beside it, as an installation puts it.
"""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import expected_registration as expected  # noqa: E402
import wine_prefix  # noqa: E402


def registry_problems(module_path):
    """The differences between the registry and what registration writes."""
    problems = []
    for key, values in expected.KEYS.items():
        found = wine_prefix.query_key(key, attempts=3)
        if found is None:
            problems.append("missing key " + key)
            continue
        for name, data in values.items():
            got = found.get(name)
            # Windows paths are compared as Windows compares them; the system
            # may write the module's path in its long form (\\?\ before it).
            if data is expected.MODULE:
                same = got is not None and got.lower().replace("\\\\?\\", "", 1) == module_path.lower()
            else:
                same = got == data
            if not same:
                problems.append("%s: %r is %r, not %r" % (key, name, got, module_path if data is expected.MODULE else data))
    return problems


class RegistrationTest(unittest.TestCase):
    host = os.environ.get("VELTRA_MODULE_TESTS", "")

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="veltra-регистрация-")
        self.module = os.path.join(self.folder, "orvane_veltra.dll")
        shutil.copy(os.environ.get("VELTRA_MODULE", ""), self.module)
        shutil.copy(os.environ.get("VELTRA_DATABASE", ""), os.path.join(self.folder, "resources.db"))

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def regsvr32(self, *flags):
        status, output = wine_prefix.run(["regsvr32", "/s"] + list(flags) + [wine_prefix.windows_path(self.module)])
        self.assertEqual(status, 0, output)

    def test_register_use_and_unregister(self):
        module_path = wine_prefix.windows_path(self.module)

        self.regsvr32()
        self.assertEqual(registry_problems(module_path), [])
        self.regsvr32()
        self.assertEqual(registry_problems(module_path), [], "registering twice")

        status, output = wine_prefix.run([wine_prefix.windows_path(self.host), "--gtest_filter=RegisteredModule.*"],
                                         extra_env={"VELTRA_MODULE_REGISTERED": "1"})
        self.assertEqual(status, 0, output)
        self.assertIn("[  PASSED  ] 1 test", output)

        self.regsvr32("/u")
        for key in expected.REMOVED:
            self.assertIsNone(wine_prefix.query_key(key), key + " is left")
        for key in expected.KEPT:
            self.assertIsNotNone(wine_prefix.query_key(key, attempts=3), key + " is removed")
        self.regsvr32("/u")


if __name__ == "__main__":
    unittest.main()
