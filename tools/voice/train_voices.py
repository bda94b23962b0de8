#!/usr/bin/python3
"""Train the two voices from the festvox-ru corpus and write them to data/voices/.

    /usr/bin/python3 tools/voice/train_voices.py

Labels come from our own pipeline (veltra-say, "TextToLabs"); intermediate
data (features, labels, the evaluation report) go to the work folder. After
training, the voices are evaluated on the held-out utterances, checked to
speak every label of a set of texts, and the sample sentences are written.
docs/voices.md describes the method.
"""

import argparse
import json
import os
import sys
import time

from voicetrain import dataset, features, pipeline, samples, speech_check_texts

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# The voices the configuration loads: the Russian voice at 48 kHz (5 ms
# frames of 240 samples), the Belarusian one at 44.1 kHz (220 samples).
ANALYSES = {
    "ru": features.Analysis(sampling_frequency=48000, frame_period=240, alpha=0.55, order=34, fft_length=2048),
    "be": features.Analysis(sampling_frequency=44100, frame_period=220, alpha=0.53, order=34, fft_length=2048),
}
VOICE_FILES = {"ru": "st_ru_kalvent.htsvoice", "be": "st_be_kalvent.htsvoice"}


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--corpus", default="/work/cache/festvox-ru",
                        help="the unpacked festvox-ru package (or its voice folder)")
    parser.add_argument("--veltra", default=os.path.join(REPOSITORY, "build", "bin", "veltra-say"))
    parser.add_argument("--db", default=os.path.join(REPOSITORY, "build", "resources.db"))
    parser.add_argument("--work", default="/work/cache/voice-train", help="folder of intermediate data")
    parser.add_argument("--voices", default=os.path.join(REPOSITORY, "data", "voices"))
    parser.add_argument("--samples", default=os.path.join(REPOSITORY, "docs", "samples"))
    parser.add_argument("--fortunes", default="/work/cache/fortunes-ru",
                        help="the unpacked fortunes-ru package, texts for the speech check")
    parser.add_argument("--jobs", type=int, default=2)
    args = parser.parse_args(argv)

    log = pipeline.Log()
    os.makedirs(args.work, exist_ok=True)
    os.makedirs(args.voices, exist_ok=True)
    settings = dataset.Settings(args.corpus, args.veltra, args.db, args.work, tuple(ANALYSES.values()), args.jobs)
    targets = [pipeline.VoiceTarget(language, ANALYSES[language], os.path.join(args.voices, VOICE_FILES[language]))
               for language in ("ru", "be")]
    held = pipeline.train(settings, targets, log)
    report = {"training_seconds": round(time.time() - log.start_wall, 1),
              "training_processor_seconds": round(pipeline.processor_seconds() - log.start_cpu, 1),
              "voice_bytes": {target.language: os.path.getsize(target.path) for target in targets}}
    report["held_out"] = {target.language: vars(score) for target, score in
                          zip(targets, pipeline.evaluate(held, targets, log))}
    failures = []
    voice_paths = {target.language: target.path for target in targets}
    try:
        report["samples"] = samples.write(voice_paths, args.veltra, args.db, args.samples)
    except Exception as error:  # the voices stand; the report names what failed
        failures.append(f"samples: {error}")
    problems = speech_check_texts.check(voice_paths, args.veltra, args.db, args.corpus, args.fortunes, log)
    report["speech_check_problems"] = [f"{problem.text}: {problem.issue}" for problem in problems]
    failures += report["speech_check_problems"]
    report["failures"] = failures
    with open(os.path.join(args.work, "report.json"), "w", encoding="utf-8") as stream:
        json.dump(report, stream, ensure_ascii=False, indent=2)
    log(f"report: {os.path.join(args.work, 'report.json')}; {len(failures)} failures")
    for failure in failures:
        log(f"FAILED {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
