#pragma once

#include <base/enum.h>
#include <base/string/string.h>
#include <core/data/data/phoneme.h>
#include <core/data/token/accent_group_end_token.h>
#include <core/data/token/accent_group_start_token.h>
#include <core/data/token/phoneme_token.h>
#include <core/data/token/phrase_end_token.h>
#include <core/data/token/phrase_start_token.h>
#include <core/data/token/syllable_end_token.h>
#include <core/data/token/syllable_start_token.h>
#include <core/data/token/syntagma_end_token.h>
#include <core/data/token/syntagma_start_token.h>
#include <core/data/token/word_end_token.h>
#include <core/data/token/word_start_token.h>
#include <core/data/token_list.h>
#include <core/data/token_rt.h>

#include <sstream>
#include <string>

namespace tts { namespace engine { namespace test {

// Appends token lists as syllabification leaves them: phrases, syntagmas,
// accent groups, words, syllables whose end counts their phonemes, and
// phonemes, each level bracketed inside the one above (words excepted: a
// word border may fall inside a syllable).
class SyllabifiedListBuilder
{
public:
    explicit SyllabifiedListBuilder(TokenList& list) : m_list(list) {}

    // Appends the phrases that `text` writes. Items are separated by blanks:
    // a phoneme name is a phoneme; "-" ends a syllable, "+" a word, "/" an
    // accent group with its word, "|" a syntagma and "||" a phrase (each of
    // the last three with everything inside). A phoneme opens whatever is not
    // open, outermost first; the end of the text closes everything. So
    // "m aa - m a / k oo t | d oo m || aa" is two phrases, the first of two
    // syntagmas, the first of these of two accent groups.
    SyllabifiedListBuilder& phrases(const std::string& text)
    {
        std::istringstream items(text);
        std::string item;
        while (items >> item)
        {
            if (item == "-")
                closeFrom(SYLLABLE);
            else if (item == "+")
                close(WORD);
            else if (item == "/")
                closeFrom(ACCENT_GROUP);
            else if (item == "|")
                closeFrom(SYNTAGMA);
            else if (item == "||")
                closeFrom(PHRASE);
            else
            {
                for (int level = PHRASE; level < LEVEL_COUNT; ++level)
                    open(static_cast<Level>(level));
                phoneme(item);
            }
        }
        closeFrom(PHRASE);
        return *this;
    }

    // Single tokens, for units outside the nesting.
    SyllabifiedListBuilder& phraseStart() { return append(token::make<PhraseStartToken>()); }
    SyllabifiedListBuilder& phraseEnd() { return append(token::make<PhraseEndToken>()); }
    SyllabifiedListBuilder& syntagmaStart()
    {
        return append(token::make<SyntagmaStartToken>(CT_2, PAUSE_DOT, true, false));
    }
    SyllabifiedListBuilder& syntagmaEnd() { return append(token::make<SyntagmaEndToken>()); }
    SyllabifiedListBuilder& accentGroupStart() { return append(token::make<AccentGroupStartToken>()); }
    SyllabifiedListBuilder& accentGroupEnd() { return append(token::make<AccentGroupEndToken>()); }
    SyllabifiedListBuilder& wordStart() { return append(token::make<WordStartToken>(m_list, String(m_list))); }
    SyllabifiedListBuilder& wordEnd() { return append(token::make<WordEndToken>()); }
    SyllabifiedListBuilder& syllableStart()
    {
        m_syllablePhonemes = 0;
        return append(token::make<SyllableStartToken>());
    }
    // Counts the phonemes since the last syllable start.
    SyllabifiedListBuilder& syllableEnd() { return append(token::make<SyllableEndToken>(m_syllablePhonemes)); }
    // A phoneme by its name; an unknown name fails "isOk".
    SyllabifiedListBuilder& phoneme(const std::string& name)
    {
        ++m_syllablePhonemes;
        return append(token::make<PhonemeToken>(enumeration::fromString<Phoneme>(name.c_str())));
    }

private:
    // The levels in nesting order, outermost first.
    enum Level
    {
        PHRASE,
        SYNTAGMA,
        ACCENT_GROUP,
        WORD,
        SYLLABLE,
        LEVEL_COUNT
    };

    template <typename T>
    SyllabifiedListBuilder& append(const TokenPtr<T>& token)
    {
        m_list.addBefore(TokenList::Ptr(), token);
        return *this;
    }

    void open(Level level)
    {
        if (m_isOpen[level])
            return;
        m_isOpen[level] = true;
        switch (level)
        {
        case PHRASE: phraseStart(); break;
        case SYNTAGMA: syntagmaStart(); break;
        case ACCENT_GROUP: accentGroupStart(); break;
        case WORD: wordStart(); break;
        case SYLLABLE: syllableStart(); break;
        case LEVEL_COUNT: break;
        }
    }

    void close(Level level)
    {
        if (!m_isOpen[level])
            return;
        m_isOpen[level] = false;
        switch (level)
        {
        case PHRASE: phraseEnd(); break;
        case SYNTAGMA: syntagmaEnd(); break;
        case ACCENT_GROUP: accentGroupEnd(); break;
        case WORD: wordEnd(); break;
        case SYLLABLE: syllableEnd(); break;
        case LEVEL_COUNT: break;
        }
    }

    // Closes `level` and every level inside it, innermost first.
    void closeFrom(Level level)
    {
        for (int inner = SYLLABLE; inner >= level; --inner)
            close(static_cast<Level>(inner));
    }

    TokenList& m_list;
    bool m_isOpen[LEVEL_COUNT] = {};
    int m_syllablePhonemes = 0;
};

} } }
