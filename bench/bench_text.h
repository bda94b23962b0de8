#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace veltra { namespace bench {

// A text as the voice front-end hands it to the engine: one sentence a run.
// The file has one sentence per line (empty lines are skipped); a word is a
// blank-separated piece with a letter or digit in it.
struct BenchText
{
    std::vector<std::string> sentences;
    std::size_t words = 0;
};

// Throws std::runtime_error when the file cannot be read or holds no word.
BenchText readBenchText(const std::string& path);

// Sentences of `text` in turn, from the first again after the last, until
// they hold at least `words` words.
BenchText repeatedText(const BenchText& text, std::size_t words);

std::size_t wordCount(const std::string& sentence);

} }
