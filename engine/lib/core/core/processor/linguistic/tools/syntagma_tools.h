#pragma once

#include <core/data/token/syntagma_end_token.h>
#include <core/data/token/syntagma_start_token.h>
#include <core/data/token_fields.h>
#include <core/data/token_list.h>

#include <boost/shared_ptr.hpp>

namespace tts { namespace engine {

class DataBranch;
class PhraseDictionary;
class ResourceManager;
class SimpleDictionary;
class WordToken;

// A syntagma as its two bracket tokens.
using Syntagma = TokenScope<SyntagmaStartToken, SyntagmaEndToken>;

// The dictionaries that the intonation of a syntagma depends on, fetched by
// the names in the leaves "SyntagmaSpecialQuestionsDict",
// "SyntagmaConjunctionsDict" and "SyntagmaPrepositionsDict".
struct IntonationDictionaries
{
    IntonationDictionaries(const ResourceManager& resources, const DataBranch& parameters);

    boost::shared_ptr<PhraseDictionary> specialQuestions;
    boost::shared_ptr<PhraseDictionary> conjunctions;
    boost::shared_ptr<SimpleDictionary> prepositions;
};

// Intonation and bracketing of syntagmas, shared by syntagma determination
// and its automatic division. Their warnings carry the entity name
// "LinguisticsTools".
class SyntagmaTools
{
public:
    SyntagmaTools() = delete;

    // The pause that ends the syntagma first..last, told by what follows it
    // inside its phrase: nothing, a punctuation mark or another word.
    // Without words or outside a phrase it warns and gives "*".
    static PauseType findIntonationType(TokenList& list, const TokenPtr<WordToken>& first,
                                        const TokenPtr<WordToken>& last, const IntonationDictionaries& dictionaries);

    // The intonation contour that goes with a pause.
    static ContourType getContourType(PauseType pause);

    // Brackets first..last as one syntagma with the given start fields: from
    // the start of the first word's accent group to the end of the last
    // word's. A word outside every accent group is warned about and the
    // bracket goes right next to the word itself.
    static Syntagma frameBySyntagma(TokenList& list, const TokenPtr<WordToken>& first, const TokenPtr<WordToken>& last,
                                    ContourType contour, PauseType pause, bool canBeSplitted, bool hasManualSyntMarkup);

    // Removes the brackets of a syntagma that has been divided; start and
    // end become the first start and the last end of the syntagmas inside.
    static void dissolve(TokenList& list, TokenPtr<SyntagmaStartToken>& start, TokenPtr<SyntagmaEndToken>& end);
};

} }
