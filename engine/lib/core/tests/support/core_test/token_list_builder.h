#pragma once

#include <base/data_branch.h>
#include <base/enum.h>
#include <core/data/token/phonemic_word_token.h>
#include <core/data/token/position_token.h>
#include <core/data/token/punctuation_mark_token.h>
#include <core/data/token/word_token.h>
#include <core/data/token_list.h>
#include <core/data/token_rt.h>
#include <core/processor/processor_base.h>
#include <core_test/token_text.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tts { namespace engine { namespace test {

// Short texts of the markup and bracket tokens, for writing token lists.
struct TokenShorthand
{
    const char* text;
    TokenType type;
    // Description leaves, for the tokens that need some.
    std::vector<std::pair<const char*, const char*>> fields;
};

inline const std::vector<TokenShorthand>& tokenShorthands()
{
    static const std::vector<TokenShorthand> kShorthands = {
        {"<ag>", TT_AG_LM_TAG_START, {}},
        {"</ag>", TT_AG_LM_TAG_END, {}},
        {"<stress>", TT_STRESS_LM_TAG_START, {{"pos", "1"}}},
        {"</stress>", TT_STRESS_LM_TAG_END, {}},
        {"<synt>", TT_SYNT_LM_TAG, {{"contour", "1"}, {"pause", "(,)"}}},
        {"[AG", TT_ACCENT_GROUP_START, {}},
        {"AG]", TT_ACCENT_GROUP_END, {}},
        {"[PH", TT_PHRASE_START, {}},
        {"PH]", TT_PHRASE_END, {}},
        {"[SY",
         TT_SYNTAGMA_START,
         {{"contour", "*"}, {"pause", "*"}, {"canBeSplitted", "True"}, {"hasManualSyntMarkup", "False"}}},
        {"SY]", TT_SYNTAGMA_END, {}},
    };
    return kShorthands;
}

// The shorthand that an item names, alone ("[SY") or followed by the values
// of its fields in parentheses, in the order of the shorthand's fields
// ("[SY(2,(.),True,False)", "<synt>(3,(-))"); `values` receives them. A
// value may hold parentheses, and commas inside them, as pause names do.
// Null when the item names no shorthand.
inline const TokenShorthand* shorthandOf(const std::string& item, std::vector<std::string>& values)
{
    values.clear();
    const std::size_t open = item.find('(');
    const bool hasValues = open != std::string::npos && open > 0 && item.back() == ')';
    const std::string name = hasValues ? item.substr(0, open) : item;
    const TokenShorthand* shorthand = nullptr;
    for (const TokenShorthand& s : tokenShorthands())
        if (name == s.text)
            shorthand = &s;
    if (!shorthand || !hasValues)
        return shorthand;
    int depth = 0;
    std::string value;
    for (const char c : item.substr(open + 1, item.size() - open - 2))
    {
        if (c == ',' && depth == 0)
        {
            values.push_back(value);
            value.clear();
            continue;
        }
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        value += c;
    }
    values.push_back(value);
    return shorthand;
}

// A word with its readings, "пришёл[part_of_speech=verb,tense=past]": the
// readings as a word's "formsList" leaf writes them, each in "[" and "]",
// joined by ";". Null for any other item.
inline TokenPtr<TokenBase> wordWithFormsOf(TokenList& list, const std::string& item)
{
    const std::size_t open = item.find('[');
    if (open == std::string::npos || open == 0 || item.back() != ']')
        return TokenPtr<TokenBase>();
    DataBranch fields(list);
    fields.appendLeaf("value").value = item.substr(0, open).c_str();
    fields.appendLeaf("case").value = "*";
    fields.appendLeaf("formsList").value = item.substr(open).c_str();
    return token::getRunTime(TT_WORD)->create(fields);
}

// A phonemic word, "~до+ме" (not primary) or "^до+ме" (primary): "+" follows
// the stressed letter, and a word without "+" has no stress. Null for any
// other item.
inline TokenPtr<TokenBase> phonemicWordOf(TokenList& list, const std::string& item)
{
    if (item.size() < 2 || (item[0] != '~' && item[0] != '^'))
        return TokenPtr<TokenBase>();
    const String written(item.c_str() + 1, list);
    String value(list);
    IndexPosition stress;
    std::size_t index = 0;
    for (String::CharIterator it = written.charBegin(); it != written.charEnd(); ++it)
    {
        if (*it == '+')
            stress.setPosition(index - 1);
        else
        {
            value += *it;
            ++index;
        }
    }
    return token::make<PhonemicWordToken>(list, value, stress, item[0] == '^');
}

// Appends the tokens written in `text` to the list. Items are separated by
// blanks: "@n" is a position token, a shorthand of tokenShorthands() its
// token (with field values, see shorthandOf), "~до+ме" and "^до+ме" phonemic
// words (see phonemicWordOf), a punctuation mark category name (".", "?",
// "...", ",", …) a mark of that category, "word[readings]" a word with
// readings (see wordWithFormsOf), anything else a word:
// "@0 на <stress> @1 дому </stress>".
inline void appendTokens(TokenList& list, const std::string& text)
{
    std::istringstream items(text);
    std::string item;
    while (items >> item)
    {
        std::vector<std::string> values;
        const TokenShorthand* shorthand = shorthandOf(item, values);
        bool isMark = false;
        const PunctuationMarkCategory category = enumeration::fromString<PunctuationMarkCategory>(item.c_str(), isMark);
        const String value(item.c_str(), list);
        if (shorthand)
        {
            DataBranch fields(list);
            for (std::size_t i = 0; i < shorthand->fields.size(); ++i)
                fields.appendLeaf(shorthand->fields[i].first).value =
                    i < values.size() ? values[i].c_str() : shorthand->fields[i].second;
            list.addBefore(nullptr, token::getRunTime(shorthand->type)->create(fields));
        }
        else if (item.size() > 1 && item[0] == '@')
            list.addBefore(nullptr, token::make<PositionToken>(std::stoi(item.substr(1))));
        else if (const TokenPtr<TokenBase> phonemicWord = phonemicWordOf(list, item))
            list.addBefore(nullptr, phonemicWord);
        else if (isMark && category != PMC_UNDEFINED)
            list.addBefore(nullptr, token::make<PunctuationMarkToken>(list, value, category));
        else if (const TokenPtr<TokenBase> word = wordWithFormsOf(list, item))
            list.addBefore(nullptr, word);
        else
            list.addBefore(nullptr, token::make<WordToken>(list, value));
    }
}

// The list that `text` writes, as tokenText renders it: the form an
// expectation written with shorthands takes.
inline std::string canonicalTokenText(AllocatorBase& allocator, const std::string& text)
{
    NullTokenListActionListener listener;
    TokenList list(allocator, listener);
    appendTokens(list, text);
    return tokenText(list);
}

// Runs the processor over a fresh list holding the tokens that `input`
// writes and returns the list as tokenText renders it.
inline std::string runOnTokens(AllocatorBase& allocator, ProcessorBase& processor, const std::string& input)
{
    NullTokenListActionListener listener;
    TokenList list(allocator, listener);
    appendTokens(list, input);
    processor.run(list);
    return tokenText(list);
}

} } }
