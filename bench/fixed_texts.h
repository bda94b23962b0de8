#pragma once

#include "bench_text.h"

#include <cstddef>
#include <string>

namespace veltra { namespace bench {

// A fixed sentence and its number of words.
struct CountedSentence
{
    std::size_t words;
    const char* text;
};

// The sentences of the first-audio figures: one, ten and forty words, in
// this order; the first is also the message of the whole-speech figures.
extern const CountedSentence kFirstAudioSentences[3];

// A Belarusian sentence, for speaking in both languages.
extern const char* const kBelarusianSentence;

// A one-word message of the same letters in Russian and in Belarusian.
extern const char* const kMessageOfBothLanguages;

// Long inputs that must not make the text path slow.

// The words of `text` in turn, from the first again after the last, joined
// by single spaces, until there are `words`: no punctuation, so the text is
// one sentence without a pause. A word is a run of letters and digits; every
// other character (punctuation, a hyphen, a dash) separates words.
std::string wordsWithoutPunctuation(const BenchText& text, std::size_t words);

// One word of `letters` Cyrillic letters: the Russian alphabet over and over.
std::string longWord(std::size_t letters);

// A number of `digits` digits: 1234567890 over and over.
std::string longNumber(std::size_t digits);

// `piece` `count` times over (hostile inputs: ", " 300,000 times, a mark a
// million times, a character of a script the engine does not read).
std::string repeatedText(const std::string& piece, std::size_t count);

// A word inside `depth` nested elements of the markup the engine reads.
std::string nestedMarkup(std::size_t depth);

} }
