"""Helpers shared by the importers: the repository's data folder, notices and
the command line every importer has."""

import argparse
import os
import shutil

from resourcedb import tsv

DATA_DIR = os.path.join(
    os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))),
    "data")


def data_path(*parts):
    return os.path.join(DATA_DIR, *parts)


def copy_notice(license_files, out_dir, heading):
    """Write out_dir/NOTICE: a heading naming the sources, then their license texts as shipped."""
    os.makedirs(out_dir, exist_ok=True)
    parts = [heading.rstrip("\n") + "\n"]
    for license_file in license_files:
        with open(license_file, encoding="utf-8") as stream:
            parts.append(f"----- {os.path.basename(license_file)} -----\n\n{stream.read()}")
    with open(os.path.join(out_dir, "NOTICE"), "w", encoding="utf-8", newline="\n") as stream:
        stream.write("\n".join(parts))


def argument_parser(description, source_help):
    """The command line of an importer: the unpacked source and the output folder."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("source", help=source_help)
    parser.add_argument("--out", help="output folder (default: the repository's data folder for it)")
    return parser


def require_tool(name):
    path = shutil.which(name)
    if path is None:
        raise SystemExit(f"{name} is not installed")
    return path


def read_stress_table(path):
    """{word: stressed letter index} of a Value/Stress table file (.tsv or .tsv.gz)."""
    _, rows = tsv.read(tsv.find(path))
    return {word: int(stress) for word, stress in rows}
