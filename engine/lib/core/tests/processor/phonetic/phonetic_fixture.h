#pragma once

#include <base/enum.h>
#include <base/type/index_position.h>
#include <core/data/data/phoneme.h>
#include <core/data/token/accent_group_end_token.h>
#include <core/data/token/accent_group_start_token.h>
#include <core/data/token/phoneme_token.h>
#include <core/data/token/phonemic_word_token.h>
#include <core/data/token/phrase_end_token.h>
#include <core/data/token/phrase_start_token.h>
#include <core/data/token/syntagma_end_token.h>
#include <core/data/token/syntagma_start_token.h>
#include <core/data/token/word_end_token.h>
#include <core/data/token/word_start_token.h>
#include <core/processor/phonetic/letter_to_phoneme_conversion_ru_processor.h>
#include <core/processor/phonetic/phoneme_replacement_processor.h>
#include <core/processor/processor_base.h>
#include <core/resource/resource/dictionary/simple_dictionary.h>
#include <core_test/processor_fixture.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace tts { namespace engine { namespace test {

// Phonemic words in the notation of PhoneticFixture::appendWords and the
// phonemes they convert to in that of PhoneticFixture::phonemes.
struct PhonemeCase
{
    const char* words;
    const char* phonemes;
};

// The phonetic processors of the Russian pipeline over lists as the stage
// before them leaves them, with their dictionaries registered under their
// pipeline names: "под" reduces its own stressed о as a secondary word,
// "радио" keeps its unstressed о, "ванна" keeps its double н.
//
// Lists are written as accent groups in brackets, in one phrase and one
// syntagma. Phonemic words: "[на !дому+]" is one group of на and the
// primary word дому stressed on у ("+" follows the stressed letter, "!"
// marks the primary word); each word gets a position token before it.
// Phonemes: "[n a | d a m uu]", words separated by "|"; a word may begin
// with its text, "ванна: v aa n n a" (the text is empty otherwise).
class PhoneticFixture : public ProcessorFixture
{
protected:
    PhoneticFixture()
    {
        addDictionary("NotFullQualityODict", "dictionaries\\pronunciation\\not_full_quality_o_dict.txt", "под\n");
        addDictionary("ForbidOtoADictDb", "dictionaries\\pronunciation\\forbid_o_to_a_dict.txt", "# never a\nрадио\n");
        addDictionary("PreserveDoubleConsonantsDictDb",
                      "dictionaries\\pronunciation\\preserve_double_consonants_dict.txt", "ванна\n");
    }

    std::unique_ptr<LetterToPhonemeConversionRuProcessor> converter()
    {
        return makeProcessor<LetterToPhonemeConversionRuProcessor>(
            {{"TtsLang", "ru"},
             {"Prepositions", "Prepositions"},
             {"NotFullQualityODict", "NotFullQualityODict"},
             {"ForbidOtoADictDb", "ForbidOtoADictDb"}},
            "LetterToPhonemeConversionRu");
    }

    std::unique_ptr<PhonemeReplacementProcessor> replacer()
    {
        return makeProcessor<PhonemeReplacementProcessor>(
            {{"PreserveDoubleConsonantsDictDb", "PreserveDoubleConsonantsDictDb"}}, "PhonemeReplacement");
    }

    // Fills the list with accent groups of phonemic words.
    void appendWords(const std::string& groups)
    {
        appendPhrase(groups, [&](const std::string& group) {
            std::istringstream words(group);
            std::string word;
            while (words >> word)
            {
                position(m_position++);
                append(phonemicWord(word));
            }
        });
    }

    // Fills the list with accent groups of phonemes.
    void appendPhonemes(const std::string& groups)
    {
        appendPhrase(groups, [&](const std::string& group) {
            std::istringstream words(group);
            std::string word;
            while (std::getline(words, word, '|'))
                appendPhonemeWord(word);
        });
    }

    // Runs the processor over the list and keeps the warnings it logged.
    void run(ProcessorBase& processor)
    {
        const std::size_t logged = env.listener.messages.size();
        processor.run(list);
        warnings.clear();
        for (std::size_t i = logged; i < env.listener.messages.size(); ++i)
            if (env.listener.messages[i].severity == SEVERITY_WARNING)
                warnings.push_back(env.listener.messages[i].text);
    }

    // Converts each case in a list of its own; none may warn.
    void expectConverted(ProcessorBase& processor, const std::vector<PhonemeCase>& cases)
    {
        for (const PhonemeCase& c : cases)
        {
            SCOPED_TRACE(c.words);
            list.removeAll<TokenBase>();
            appendWords(c.words);
            run(processor);
            EXPECT_EQ(phonemes(), c.phonemes);
            EXPECT_EQ(warnings, std::vector<std::string>());
        }
    }

    // The accent groups of the list in the phoneme notation; a phonemic word
    // still in a group is written as its text.
    std::string phonemes() const
    {
        std::string text;
        bool isFirstInGroup = true;
        bool isFirstInWord = true;
        for (TokenPtr<TokenBase> token = list.first(); token; token = list.findR<TokenBase>(token))
        {
            switch (token->type())
            {
            case TT_ACCENT_GROUP_START:
                text += text.empty() ? "[" : " [";
                isFirstInGroup = true;
                break;
            case TT_ACCENT_GROUP_END:
                text += "]";
                break;
            case TT_WORD_START:
                text += isFirstInGroup ? "" : " | ";
                isFirstInGroup = false;
                isFirstInWord = true;
                break;
            case TT_PHONEME:
                text += isFirstInWord ? "" : " ";
                text += enumeration::toString(tokenCast<PhonemeToken>(token)->getValue());
                isFirstInWord = false;
                break;
            case TT_PHONEMIC_WORD:
                text += isFirstInGroup ? "" : " ";
                text += tokenCast<PhonemicWordToken>(token)->getValue().c_str();
                isFirstInGroup = false;
                break;
            default:
                break;
            }
        }
        return text;
    }

    // The texts of the word starts of the list, in order.
    std::vector<std::string> wordStartTexts() const
    {
        std::vector<std::string> texts;
        for (TokenPtr<WordStartToken> start = list.findR<WordStartToken>(); start; start = list.findR<WordStartToken>(start))
            texts.push_back(start->getValue().c_str());
        return texts;
    }

    // Warnings of the last run.
    std::vector<std::string> warnings;

private:
    void addDictionary(const char* name, const char* path, const char* lines)
    {
        db.blob(path, lines);
        addResource<SimpleDictionary>(name, {{"path", path}});
    }

    // A phrase with one syntagma holding the bracketed groups of the text;
    // `appendGroup` fills each group from the text between its brackets.
    template <typename AppendGroup>
    void appendPhrase(const std::string& groups, AppendGroup appendGroup)
    {
        append(token::make<PhraseStartToken>());
        append(token::make<SyntagmaStartToken>(CT_1, PAUSE_DOT, false, false));
        const std::regex group("\\[([^\\]]*)\\]");
        for (std::sregex_iterator it(groups.begin(), groups.end(), group), end; it != end; ++it)
        {
            append(token::make<AccentGroupStartToken>());
            appendGroup((*it)[1].str());
            append(token::make<AccentGroupEndToken>());
        }
        append(token::make<SyntagmaEndToken>());
        append(token::make<PhraseEndToken>());
    }

    // "!до+м": primary, stressed on the letter before "+".
    TokenPtr<PhonemicWordToken> phonemicWord(std::string word)
    {
        const bool isPrimary = !word.empty() && word[0] == '!';
        if (isPrimary)
            word.erase(0, 1);
        IndexPosition stress;
        const std::size_t mark = word.find('+');
        if (mark != std::string::npos)
        {
            word.erase(mark, 1);
            stress.setPosition(text(word.substr(0, mark).c_str()).charCount() - 1);
        }
        return token::make<PhonemicWordToken>(env.allocator, text(word.c_str()), stress, isPrimary);
    }

    void appendPhonemeWord(const std::string& word)
    {
        std::istringstream items(word);
        std::string item;
        std::vector<Phoneme> phonemes;
        std::string wordText;
        while (items >> item)
        {
            if (item.back() == ':')
            {
                wordText = item.substr(0, item.size() - 1);
                continue;
            }
            bool isOk = false;
            phonemes.push_back(enumeration::fromString<Phoneme>(item.c_str(), isOk));
            EXPECT_TRUE(isOk) << item;
        }
        append(token::make<WordStartToken>(env.allocator, text(wordText.c_str())));
        for (const Phoneme phoneme : phonemes)
            append(token::make<PhonemeToken>(phoneme));
        append(token::make<WordEndToken>());
    }

    int m_position = 0;
};

} } }
