"""Voices in the HTS engine's .htsvoice format, as hts_engine API 1.10 loads them.

A voice is a text header of four sections followed by binary and text data:

    [GLOBAL]    sampling frequency, frame period, number of emitting states,
                the streams' names, the label format the voice answers
    [STREAM]    per stream: static vector length, MSD flag, number of windows,
                whether global variance is used, options (e.g. ALPHA=0.55)
    [POSITION]  byte ranges "first-last" (inclusive, counted from the start of
                [DATA]'s payload) of every pdf, tree and window file
    [DATA]      the payload

Models (duration, one per stream, optional global variance per stream) are
decision trees whose nodes ask questions of the full-context label and whose
leaves are Gaussian pdfs. hts_engine numbers the emitting states from 2, so a
voice of five states has trees for states 2..6; duration and global-variance
models have one tree for state 2.

Questions are lists of wildcard patterns matched against the whole label
("*" any run of bytes, "?" one byte, everything else literally, byte for byte
in UTF-8); a question answers yes when any of its patterns matches.

    voice = Voice(sampling_frequency=48000, frame_period=240, num_states=5,
                  duration=Model(...), streams=(mcp, lf0), fullcontext_format="...")
    write_voice(voice, "voice.htsvoice")
"""

import struct
from dataclasses import dataclass, field
from typing import Optional, Sequence, Tuple, Union

# hts_engine reads header lines and pattern tokens into buffers of this size.
_MAX_LINE = 1023
# The tree of duration and global-variance models.
_SINGLE_STATE = 2


@dataclass(frozen=True)
class Question:
    """A named yes/no question about a label: yes when any pattern matches."""
    name: str
    patterns: Tuple[str, ...]


@dataclass(eq=False)
class Pdf:
    """A diagonal Gaussian: means and variances of the static and dynamic
    coefficients, window by window ([static..., delta..., delta-delta...]);
    MSD streams add the weight of the voiced (continuous) space, 0..1."""
    mean: Sequence[float]
    variance: Sequence[float]
    voiced_weight: Optional[float] = None


@dataclass(eq=False)
class Node:
    question: Question
    yes: Union["Node", Pdf]
    no: Union["Node", Pdf]


@dataclass
class Tree:
    """The decision tree of one state, for the labels matching one of
    `patterns` (hts trees are usually for every label: "*")."""
    state: int
    root: Union[Node, Pdf]
    patterns: Tuple[str, ...] = ("*",)


@dataclass
class Model:
    """Trees in the order hts_engine searches them: for a state it takes the
    first tree of that state whose patterns match the label."""
    trees: Tuple[Tree, ...]


@dataclass(frozen=True)
class Window:
    """Regression window over neighbouring frames, centred on the middle one."""
    coefficients: Tuple[float, ...]


STATIC_WINDOW = Window((1.0,))
DELTA_WINDOW = Window((-0.5, 0.0, 0.5))
ACCELERATION_WINDOW = Window((1.0, -2.0, 1.0))


@dataclass
class Stream:
    """A parameter stream. hts_engine takes the streams by position: first the
    spectrum (mel-cepstrum), then log F0 (an MSD stream of one coefficient),
    then optionally the low-pass filter of the mixed excitation."""
    name: str
    vector_length: int
    windows: Tuple[Window, ...]
    model: Model
    is_msd: bool = False
    gv: Optional[Model] = None
    options: Tuple[Tuple[str, str], ...] = ()


@dataclass
class Voice:
    sampling_frequency: int
    frame_period: int
    num_states: int
    duration: Model
    streams: Tuple[Stream, ...]
    fullcontext_format: str
    fullcontext_version: str = "1.0"
    voice_version: str = "1.0"
    gv_off_context: Tuple[str, ...] = ()
    comment: str = ""


class VoiceError(ValueError):
    """The voice cannot be written as a file that hts_engine loads and synthesises with."""


# ---------------------------------------------------------------- checks

def _check_token(kind, text, forbidden=""):
    """Names and patterns are read as space-separated, optionally quoted tokens."""
    if not text or text.startswith(","):
        raise VoiceError(f"{kind} {text!r} is empty or starts with ','")
    bad = [c for c in text if c.isspace() or c in "\"'" + forbidden]
    if bad:
        raise VoiceError(f"{kind} {text!r} contains {bad[0]!r}")
    if len(text.encode("utf-8")) > _MAX_LINE:
        raise VoiceError(f"{kind} {text[:40]!r}... is longer than {_MAX_LINE} bytes")


def _check_question(question):
    _check_token("question name", question.name)
    if not question.patterns:
        raise VoiceError(f"question {question.name} has no pattern")
    for pattern in question.patterns:
        _check_token(f"pattern of question {question.name}", pattern)


def _check_pdf(pdf, where, length, is_msd):
    if len(pdf.mean) != length or len(pdf.variance) != length:
        raise VoiceError(f"{where}: a pdf needs {length} means and variances, "
                         f"got {len(pdf.mean)} and {len(pdf.variance)}")
    if any(not v > 0.0 for v in pdf.variance):
        raise VoiceError(f"{where}: variances must be positive")
    if is_msd != (pdf.voiced_weight is not None):
        raise VoiceError(f"{where}: a voiced weight belongs to the pdfs of MSD streams only")
    if is_msd and not 0.0 <= pdf.voiced_weight <= 1.0:
        raise VoiceError(f"{where}: voiced weight {pdf.voiced_weight} is outside 0..1")


def _check_model(model, where, states, length, is_msd):
    for tree in model.trees:
        if tree.state not in states:
            raise VoiceError(f"{where}: tree of state {tree.state}, expected one of {list(states)}")
        for pattern in tree.patterns:
            _check_token(f"{where}: tree pattern", pattern, forbidden=",{}[]")
        for item in _walk(tree.root):
            if not isinstance(item, (Node, Pdf)):
                raise VoiceError(f"{where}, state {tree.state}: {item!r} is neither a node nor a pdf")
        for _, pdf in _tree_pdfs(tree).values():
            _check_pdf(pdf, f"{where}, state {tree.state}", length, is_msd)
        for question in _tree_questions(tree):
            _check_question(question)
    # hts_engine reads past its tree list for a state no tree serves.
    for state in states:
        trees = [tree for tree in model.trees if tree.state == state]
        if not trees or "*" not in trees[-1].patterns:
            raise VoiceError(f"{where}: the last tree of state {state} must serve every label ('*')")


def _check_voice(voice):
    if voice.sampling_frequency <= 0 or voice.frame_period <= 0 or voice.num_states <= 0:
        raise VoiceError("sampling frequency, frame period and number of states must be positive")
    if len(voice.streams) not in (2, 3):
        raise VoiceError(f"hts_engine synthesises from 2 or 3 streams, got {len(voice.streams)}")
    names = [stream.name for stream in voice.streams]
    if len(set(names)) != len(names):
        raise VoiceError(f"stream names repeat: {names}")
    lf0 = voice.streams[1]
    if lf0.vector_length != 1 or not lf0.is_msd:
        raise VoiceError("the second stream (log F0) must be an MSD stream of one coefficient")
    if len(voice.streams) == 3 and voice.streams[2].vector_length % 2 == 0:
        raise VoiceError("the low-pass filter stream needs an odd number of coefficients")
    _check_model(voice.duration, "duration", (_SINGLE_STATE,), voice.num_states, False)
    all_states = range(_SINGLE_STATE, _SINGLE_STATE + voice.num_states)
    for stream in voice.streams:
        _check_token("stream name", stream.name, forbidden=",[]:")
        if stream.vector_length <= 0 or not stream.windows:
            raise VoiceError(f"stream {stream.name} needs a vector length and windows")
        for window in stream.windows:
            if not window.coefficients:
                raise VoiceError(f"stream {stream.name} has an empty window")
        length = stream.vector_length * len(stream.windows)
        _check_model(stream.model, f"stream {stream.name}", all_states, length, stream.is_msd)
        if stream.gv is not None:
            _check_model(stream.gv, f"global variance of {stream.name}", (_SINGLE_STATE,),
                         stream.vector_length, False)
    for pattern in voice.gv_off_context:
        _check_token("GV_OFF_CONTEXT pattern", pattern)


# ---------------------------------------------------------------- trees

def _walk(root):
    """Nodes and leaves breadth first, the order hts_engine needs: a node's
    line comes before the lines of its children."""
    queue = [root]
    for item in queue:
        if isinstance(item, Node):
            queue += [item.no, item.yes]
    return queue


def _tree_pdfs(tree):
    """The distinct leaves of a tree, numbered from 1 in this order: {id: (number, pdf)}."""
    pdfs = {}
    for item in _walk(tree.root):
        if isinstance(item, Pdf) and id(item) not in pdfs:
            pdfs[id(item)] = (len(pdfs) + 1, item)
    return pdfs


def _tree_questions(tree):
    return [item.question for item in _walk(tree.root) if isinstance(item, Node)]


def _model_questions(model):
    """Questions the trees ask, once each, in order of first use."""
    questions = {}
    for tree in model.trees:
        for question in _tree_questions(tree):
            known = questions.setdefault(question.name, question)
            if known.patterns != question.patterns:
                raise VoiceError(f"two questions are named {question.name}")
    return list(questions.values())


def _quoted(texts):
    return ",".join(f'"{text}"' for text in texts)


def tree_text(model, leaf_prefix):
    """The tree file of a model: its questions, then one tree per entry.

    Leaves are named leaf_prefix + state + "_" + pdf number; hts_engine takes
    the pdf number from the digits at the end of the name."""
    lines = [f'QS "{q.name}" {{ {_quoted(q.patterns)} }}' for q in _model_questions(model)]
    for tree in model.trees:
        pdfs = _tree_pdfs(tree)
        nodes = [item for item in _walk(tree.root) if isinstance(item, Node)]
        node_ids = {id(node): -index for index, node in enumerate(nodes)}

        def name(item):
            if isinstance(item, Pdf):
                return f'"{leaf_prefix}{tree.state}_{pdfs[id(item)][0]}"'
            return str(node_ids[id(item)])

        lines.append("")
        lines.append(f"{{{','.join(tree.patterns)}}}[{tree.state}]")
        if not nodes:
            lines.append(name(tree.root))
            continue
        lines.append("{")
        lines += [f'{node_ids[id(node)]:4d} "{node.question.name}" {name(node.no)} {name(node.yes)}'
                  for node in nodes]
        lines.append("}")
    return "\n".join(lines) + "\n"


def pdf_bytes(model):
    """The pdf file of a model: the number of pdfs of each tree (uint32), then
    every pdf (means, variances, voiced weight of MSD streams) as float32, all
    little-endian, tree by tree."""
    per_tree = [_tree_pdfs(tree) for tree in model.trees]
    data = [struct.pack(f"<{len(per_tree)}I", *(len(pdfs) for pdfs in per_tree))]
    for pdfs in per_tree:
        for _, pdf in pdfs.values():
            values = list(pdf.mean) + list(pdf.variance)
            if pdf.voiced_weight is not None:
                values.append(pdf.voiced_weight)
            data.append(struct.pack(f"<{len(values)}f", *values))
    return b"".join(data)


def window_text(window):
    return " ".join([str(len(window.coefficients))] + [repr(float(c)) for c in window.coefficients]) + "\n"


# ---------------------------------------------------------------- file

def _header_lines(voice, positions):
    names = [stream.name for stream in voice.streams]
    lines = ["[GLOBAL]",
             f"HTS_VOICE_VERSION:{voice.voice_version}",
             f"SAMPLING_FREQUENCY:{voice.sampling_frequency}",
             f"FRAME_PERIOD:{voice.frame_period}",
             f"NUM_STATES:{voice.num_states}",
             f"NUM_STREAMS:{len(voice.streams)}",
             f"STREAM_TYPE:{','.join(names)}",
             f"FULLCONTEXT_FORMAT:{voice.fullcontext_format}",
             f"FULLCONTEXT_VERSION:{voice.fullcontext_version}"]
    if voice.gv_off_context:
        lines.append(f"GV_OFF_CONTEXT:{_quoted(voice.gv_off_context)}")
    lines.append(f"COMMENT:{voice.comment}")
    lines.append("[STREAM]")
    per_stream = (
        ("VECTOR_LENGTH", lambda s: str(s.vector_length)),
        ("IS_MSD", lambda s: "1" if s.is_msd else "0"),
        ("NUM_WINDOWS", lambda s: str(len(s.windows))),
        ("USE_GV", lambda s: "1" if s.gv is not None else "0"),
        ("OPTION", lambda s: ",".join(f"{key}={value}" for key, value in s.options)),
    )
    for key, value in per_stream:
        lines += [f"{key}[{stream.name}]:{value(stream)}" for stream in voice.streams]
    lines.append("[POSITION]")
    lines += [f"{key}:{','.join(f'{first}-{last}' for first, last in ranges)}"
              for key, ranges in positions]
    lines.append("[DATA]")
    for line in lines:
        if len(line.encode("utf-8")) > _MAX_LINE:
            raise VoiceError(f"header line {line[:40]!r}... is longer than {_MAX_LINE} bytes")
    if len(_quoted(voice.gv_off_context)) + len("GV-Off {  }") > _MAX_LINE:
        raise VoiceError("GV_OFF_CONTEXT is too long")
    return lines


def _sections(voice):
    """(position key, [file bytes, ...]) in the order the payload holds them."""
    streams = voice.streams
    sections = [("DURATION_PDF", [pdf_bytes(voice.duration)]),
                ("DURATION_TREE", [tree_text(voice.duration, "dur_s").encode("utf-8")])]
    sections += [(f"STREAM_WIN[{s.name}]", [window_text(w).encode("ascii") for w in s.windows])
                 for s in streams]
    sections += [(f"STREAM_PDF[{s.name}]", [pdf_bytes(s.model)]) for s in streams]
    sections += [(f"STREAM_TREE[{s.name}]", [tree_text(s.model, f"{s.name.lower()}_s").encode("utf-8")])
                 for s in streams]
    sections += [(f"GV_PDF[{s.name}]", [pdf_bytes(s.gv)]) for s in streams if s.gv is not None]
    sections += [(f"GV_TREE[{s.name}]", [tree_text(s.gv, f"gv_{s.name.lower()}_s").encode("utf-8")])
                 for s in streams if s.gv is not None]
    return sections


def voice_bytes(voice):
    """The whole .htsvoice file of a voice."""
    _check_voice(voice)
    positions, payload, offset = [], [], 0
    for key, files in _sections(voice):
        ranges = []
        for data in files:
            ranges.append((offset, offset + len(data) - 1))
            payload.append(data)
            offset += len(data)
        positions.append((key, ranges))
    header = "\n".join(_header_lines(voice, positions)) + "\n"
    return header.encode("utf-8") + b"".join(payload)


def write_voice(voice, path):
    data = voice_bytes(voice)
    with open(path, "wb") as stream:
        stream.write(data)
    return len(data)


# ---------------------------------------------------------------- reading

@dataclass
class VoiceFile:
    """A voice file split as hts_engine splits it: the key/value lines of each
    header section, and the payload the positions point into."""
    sections: dict = field(default_factory=dict)
    payload: bytes = b""

    def ranges(self, key):
        """The files a [POSITION] entry names, as bytes of the payload."""
        result = []
        for item in self.sections["POSITION"][key].split(","):
            first, last = (int(n) for n in item.split("-"))
            if not 0 <= first <= last < len(self.payload):
                raise VoiceError(f"{key}: range {item} is outside the payload of {len(self.payload)} bytes")
            result.append(self.payload[first:last + 1])
        return result


def read_voice_file(data):
    """Parse the header of .htsvoice bytes (the sections must come in hts order)."""
    voice_file = VoiceFile()
    offset = 0
    for section in ("GLOBAL", "STREAM", "POSITION", "DATA"):
        end = data.index(b"\n", offset)
        if data[offset:end] != f"[{section}]".encode("ascii"):
            raise VoiceError(f"expected [{section}] at byte {offset}, found {data[offset:end][:20]!r}")
        offset = end + 1
        if section == "DATA":
            break
        entries = voice_file.sections[section] = {}
        while not data.startswith(b"[", offset):
            end = data.index(b"\n", offset)
            key, _, value = data[offset:end].decode("utf-8").partition(":")
            entries[key] = value
            offset = end + 1
    voice_file.payload = data[offset:]
    return voice_file
