"""Writes resources.db from the data folder.

Every blob of the layout and every table are written in sorted order into a
fresh file, so that the same data always gives the same database bytes.
"""

import os
import sqlite3
import zlib

from . import checks, layout, tsv
from .letters import BE_VOWELS, RU_VOWELS

# Tables whose Stress column must point at a vowel of the given language.
_STRESS_VOWELS = {
    "BrenzikStressWord": RU_VOWELS,
    "OldStressBase": RU_VOWELS,
    "BNCorpusStressWord": BE_VOWELS,
}


def read_blob(data_dir, blob, voices_dir=None):
    """Bytes of a blob from the data folder. Voices are read from voices_dir by
    the file name of their blob; without voices_dir from data/voices, where a
    missing voice is stored as the placeholder."""
    if blob.format == layout.VOICE:
        folder = voices_dir if voices_dir is not None else os.path.join(data_dir, layout.VOICES_FOLDER)
        path = os.path.join(folder, layout.voice_file_name(blob.name))
        if voices_dir is None and not os.path.exists(path):
            return layout.PLACEHOLDER_VOICE
    else:
        path = os.path.join(data_dir, layout.blob_path(blob.name))
    if not os.path.exists(path):
        raise checks.DataError(f"missing file for blob {blob.name}: {path}")
    with open(path, "rb") as stream:
        data = stream.read()
    checks.check_blob(blob, data)
    return data


def _convert(table, header, rows, path):
    expected = [column.name for column in table.columns]
    if header != expected:
        raise checks.DataError(f"{path}: header {header}, expected {expected}")
    converted = []
    for row in rows:
        values = []
        for column, cell in zip(table.columns, row):
            if column.type == layout.INTEGER:
                values.append(int(cell) if cell != "" else None)
            else:
                values.append(cell)
        converted.append(tuple(values))
    converted.sort(key=lambda values: values[0])
    keys = [values[0] for values in converted]
    for previous, key in zip(keys, keys[1:]):
        if previous == key:
            raise checks.DataError(f"{path}: key '{key}' appears twice")
    return converted


def _check_rows(table, rows, path):
    vowels = _STRESS_VOWELS.get(table.name)
    for row in rows:
        word, position = row[0], row[1] if len(row) > 1 else None
        if vowels is not None and not (0 <= position < len(word) and word[position] in vowels):
            raise checks.DataError(f"{path}: stress {position} of '{word}' is not on a vowel")
        if table.name == "YoWord" and not (0 <= position < len(word) and word[position] == "е"):
            raise checks.DataError(f"{path}: replacement {position} of '{word}' is not an 'е'")


def read_table(data_dir, table):
    """Rows of a table, sorted by key."""
    path = tsv.find(os.path.join(data_dir, table.source))
    if path is None:
        raise checks.DataError(f"missing file for table {table.name}: {table.source}")
    header, rows = tsv.read(path)
    converted = _convert(table, header, rows, path)
    _check_rows(table, converted, path)
    return converted


def _create_table(connection, table):
    key, *rest = table.columns
    columns = [f"{key.name} {key.type} NOT NULL PRIMARY KEY"]
    columns += [f"{column.name} {column.type}" for column in rest]
    connection.execute(f"CREATE TABLE {table.name} ({', '.join(columns)}) WITHOUT ROWID")


def build(data_dir, out_path, voices_dir=None):
    """Write the database to out_path; return {table or "BlobResource": row count}.

    voices_dir: folder of the voice files (see read_blob), default data/voices."""
    blobs = sorted((blob.name, read_blob(data_dir, blob, voices_dir)) for blob in layout.BLOBS)
    tables = [(table, read_table(data_dir, table)) for table in layout.TABLES]
    rows = {table.name: table_rows for table, table_rows in tables}
    checks.check_morphology(rows["Lemma"], rows["Paradigm"], rows["Form"],
                            {value for (value,) in rows["ChangablePrefix"]})

    partial = out_path + ".part"
    if os.path.exists(partial):
        os.remove(partial)
    connection = sqlite3.connect(partial)
    try:
        connection.execute("PRAGMA page_size = 4096")
        connection.execute("PRAGMA journal_mode = OFF")
        connection.execute("PRAGMA synchronous = OFF")
        with connection:
            connection.execute("CREATE TABLE BlobResource (Name TEXT NOT NULL PRIMARY KEY, "
                               "Data BLOB NOT NULL) WITHOUT ROWID")
            connection.executemany("INSERT INTO BlobResource VALUES (?, ?)", blobs)
            # The CRC-32 of every blob, beside it: the engine checks a blob
            # against it when it reads the blob, so damage is found.
            connection.execute("CREATE TABLE BlobChecksum (Name TEXT NOT NULL PRIMARY KEY, "
                               "Checksum INTEGER NOT NULL) WITHOUT ROWID")
            connection.executemany("INSERT INTO BlobChecksum VALUES (?, ?)",
                                   [(name, zlib.crc32(data)) for name, data in blobs])
            for table, rows in tables:
                _create_table(connection, table)
                marks = ", ".join("?" * len(table.columns))
                connection.executemany(f"INSERT INTO {table.name} VALUES ({marks})", rows)
        connection.execute("VACUUM")
    finally:
        connection.close()
    os.replace(partial, out_path)
    counts = {"BlobResource": len(blobs)}
    counts.update((table.name, len(rows)) for table, rows in tables)
    return counts
