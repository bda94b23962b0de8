"""The phone label files of the festvox-ru speech corpus (lab/<id>.lab,
festival/xwaves format): a header ending with a line "#", then one line
"end-time number phone" per recorded phone."""


def label_lines(lines):
    """(line, fields) of every line after the header that is not blank."""
    lines = iter(lines)
    for line in lines:
        if line.strip() == "#":
            break
    else:
        raise ValueError("no '#' line ends the label header")
    for line in lines:
        fields = line.split()
        if fields:
            yield line, fields
