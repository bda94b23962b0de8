import dataclasses
import os
import struct
import tempfile
import unittest

import support
from htsvoice import (ACCELERATION_WINDOW, DELTA_WINDOW, STATIC_WINDOW, Model, Node, Pdf, Question,
                      Stream, Tree, Voice, VoiceError, pdf_bytes, read_voice_file, tree_text,
                      voice_bytes, window_text, write_voice)

IS_A = Question("C-a", ("*-a+*",))
IS_LONG = Question("Long", ("*/L:1*", "*/L:2*"))
NUM_STATES = 2
STATES = (2, 3)


def duration(*frames):
    return Pdf(frames, (1.0,) * NUM_STATES)


def flat(length, value, voiced_weight=None):
    return Pdf((value,) * length, (0.01,) * length, voiced_weight)


def full_voice():
    """Three streams, global variances, a tree for one phoneme before the
    general tree of its state, and a leaf shared by two branches."""
    short, long_, a = duration(2, 2), duration(5, 5), duration(3, 4)
    durations = Model((Tree(2, Node(IS_A, yes=a, no=Node(IS_LONG, yes=long_, no=short))),))
    mcp_leaf = flat(9, 4.0)
    mcp_trees = [Tree(2, Node(IS_A, yes=flat(9, 6.0), no=mcp_leaf), patterns=("*-a+*", "*-o+*"))]
    mcp_trees += [Tree(state, Node(IS_LONG, yes=mcp_leaf, no=Node(IS_A, yes=flat(9, 5.0), no=mcp_leaf)))
                  for state in STATES]
    voiced, unvoiced = flat(3, 4.8, voiced_weight=1.0), flat(3, 4.8, voiced_weight=0.0)
    lf0 = Model(tuple(Tree(state, Node(IS_A, yes=voiced, no=unvoiced)) for state in STATES))
    lpf = Model(tuple(Tree(state, Pdf((0.2, 0.6, 0.2), (0.001,) * 3)) for state in STATES))
    windows = (STATIC_WINDOW, DELTA_WINDOW, ACCELERATION_WINDOW)
    streams = (
        Stream("MCP", 3, windows, Model(tuple(mcp_trees)), gv=Model((Tree(2, flat(3, 0.5)),)),
               options=(("ALPHA", "0.42"), ("GAMMA", "0"))),
        Stream("LF0", 1, windows, lf0, is_msd=True, gv=Model((Tree(2, Node(IS_A, flat(1, 0.1), flat(1, 0.2))),))),
        Stream("LPF", 3, (STATIC_WINDOW,), lpf),
    )
    return Voice(sampling_frequency=16000, frame_period=80, num_states=NUM_STATES, duration=durations,
                 streams=streams, fullcontext_format="TEST", gv_off_context=("*-pau+*", "*-ssil+*"),
                 comment="writer test")


class HeaderTest(unittest.TestCase):
    def test_header_sections_round_trip(self):
        sections = read_voice_file(voice_bytes(full_voice())).sections
        self.assertEqual(sections["GLOBAL"], {
            "HTS_VOICE_VERSION": "1.0", "SAMPLING_FREQUENCY": "16000", "FRAME_PERIOD": "80",
            "NUM_STATES": "2", "NUM_STREAMS": "3", "STREAM_TYPE": "MCP,LF0,LPF",
            "FULLCONTEXT_FORMAT": "TEST", "FULLCONTEXT_VERSION": "1.0",
            "GV_OFF_CONTEXT": '"*-pau+*","*-ssil+*"', "COMMENT": "writer test"})
        self.assertEqual(sections["STREAM"], {
            "VECTOR_LENGTH[MCP]": "3", "VECTOR_LENGTH[LF0]": "1", "VECTOR_LENGTH[LPF]": "3",
            "IS_MSD[MCP]": "0", "IS_MSD[LF0]": "1", "IS_MSD[LPF]": "0",
            "NUM_WINDOWS[MCP]": "3", "NUM_WINDOWS[LF0]": "3", "NUM_WINDOWS[LPF]": "1",
            "USE_GV[MCP]": "1", "USE_GV[LF0]": "1", "USE_GV[LPF]": "0",
            "OPTION[MCP]": "ALPHA=0.42,GAMMA=0", "OPTION[LF0]": "", "OPTION[LPF]": ""})
        self.assertEqual(list(sections["POSITION"]), [
            "DURATION_PDF", "DURATION_TREE", "STREAM_WIN[MCP]", "STREAM_WIN[LF0]", "STREAM_WIN[LPF]",
            "STREAM_PDF[MCP]", "STREAM_PDF[LF0]", "STREAM_PDF[LPF]",
            "STREAM_TREE[MCP]", "STREAM_TREE[LF0]", "STREAM_TREE[LPF]",
            "GV_PDF[MCP]", "GV_PDF[LF0]", "GV_TREE[MCP]", "GV_TREE[LF0]"])

    def test_without_global_variance_no_gv_entries_are_written(self):
        voice = full_voice()
        voice.gv_off_context = ()
        voice.streams = tuple(dataclasses.replace(stream, gv=None) for stream in voice.streams)
        sections = read_voice_file(voice_bytes(voice)).sections
        self.assertNotIn("GV_OFF_CONTEXT", sections["GLOBAL"])
        self.assertEqual(sections["STREAM"]["USE_GV[MCP]"], "0")
        self.assertFalse([key for key in sections["POSITION"] if key.startswith("GV_")])


class PositionTest(unittest.TestCase):
    def test_ranges_tile_the_payload_and_hold_each_file(self):
        voice = full_voice()
        voice_file = read_voice_file(voice_bytes(voice))
        expected_end = 0
        for key, value in voice_file.sections["POSITION"].items():
            for item in value.split(","):
                first, last = (int(n) for n in item.split("-"))
                self.assertEqual(first, expected_end, key)
                expected_end = last + 1
        self.assertEqual(expected_end, len(voice_file.payload))

        mcp, lf0, lpf = voice.streams
        expected = {
            "DURATION_PDF": [pdf_bytes(voice.duration)],
            "DURATION_TREE": [tree_text(voice.duration, "dur_s").encode()],
            "STREAM_WIN[MCP]": [b"1 1.0\n", b"3 -0.5 0.0 0.5\n", b"3 1.0 -2.0 1.0\n"],
            "STREAM_WIN[LPF]": [b"1 1.0\n"],
            "STREAM_PDF[LF0]": [pdf_bytes(lf0.model)],
            "STREAM_TREE[MCP]": [tree_text(mcp.model, "mcp_s").encode()],
            "STREAM_TREE[LPF]": [tree_text(lpf.model, "lpf_s").encode()],
            "GV_PDF[MCP]": [pdf_bytes(mcp.gv)],
            "GV_TREE[LF0]": [tree_text(lf0.gv, "gv_lf0_s").encode()],
        }
        for key, files in expected.items():
            with self.subTest(key=key):
                self.assertEqual(voice_file.ranges(key), files)

    def test_a_range_outside_the_payload_is_reported(self):
        voice_file = read_voice_file(voice_bytes(full_voice()))
        voice_file.payload = voice_file.payload[:10]
        with self.assertRaisesRegex(VoiceError, "STREAM_PDF.MCP.: range .* outside the payload of 10 bytes"):
            voice_file.ranges("STREAM_PDF[MCP]")

    def test_missing_section_is_reported(self):
        with self.assertRaisesRegex(VoiceError, r"expected \[POSITION\]"):
            read_voice_file(b"[GLOBAL]\nA:1\n[STREAM]\n[DATA]\n")


class PdfTest(unittest.TestCase):
    def test_counts_then_little_endian_floats_tree_by_tree(self):
        shared = Pdf((1.0, 2.0), (0.5, 0.25), voiced_weight=1.0)
        other = Pdf((3.0, 4.0), (0.125, 1.0), voiced_weight=0.0)
        model = Model((Tree(2, Node(IS_A, yes=shared, no=Node(IS_LONG, yes=other, no=shared))),
                       Tree(3, other)))
        self.assertEqual(pdf_bytes(model),
                         struct.pack("<2I", 2, 1)
                         + struct.pack("<5f", 1.0, 2.0, 0.5, 0.25, 1.0)
                         + struct.pack("<5f", 3.0, 4.0, 0.125, 1.0, 0.0)
                         + struct.pack("<5f", 3.0, 4.0, 0.125, 1.0, 0.0))

    def test_window_text_is_size_then_coefficients(self):
        self.assertEqual(window_text(DELTA_WINDOW), "3 -0.5 0.0 0.5\n")
        self.assertEqual(window_text(STATIC_WINDOW), "1 1.0\n")


class TreeTextTest(unittest.TestCase):
    def test_questions_then_trees_with_parents_before_children(self):
        voice = full_voice()
        self.assertEqual(tree_text(voice.streams[0].model, "mcp_s"), "\n".join([
            'QS "C-a" { "*-a+*" }',
            'QS "Long" { "*/L:1*","*/L:2*" }',
            '',
            '{*-a+*,*-o+*}[2]',
            '{',
            '   0 "C-a" "mcp_s2_1" "mcp_s2_2"',
            '}',
            '',
            '{*}[2]',
            '{',
            '   0 "Long" -1 "mcp_s2_1"',
            '  -1 "C-a" "mcp_s2_1" "mcp_s2_2"',
            '}',
            '',
            '{*}[3]',
            '{',
            '   0 "Long" -1 "mcp_s3_1"',
            '  -1 "C-a" "mcp_s3_1" "mcp_s3_2"',
            '}',
            '']))

    def test_a_tree_without_questions_is_its_leaf(self):
        self.assertEqual(tree_text(full_voice().streams[2].model, "lpf_s"),
                         '\n{*}[2]\n"lpf_s2_1"\n\n{*}[3]\n"lpf_s3_1"\n')


class ValidationTest(unittest.TestCase):
    def test_voices_hts_engine_cannot_use_are_refused(self):
        def streams(voice, index, **changes):
            voice.streams = tuple(dataclasses.replace(s, **changes) if i == index else s
                                  for i, s in enumerate(voice.streams))

        def mcp_tree(voice, root, state=2, patterns=("*",)):
            trees = [t for t in voice.streams[0].model.trees if t.state != state] + [Tree(state, root, patterns)]
            streams(voice, 0, model=Model(tuple(trees)))

        cases = (
            ("four streams", lambda v: setattr(v, "streams", v.streams + (v.streams[2],)), "2 or 3 streams"),
            ("repeated name", lambda v: streams(v, 2, name="MCP"), "stream names repeat"),
            ("lf0 of two", lambda v: streams(v, 1, vector_length=2), "MSD stream of one coefficient"),
            ("lf0 not msd", lambda v: streams(v, 1, is_msd=False), "MSD stream of one coefficient"),
            ("even lpf", lambda v: streams(v, 2, vector_length=2), "odd number"),
            ("short pdf", lambda v: mcp_tree(v, flat(3, 1.0)), "needs 9 means"),
            ("zero variance", lambda v: mcp_tree(v, Pdf((1.0,) * 9, (0.0,) * 9)), "positive"),
            ("msd weight in mcp", lambda v: mcp_tree(v, flat(9, 1.0, voiced_weight=1.0)), "MSD streams only"),
            ("lf0 without weight", lambda v: streams(v, 1, model=Model((Tree(2, flat(3, 1.0)),
                                                                         Tree(3, flat(3, 1.0))))),
             "MSD streams only"),
            ("weight above 1", lambda v: streams(v, 1, model=Model((Tree(2, flat(3, 1.0, 1.5)),
                                                                     Tree(3, flat(3, 1.0, 1.0))))),
             "outside 0..1"),
            ("state without tree", lambda v: streams(v, 2, model=Model(v.streams[2].model.trees[:1])),
             "last tree of state 3"),
            ("state out of range", lambda v: mcp_tree(v, flat(9, 1.0), state=4), "tree of state 4"),
            ("no catch-all tree", lambda v: mcp_tree(v, flat(9, 1.0), state=3, patterns=("*-a+*",)),
             "last tree of state 3"),
            ("comma in tree pattern", lambda v: mcp_tree(v, flat(9, 1.0), patterns=("*", "a,b")), "','"),
            ("space in pattern", lambda v: mcp_tree(v, Node(Question("Q", ("* a",)), flat(9, 1), flat(9, 2))),
             "' '"),
            ("quote in name", lambda v: mcp_tree(v, Node(Question('Q"', ("*",)), flat(9, 1), flat(9, 2))),
             "'\"'"),
            ("question without patterns", lambda v: mcp_tree(v, Node(Question("Q", ()), flat(9, 1), flat(9, 2))),
             "no pattern"),
            ("two questions, one name", lambda v: mcp_tree(v, Node(Question("C-a", ("*",)), flat(9, 1),
                                                                   flat(9, 2))), "two questions are named C-a"),
            ("leaf of another type", lambda v: mcp_tree(v, Node(IS_A, flat(9, 1), "leaf")), "neither a node"),
            ("long pattern", lambda v: mcp_tree(v, Node(Question("Q", ("*" * 1024,)), flat(9, 1), flat(9, 2))),
             "longer than 1023 bytes"),
            ("long header line", lambda v: setattr(v, "comment", "x" * 1020), "header line"),
        )
        for description, change, message in cases:
            with self.subTest(case=description):
                voice = full_voice()
                change(voice)
                with self.assertRaises(VoiceError) as caught:
                    voice_bytes(voice)
                self.assertIn(message, str(caught.exception))


class EngineLoadTest(unittest.TestCase):
    """hts_engine itself reads what the writer writes."""

    def test_hts_engine_loads_the_voice_and_follows_its_trees(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "full.htsvoice")
            size = write_voice(full_voice(), path)
            self.assertEqual(size, os.path.getsize(path))
            labels = ["x-a+b/L:0", "a-b+c/L:1", "b-c+d/L:0"]
            result = support.synthesise(path, labels)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertEqual([model.label for model in result.models], labels)
        self.assertEqual([model.frames for model in result.models], [[3, 4], [5, 5], [2, 2]])
        self.assertEqual([model.voiced for model in result.models], [[True, True], [False, False],
                                                                     [False, False]])
        # hts_engine numbers the trees of a model from 2: the tree for "a" is
        # 2, the general trees of states 2 and 3 are 3 and 4.
        self.assertEqual([model.spectrum_trees for model in result.models], [[2, 4], [3, 4], [3, 4]])
        self.assertEqual(len(result.samples), 80 * (7 + 10 + 4))
        self.assertGreater(max(abs(x) for x in result.samples), 0)

    def test_hts_engine_refuses_a_cut_file(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "cut.htsvoice")
            with open(path, "wb") as stream:
                stream.write(voice_bytes(full_voice())[:-100])
            result = support.synthesise(path, ["x-a+b/L:0"])
        self.assertNotEqual(result.returncode, 0)


if __name__ == "__main__":
    unittest.main()
