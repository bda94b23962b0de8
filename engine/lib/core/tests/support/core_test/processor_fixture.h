#pragma once

#include <base/data_branch.h>
#include <core/data/token/fragment_token.h>
#include <core/data/token/position_token.h>
#include <core/data/token/punctuation_mark_token.h>
#include <core/data/token/word_token.h>
#include <core/data/token_id.h>
#include <core/data/token_list.h>
#include <core/data/token_rt.h>
#include <core/data/token_run_times.h>
#include <core/resource/resource_base.h>
#include <core_test/resource_fixture.h>
#include <core_test/token_text.h>

#include <boost/shared_ptr.hpp>

#include <memory>
#include <string>

namespace tts { namespace engine { namespace test {

// The engine as far as processors need it: the resources of the resource
// fixture, the token run-times with the id generator, and one token list
// that a test fills, runs processors over and reads back as compact text.
class ProcessorFixture : public ResourceFixture
{
protected:
    ProcessorFixture() : tokenRunTimes(env.allocator) { token::initIdGenerator(); }
    ~ProcessorFixture() override { token::releaseIdGenerator(); }

    // A processor of class T built the way the pipeline builds it, with the
    // parameter leaves given and the resources registered so far.
    template <typename T>
    std::unique_ptr<T> makeProcessor(ResourceLeaves leaves = {}, const char* name = "Processor")
    {
        return std::make_unique<T>(env.allocator, resources, parametersOf(leaves), name);
    }

    // Builds a resource of class T from the database as written so far and
    // registers it, so that processors can fetch it by name.
    template <typename T>
    void addResource(const char* name, ResourceLeaves leaves)
    {
        resources.add(boost::shared_ptr<ResourceBase>(make<T>(name, leaves).release()));
    }

    // Appends tokens at the end of the list.
    template <typename T>
    TokenPtr<T> append(const TokenPtr<T>& token) { return list.addBefore(nullptr, token); }
    TokenPtr<PositionToken> position(int value) { return append(token::make<PositionToken>(value)); }
    TokenPtr<FragmentToken> fragment(const char* value, SymbolCategory category)
    {
        return append(token::make<FragmentToken>(env.allocator, text(value), category));
    }
    TokenPtr<WordToken> word(const char* value, LetterCase letterCase = LC_UNDEFINED)
    {
        return append(token::make<WordToken>(env.allocator, text(value), letterCase));
    }
    TokenPtr<PunctuationMarkToken> mark(const char* value, PunctuationMarkCategory category)
    {
        return append(token::make<PunctuationMarkToken>(env.allocator, text(value), category));
    }

    // The whole list as compact text.
    std::string dump() const { return tokenText(list); }

    // Declared before the list, whose tokens are freed through them.
    TokenRunTimes tokenRunTimes;
    NullTokenListActionListener listener;
    TokenList list{env.allocator, listener};
};

} } }
