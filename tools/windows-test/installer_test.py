"""The installer, run silently in a new Wine prefix, puts both modules and
their database under Program Files and registers them; the test host then
speaks through the installed module found by its class id alone; the
uninstaller leaves no file and no key behind.

Needs, in the environment, VELTRA_INSTALLER (veltra-setup.exe) and
VELTRA_MODULE_TESTS (the test host). The prefix is made in a temporary
folder and removed at the end.
"""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import expected_registration as expected  # noqa: E402
import wine_prefix  # noqa: E402

UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Veltra"
INSTALLED_FILES = ["orvane_veltra.dll", "resources.db", "notices/voices.txt"]


class InstallerTest(unittest.TestCase):
    installer = os.environ.get("VELTRA_INSTALLER", "")
    host = os.environ.get("VELTRA_MODULE_TESTS", "")

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="veltra-installer-")
        self.prefix = os.path.join(self.folder, "prefix")
        status, output = wine_prefix.run(["wineboot", "--init"], prefix=self.prefix)
        self.assertEqual(status, 0, output)
        wine_prefix.wait_for_exit(self.prefix)

    def tearDown(self):
        wine_prefix.stop(self.prefix)
        shutil.rmtree(self.folder, ignore_errors=True)

    def program_files(self, *parts):
        return os.path.join(self.prefix, "drive_c", *parts)

    def test_install_speak_uninstall(self):
        self.assertTrue(os.path.isfile(self.installer), self.installer)
        status, output = wine_prefix.run([wine_prefix.windows_path(self.installer), "/S"], prefix=self.prefix)
        wine_prefix.wait_for_exit(self.prefix)
        self.assertEqual(status, 0, output)
        for folder in ("Veltra", os.path.join("Veltra", "x86")):
            for name in INSTALLED_FILES:
                self.assertTrue(os.path.isfile(self.program_files("Program Files", folder, name)), folder + "/" + name)
        self.assertTrue(os.path.isfile(self.program_files("Program Files", "Veltra", "uninstall.exe")))
        server = wine_prefix.query_key(r"HKCR\CLSID" + "\\" + expected.CLASS_ID + r"\InprocServer32", prefix=self.prefix, attempts=3)
        self.assertIsNotNone(server)
        self.assertEqual(server[""].lower(), r"c:\program files\veltra\orvane_veltra.dll")
        for key in expected.KEYS:
            self.assertIsNotNone(wine_prefix.query_key(key, prefix=self.prefix, attempts=3), key)
        self.assertIsNotNone(wine_prefix.query_key(UNINSTALL_KEY, prefix=self.prefix, attempts=3))

        status, output = wine_prefix.run([wine_prefix.windows_path(self.host), "--gtest_filter=RegisteredModule.*"],
                                         prefix=self.prefix, extra_env={"VELTRA_MODULE_REGISTERED": "1"})
        self.assertEqual(status, 0, output)
        self.assertIn("[  PASSED  ] 1 test", output)

        # The uninstaller runs a copy of itself from the temporary folder and
        # returns at once: the test waits until every process has ended.
        status, output = wine_prefix.run([r"C:\Program Files\Veltra\uninstall.exe", "/S"], prefix=self.prefix)
        wine_prefix.wait_for_exit(self.prefix)
        self.assertEqual(status, 0, output)
        self.assertFalse(os.path.exists(self.program_files("Program Files", "Veltra")), "Program Files/Veltra is left")
        for key in expected.REMOVED + [UNINSTALL_KEY]:
            self.assertIsNone(wine_prefix.query_key(key, prefix=self.prefix), key + " is left")
        for key in expected.KEPT:
            self.assertIsNotNone(wine_prefix.query_key(key, prefix=self.prefix, attempts=3), key + " is removed")


if __name__ == "__main__":
    unittest.main()
