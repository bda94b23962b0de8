#include <core/processor/phonetic/pronunciation_normalization_processor.h>
#include <core/processor/processor_rt.h>
#include <core/processor/processor_run_times.h>
#include <core/resource/resource/dictionary/pronunciation_dictionary.h>
#include <core_test/failure.h>

#include "phonetic_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

struct Case
{
    const char* words;
    const char* normalized;
};

// The dictionaries under their pipeline names: "всего" is pronounced
// "фсево" with its stress on the last о, "сегодня" "севодня" with the
// word's own stress; "много" keeps its "ого" and "сего" its "его".
class PronunciationNormalizationTest : public test::PhoneticFixture
{
protected:
    PronunciationNormalizationTest()
    {
        addList<PronunciationDictionary>("PronunciationDict", "dictionaries\\pronunciation\\pronunciation_dict.txt",
                                         "всего = фсево+\nсегодня = севодня\n");
        addList<SimpleDictionary>("OgoEndWordDictDb", "dictionaries\\pronunciation\\ogo_end_dict.txt", "много\n");
        addList<SimpleDictionary>("EgoEndWordDictDb", "dictionaries\\pronunciation\\ego_end_dict.txt", "сего\n");
    }

    std::unique_ptr<PronunciationNormalizationProcessor> normalizer()
    {
        return makeProcessor<PronunciationNormalizationProcessor>({{"PronunciationDict", "PronunciationDict"},
                                                                   {"OgoEndWordDictDb", "OgoEndWordDictDb"},
                                                                   {"EgoEndWordDictDb", "EgoEndWordDictDb"}},
                                                                  "PronunciationNormalization");
    }

    // Normalizes each case in a list of its own.
    void expectNormalized(const std::vector<Case>& cases)
    {
        const auto processor = normalizer();
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.words);
            list.removeAll<TokenBase>();
            appendWords(c.words);
            processor->run(list);
            EXPECT_EQ(words(), c.normalized);
        }
    }

    // The phonemic words in the notation of appendWords.
    std::string words() const
    {
        std::string text;
        for (TokenPtr<TokenBase> token = list.first(); token; token = list.findR<TokenBase>(token))
        {
            if (token->type() == TT_ACCENT_GROUP_START)
                text += text.empty() ? "[" : " [";
            else if (token->type() == TT_ACCENT_GROUP_END)
                text += "]";
            else if (token->type() == TT_PHONEMIC_WORD)
                text += (text.back() == '[' ? "" : " ") + marked(*tokenCast<PhonemicWordToken>(token));
        }
        return text;
    }

private:
    template <typename T>
    void addList(const char* name, const char* path, const char* lines)
    {
        db.blob(path, lines);
        addResource<T>(name, {{"path", path}});
    }

    static std::string marked(const PhonemicWordToken& word)
    {
        std::string text = word.isAgPrimary() ? "!" : "";
        std::size_t index = 0;
        for (String::CharIterator it = word.getValue().charBegin(); it != word.getValue().charEnd(); ++it, ++index)
        {
            String letter;
            letter += *it;
            text += letter.c_str();
            if (word.getStress().isSet() && word.getStress().getPosition() == index)
                text += "+";
        }
        return text;
    }
};

TEST_F(PronunciationNormalizationTest, RewritesEndingsReadOtherwise)
{
    expectNormalized({
        {"[!кра+сного]", "[!кра+сново]"},
        {"[!дорого+го]", "[!дорого+во]"},
        {"[!си+него]", "[!си+нево]"},
        {"[!улыба+ющегося]", "[!улыба+ющевося]"},
        {"[!у+чится]", "[!у+читса]"},
        // The ending "ться" becomes "тся" and stays so.
        {"[!у+читься]", "[!у+чится]"},
        {"[!два+дцать]", "[!два+ццать]"},
        // Words ending with "дорого" or "строго" keep their ending.
        {"[!стро+го]", "[!стро+го]"},
        {"[!до+рого]", "[!до+рого]"},
        {"[!недо+рого]", "[!недо+рого]"},
        // So do the words of the two lists.
        {"[!мно+го]", "[!мно+го]"},
        {"[!се+го]", "[!се+го]"},
    });
}

TEST_F(PronunciationNormalizationTest, RewritesEveryOccurrenceOfAPiece)
{
    expectNormalized({
        {"[!маркси+стский]", "[!маркси+ский]"},
        {"[!чу+вство]", "[!чу+ство]"},
        {"[!бра+тский]", "[!бра+цкий]"},
        {"[!городско+й]", "[!гороцко+й]"},
        {"[!лу+чше]", "[!лу+тше]"},
        {"[!аге+нтство]", "[!аге+нство]"},
        {"[!чу+вствовавств]", "[!чу+ствоваств]"},
    });
}

TEST_F(PronunciationNormalizationTest, KeepsTheStressOnTheSameVowel)
{
    expectNormalized({
        // Before, on a vowel inside, and after the rewritten piece.
        {"[!счастли+вого]", "[!счастли+вово]"},
        {"[!моего+]", "[!моево+]"},
        {"[!чувстви+тельный]", "[!чустви+тельный]"},
        {"[!городско+го]", "[!гороцко+во]"},
        // On a consonant inside: the nearest vowel of the rewritten word.
        {"[!учит+ься]", "[!учи+тся]"},
        {"[!чувс+тво]", "[!чуство+]"},
        {"[!брат+ск]", "[!бра+цк]"},
        {"[!мтс+к]", "[!мцк]"},
        // Words without stress, and secondary words.
        {"[того !до+ма]", "[тово !до+ма]"},
        {"[у+чится !до+ма]", "[у+читса !до+ма]"},
    });
}

TEST_F(PronunciationNormalizationTest, TakesListedWordsFromTheDictionary)
{
    expectNormalized({
        // Before any rule that would apply to the written form.
        {"[!всего+]", "[!фсево+]"},
        {"[!все+го]", "[!фсево+]"},
        // Without a stress of its own the entry keeps the word's stress.
        {"[!сего+дня]", "[!сево+дня]"},
        {"[на !сегодня]", "[на !севодня]"},
    });
}

TEST_F(PronunciationNormalizationTest, NeedsItsThreeResources)
{
    EXPECT_EQ(test::failureOf([&] {
                  makeProcessor<PronunciationNormalizationProcessor>({{"PronunciationDict", "PronunciationDict"},
                                                                      {"OgoEndWordDictDb", "OgoEndWordDictDb"},
                                                                      {"EgoEndWordDictDb", "Missing"}});
              }),
              "ret && \"Can't find resource.\"");
}

TEST_F(PronunciationNormalizationTest, IsRegisteredAndLogsItsRun)
{
    ProcessorRunTimes runTimes(env.allocator);
    const auto processor = processor::getRunTime(PT_PRONUNCIATION_NORMALIZATION)
                               ->create(resources, parametersOf({{"PronunciationDict", "PronunciationDict"},
                                                                 {"OgoEndWordDictDb", "OgoEndWordDictDb"},
                                                                 {"EgoEndWordDictDb", "EgoEndWordDictDb"}}),
                                        "PronunciationNormalization");
    appendWords("[!кра+сного]");
    env.listener.messages.clear();
    processor->run(list);
    ASSERT_EQ(env.listener.messages.size(), 2u);
    EXPECT_EQ(env.listener.messages[0].entity, "PronunciationNormalization");
    EXPECT_EQ(env.listener.messages[0].text, "PronunciationNormalizationProcessor begin");
    EXPECT_EQ(env.listener.messages[1].text, "PronunciationNormalizationProcessor end");
    EXPECT_EQ(words(), "[!кра+сново]");
    // The new word's text lives in the processor's allocator.
    list.removeAll<TokenBase>();
}

} // namespace
