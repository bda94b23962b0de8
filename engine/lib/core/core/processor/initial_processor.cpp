/*
 * Builds tokens from the descriptions queued since the last run and adds them to the list in queue
 * order. Each description's type string becomes a token type, and that type's run-time creates the
 * token from the description's fields. A token whose key field is left undefined (a syntagma start
 * without a contour or a pause, or a phoneme without a value) is dropped with a warning that
 * quotes the description leaf that failed.
 */
#include <core/processor/initial_processor.h>

#include <base/assert.h>
#include <base/enum.h>
#include <core/data/token/phoneme_token.h>
#include <core/data/token/syntagma_start_token.h>
#include <core/data/token_list.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

namespace {

bool hasNoContour(const TokenBase& token)
{
    // The cast holds only because findUnusableValue calls these checks after matching the token's
    // type to the entry's type.
    return static_cast<const SyntagmaStartToken&>(token).getContour() == CT_UNDEFINED;
}

bool hasNoPause(const TokenBase& token)
{
    return static_cast<const SyntagmaStartToken&>(token).getPause() == PAUSE_UNDEFINED;
}

bool hasNoPhoneme(const TokenBase& token)
{
    return static_cast<const PhonemeToken&>(token).getValue() == PH_UNDEFINED;
}

// A field that a description's unknown name leaves undefined although the
// token is useless without it. Such a token is dropped with a warning that
// quotes the description's leaf.
struct UnusableValue
{
    TokenType type;
    bool (*isUnset)(const TokenBase& token);
    const char* leaf;
    const char* warning;
};

// Entries are checked in order and the first match wins, so a syntagma start that lacks both a
// contour and a pause warns only about the contour.
const UnusableValue kUnusableValues[] = {
    {TT_SYNTAGMA_START, hasNoContour, "contour", "Can't create syntagma start token with contour: '"},
    {TT_SYNTAGMA_START, hasNoPause, "pause", "Can't create syntagma start token with pause type: '"},
    {TT_PHONEME, hasNoPhoneme, "value", "Can't create phoneme from string: '"},
};

const UnusableValue* findUnusableValue(const TokenBase& token)
{
    for (const UnusableValue& unusable : kUnusableValues)
        if (token.type() == unusable.type && unusable.isUnset(token))
            return &unusable;
    return NULL;
}

}

InitialProcessor::InitialProcessor(AllocatorBase& allocator, ResourceManager&, const DataBranch&, const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_queue(StlAllocator<TokenDescription>(allocator))
{
}

void InitialProcessor::queue(const TokenDescription& description)
{
    // The description is copied with the processor's allocator, so the queue does not depend on
    // the caller's copy.
    m_queue.emplace_back(description, allocator());
}

void InitialProcessor::run(TokenList& list)
{
    log().info() << "InitialProcessor begin";
    // The queue is emptied before anything can fail, so that a bad
    // description does not stay behind for the next run.
    TokenDescriptionList descriptions{StlAllocator<TokenDescription>(allocator())};
    descriptions.swap(m_queue);
    for (const TokenDescription& description : descriptions)
    {
        bool isOk = false;
        const TokenType type = enumeration::fromString<TokenType>(description.type.c_str(), isOk);
        // Only this assertion checks that the string names a token type.
        TTS_ASSERT(isOk);
        const TokenList::Ptr token = token::getRunTime(type)->create(description.fields);
        if (const UnusableValue* unusable = findUnusableValue(*token))
        {
            log().warning() << unusable->warning << description.fields.findLeaf(unusable->leaf).value << "'.";
            // Skipping the add below means a dropped token never reaches the list.
            continue;
        }
        list.addBefore(TokenList::Ptr(), token);
    }
    log().info() << "InitialProcessor end";
}

} }
