"""Sample sentences of each language, synthesised by the trained voices."""

import os

from . import hts, labels

SENTENCES = {
    "ru": (
        "Добрый день! Как ваши дела?",
        "Корабль медленно вошёл в гавань.",
        "В 2024 году открылось 45 новых школ.",
    ),
    "be": (
        "Добры дзень! Як справы?",
        "Беларуская мова мае свае асаблівасці.",
        "У лесе жыве шмат звяроў і птушак.",
    ),
}
INDEX = "README.md"


def write(voice_paths, veltra, database, folder):
    """Writes <language>_<n>.wav for every sentence of every language whose
    voice is given ({language: voice path}) and an index of their texts;
    returns the files written."""
    os.makedirs(folder, exist_ok=True)
    rows, written = [], []
    for language, voice_path in voice_paths.items():
        for number, text in enumerate(SENTENCES[language], 1):
            name = f"{language}_{number}.wav"
            label_lines = labels.run_labels(veltra, database, text, language)
            audio = hts.run(voice_path, label_lines, outputs=("-ow",))["-ow"]
            with open(os.path.join(folder, name), "wb") as stream:
                stream.write(audio)
            rows.append(f"| {name} | {language} | {text} |")
            written.append(name)
    with open(os.path.join(folder, INDEX), "w", encoding="utf-8") as stream:
        stream.write("# Voice samples\n\n"
                     "Written by `tools/voice/train_voices.py` with the voices it trained (hts_engine, "
                     "the voices' own durations); docs/voices.md describes them. Both voices are the "
                     "Russian speaker of the festvox-ru corpus: the Belarusian one reads Belarusian "
                     "labels with Russian sounds.\n\n"
                     "| File | Language | Text |\n|---|---|---|\n" + "\n".join(rows) + "\n")
    return written
