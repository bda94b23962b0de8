#pragma once

#include <core/data/token_list.h>
#include <core/processor/linguistic/tools/syntagma_tools.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>

namespace tts { namespace engine {

class AllocatorBase;
class DataBranch;
class EntityLog;
class PunctuationMarkToken;
class ResourceManager;
class SimpleDictionary;
class WordToken;

// Divides a base syntagma without markup into smaller syntagmas: first at
// its inner punctuation, then, for a long one and only with morphology-based
// division on ("UseMorphForSynt"), once before its predicate. Reads its
// leaves from the syntagma determination processor's parameters and warns
// through that processor's log.
class SyntagmaDeterminationProcessorInternal
{
public:
    SyntagmaDeterminationProcessorInternal(AllocatorBase& allocator, ResourceManager& resources,
                                           const DataBranch& parameters, const EntityLog& log);

    // Cuts start..end at every punctuation mark inside it and moves a
    // conjunction that ends a piece into the following piece. When it cuts,
    // start and end become the first and the last bracket of the pieces.
    void firstLevelDivision(TokenList& list, TokenPtr<SyntagmaStartToken>& start, TokenPtr<SyntagmaEndToken>& end) const;

    // Cuts start..end once before its first predicate that does not open it
    // (or before the pronoun subject right before that predicate), when the
    // syntagma has at least "MaxSyntagmaSize" accent groups. Whether it cut.
    bool secondLevelDivision(TokenList& list, const TokenPtr<SyntagmaStartToken>& start,
                             const TokenPtr<SyntagmaEndToken>& end) const;

private:
    // Frames the piece that ends before `mark`; false (after a warning)
    // when the mark has no words on one of its sides.
    bool cutBefore(TokenList& list, const TokenPtr<PunctuationMarkToken>& mark,
                   const TokenPtr<SyntagmaStartToken>& start, const TokenPtr<SyntagmaEndToken>& end) const;

    void frameWithIntonation(TokenList& list, const TokenPtr<WordToken>& first, const TokenPtr<WordToken>& last,
                             bool hasManualSyntMarkup) const;

    // Moves the conjunction that ends the piece into the following piece of
    // the same base syntagma (ending at baseEnd), with the punctuation mark
    // between them.
    void moveConjunction(TokenList& list, const Syntagma& piece, const TokenList::Ptr& baseEnd) const;

    // The first word of the conjunction that ends the piece, when it is not
    // the piece's first accent group; null when none.
    TokenPtr<WordToken> trailingConjunction(const TokenList& list, const Syntagma& piece) const;

    // Lets a lone right-joining conjunction (alone in its accent group from
    // groupStart to groupEnd) lean on the next word's accent group.
    void joinConjunction(TokenList& list, const TokenPtr<WordToken>& conjunction, const TokenList::Ptr& groupStart,
                         const TokenList::Ptr& groupEnd, const TokenPtr<WordToken>& nextWord) const;

    // The accent group that a cut before `word` would start at; null when
    // the word is no predicate or the cut is not possible there.
    TokenList::Ptr predicateCut(const TokenList& list, const TokenPtr<WordToken>& word,
                                const TokenPtr<SyntagmaStartToken>& start, const TokenPtr<SyntagmaEndToken>& end) const;

    bool isPredicate(const WordToken& word) const;

    AllocatorBase& m_allocator;
    const EntityLog& m_log;
    IntonationDictionaries m_intonation;
    boost::shared_ptr<SimpleDictionary> m_modalVerbs;
    boost::shared_ptr<SimpleDictionary> m_rightJoinDict;
    std::uint16_t m_maxSyntagmaSize;
    bool m_useMorphForSynt;
};

} }
