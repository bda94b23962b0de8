#!/usr/bin/python3
"""Build resources.db, the engine's one data file, from the sources under data/.

    /usr/bin/python3 tools/resources/build_resources.py --out build/resources.db [--data data] [--voices DIR]
"""

import argparse
import os
import sys

from resourcedb import checks, writer

_REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="path of the database to write")
    parser.add_argument("--data", default=os.path.join(_REPO, "data"),
                        help="data folder (default: the repository's data/)")
    parser.add_argument("--voices",
                        help="folder holding st_ru_kalvent.htsvoice and st_be_kalvent.htsvoice "
                             "(default: <data>/voices, where a missing voice is stored as a placeholder)")
    args = parser.parse_args(argv)
    out_dir = os.path.dirname(os.path.abspath(args.out))
    os.makedirs(out_dir, exist_ok=True)
    try:
        counts = writer.build(args.data, args.out, args.voices)
    except (checks.DataError, ValueError) as error:
        print(f"build_resources: {error}", file=sys.stderr)
        return 1
    for name, count in counts.items():
        print(f"{name}: {count} rows")
    return 0


if __name__ == "__main__":
    sys.exit(main())
