"""Shared test setup: the import path of the measuring tools and a stand-in for
veltra-say."""

import os
import stat
import sys
import textwrap

MEASURE_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
if MEASURE_DIR not in sys.path:
    sys.path.insert(0, MEASURE_DIR)


def write_file(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as stream:
        stream.write(text)


def write_fake_veltra(folder, readings):
    """An executable at folder/bin/veltra-say (with folder/resources.db beside its
    bin folder, as a build lays them out) that answers a text from standard input
    with a token dump of the phonemes readings gives for it, pauses included, and
    fails with status 1 for any other text; a text whose reading is None gets the
    engine's warning for bad markup and no phoneme, and a text with stress markup
    a warning that a stress mark was not taken. It checks the options it is given."""
    path = os.path.join(folder, "bin", "veltra-say")
    write_file(os.path.join(folder, "resources.db"), "")
    write_file(path, textwrap.dedent(f"""\
        #!/usr/bin/python3
        import sys
        readings = {readings!r}
        args = sys.argv[1:]
        if args[:2] != ["--db", {os.path.join(folder, "resources.db")!r}] or args[2:] != [
                "--pipeline", "TextToPhonemes", "--dump", "tokens"]:
            sys.exit("bad options: " + " ".join(args))
        text = sys.stdin.read()
        if text not in readings:
            sys.stderr.write("[ERR][Aggregator] no reading for " + text + "\\n")
            sys.exit(1)
        if readings[text] is None:
            sys.stderr.write("[WRN][TagExtraction] Failed to load input buffer to xml.\\n")
        sys.stderr.write("[WRN][WordStressPlacement] Consonant letter 'x' is stressed in word: 'x'.\\n"
                         if "<stress" in text else "")
        print("PhraseStart")
        for phoneme in readings[text] or []:
            print("Phoneme\\tvalue=" + phoneme)
        print("PhraseEnd")
        """))
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
    return path
