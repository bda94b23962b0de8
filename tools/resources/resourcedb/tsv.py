"""Tab-separated data files with a header line, optionally gzip-compressed.

The header names the columns of the table the file fills. Lines starting with "#"
before the header are comments; after it every line is a row, so that a value
may be "#" (the morphology tables' empty stem). Files are written sorted and, when compressed, without a timestamp,
so that the same rows always give the same bytes.
"""

import gzip
import os


def find(path_without_gz):
    """The existing file among PATH and PATH.gz, or None."""
    for candidate in (path_without_gz, path_without_gz + ".gz"):
        if os.path.exists(candidate):
            return candidate
    return None


def read(path):
    """Return (header, rows) of a TSV file; rows are lists of strings."""
    with open(path, "rb") as stream:
        data = stream.read()
    if path.endswith(".gz"):
        data = gzip.decompress(data)
    header = None
    rows = []
    for number, line in enumerate(data.decode("utf-8").split("\n"), 1):
        if not line or (header is None and line.startswith("#")):
            continue
        cells = line.split("\t")
        if header is None:
            header = cells
        elif len(cells) != len(header):
            raise ValueError(f"{path}:{number}: {len(cells)} columns, the header has {len(header)}")
        else:
            rows.append(cells)
    if header is None:
        raise ValueError(f"{path}: no header line")
    return header, rows


def write(path, header, rows, comments=()):
    """Write a TSV file: comment lines, the header, then the rows in sorted order."""
    lines = [f"# {comment}" for comment in comments]
    lines.append("\t".join(header))
    lines.extend(sorted("\t".join(str(cell) for cell in row) for row in rows))
    data = ("\n".join(lines) + "\n").encode("utf-8")
    if path.endswith(".gz"):
        data = gzip.compress(data, mtime=0)
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "wb") as stream:
        stream.write(data)
