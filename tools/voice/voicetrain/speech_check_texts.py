"""The texts the trained voices must speak without failure or silence: corpus
prompts, fortunes-ru, a Belarusian text, numbers, Latin letters and words,
and punctuation spoken aloud; each through our pipeline for its language."""

import glob
import os

from . import corpus, labels, speech_check

# Every CORPUS_STEP-th corpus prompt and every FORTUNE_STEP-th fortune.
CORPUS_STEP = 10
FORTUNE_STEP = 200

BELARUSIAN = (
    "Беларусь — краіна на ўсходзе Еўропы. Сталіца — горад Мінск.",
    "Дзяўчынка ішла па сцяжынцы праз лес і спявала вясёлую песеньку.",
    "Цёплы вецер дзьмуў з поўдня, і ў садзе зацвілі яблыні ды вішні.",
    "Ці чуеш ты, як шуміць джала дажджу над дахам?",
)
NUMBERS = ("0 1 2 3 4 5 6 7 8 9 10 11 19 20 21 99 100 101 999 1000 1001 2024 12345 1000000 7654321",
           "Сумма 1 234 567 рублей, 3-й раз, 1999-2024 годы, -15 градусов.")
LATIN = ("A B C D E F G H I J K L M N O P Q R S T U V W X Y Z",
         "USB, PDF, Linux, iPhone, Windows XP и HTML5.")
PUNCTUATION = ("Точка. Запятая, тире - двоеточие: вопрос? Восклицание! (скобки) «кавычки» многоточие...",
               "; / + = % № @ # $ & * _ ~ ^ | \\ < >")


def _fortunes(root):
    texts = []
    for path in sorted(glob.glob(os.path.join(root, "usr", "share", "games", "fortunes", "ru", "*"))):
        if os.path.islink(path) or path.endswith(".dat"):
            continue
        with open(path, encoding="utf-8", errors="replace") as stream:
            texts += [piece.strip() for piece in stream.read().split("\n%\n") if piece.strip()]
    return texts[::FORTUNE_STEP]


def texts(corpus_root, fortunes_root):
    """[(language, text, speak punctuation)] to check."""
    prompts = [text for _, text in corpus.parse_prompts(
        open(os.path.join(corpus.find_voice_dir(corpus_root), corpus.PROMPTS), encoding="utf-8"))]
    russian = [corpus.engine_text(text) for text in prompts[::CORPUS_STEP]] + _fortunes(fortunes_root)
    russian += list(NUMBERS) + list(LATIN)
    belarusian = list(BELARUSIAN) + list(NUMBERS) + list(LATIN)
    return ([("ru", text, False) for text in russian] + [("ru", text, True) for text in PUNCTUATION]
            + [("be", text, False) for text in belarusian] + [("be", text, True) for text in PUNCTUATION])


def check(voice_paths, veltra, database, corpus_root, fortunes_root, log):
    """Problems found speaking every text with its language's voice."""
    found = []
    cases = texts(corpus_root, fortunes_root)
    for language, text, punctuation in cases:
        try:
            label_lines = labels.run_labels(veltra, database, text, language, punctuation)
        except labels.EngineFailure as error:
            found.append(speech_check.Problem(f"[{language}] {text}", f"labels: {error}"))
            continue
        found += [speech_check.Problem(f"[{language}] {problem.text}", problem.issue)
                  for problem in speech_check.problems(voice_paths[language], text, label_lines)]
    log(f"speech check: {len(cases)} texts, {len(found)} problems")
    return found
