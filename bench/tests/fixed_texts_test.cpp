/*
 * Checks the fixed benchmark texts: the word counts of the first-audio sentences, how
 * wordsWithoutPunctuation splits and repeats words, its throw when there are no words, and the
 * lengths and contents of longWord and longNumber.
 */
#include "bench_text.h"
#include "fixed_texts.h"

#include <gtest/gtest.h>

#include <string>

using namespace veltra::bench;

namespace {

// Code points of a UTF-8 text: the bytes that do not continue a character.
std::size_t characterCount(const std::string& text)
{
    // For example, "а" is the bytes 0xD0 0xB0. Only 0xB0 has the top bits 10, so the pair counts
    // as one character.
    std::size_t count = 0;
    for (const char byte : text)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

TEST(FixedTextsTest, FirstAudioSentencesHaveTheirWordCounts)
{
    for (const CountedSentence& sentence : kFirstAudioSentences)
        EXPECT_EQ(wordCount(sentence.text), sentence.words) << sentence.text;
}

TEST(FixedTextsTest, WordsWithoutPunctuationRepeatTheTextsWordsSplitAtEveryOtherCharacter)
{
    BenchText text;
    text.sentences = {"Кто-то пришёл, «вчера» — в 5 часов!", "Да."};
    // The hyphen splits "Кто-то" into two words, while the commas, guillemets, dash and
    // exclamation mark disappear.
    EXPECT_EQ(wordsWithoutPunctuation(text, 4), "Кто то пришёл вчера");
    // After "Да", the last word of the last sentence, the words start again from the first
    // sentence, so the ninth word is "Кто" again.
    EXPECT_EQ(wordsWithoutPunctuation(text, 9), "Кто то пришёл вчера в 5 часов Да Кто");
    const std::string many = wordsWithoutPunctuation(text, 1000);
    EXPECT_EQ(wordCount(many), 1000u);
    EXPECT_EQ(many.find_first_of(".,!-"), std::string::npos);
}

TEST(FixedTextsTest, WordsWithoutPunctuationNeedAWord)
{
    BenchText text;
    text.sentences = {"— …", "!"};
    // Neither sentence holds a single word, so no count of words can be reached, and the call
    // throws.
    EXPECT_THROW(wordsWithoutPunctuation(text, 3), std::runtime_error);
}

TEST(FixedTextsTest, LongInputsHaveTheirLengthAsOneWord)
{
    const std::string word = longWord(20000);
    EXPECT_EQ(characterCount(word), 20000u);
    EXPECT_EQ(word.size(), 40000u);  // Cyrillic letters only, two bytes each
    EXPECT_EQ(word.substr(0, 6), "абв");
    EXPECT_EQ(wordCount(word), 1u);

    const std::string number = longNumber(10000);
    EXPECT_EQ(number.size(), 10000u);
    EXPECT_EQ(number.substr(0, 12), "123456789012");
    EXPECT_EQ(number.find_first_not_of("0123456789"), std::string::npos);
}

}
