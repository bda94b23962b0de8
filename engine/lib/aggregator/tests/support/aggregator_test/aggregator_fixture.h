#pragma once

#include <aggregator/aggregator.h>
#include <base/data_branch.h>
#include <base/string/istring_stream.h>
#include <base/memory/proxy_allocator.h>
#include <base_test/engine_environment.h>
#include <base_test/test_database.h>
#include <core/data/token_description.h>
#include <core/processor/processor_config.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tts { namespace engine { namespace test {

using Leaves = std::vector<std::pair<std::string, std::string>>;

// What a test needs to build aggregators: the engine environment, a
// resource database with an empty blob table, and a host allocator that the
// aggregator's allocator tree hangs from, so that tests can see every byte
// the engine holds.
class AggregatorFixture
{
public:
    AggregatorFixture() : host("Host", env.allocator)
    {
        database.execute("CREATE TABLE BlobResource (Name TEXT PRIMARY KEY, Data BLOB);");
    }

    std::unique_ptr<Aggregator> makeAggregator(DiagnosticsListener* listener = nullptr, int flags = 0)
    {
        return std::make_unique<Aggregator>(host, listener, flags, database.construction(env.allocator));
    }

    // An aggregator over another resource database (such as the fixture
    // one, which holds every resource and the test voices).
    std::unique_ptr<Aggregator> makeAggregatorOver(const std::string& databasePath,
                                                   DiagnosticsListener* listener = nullptr, int flags = 0)
    {
        DataBranch construction(env.allocator, "Construction");
        OStringStream(construction.appendLeaf("ConnectionString").value) << databasePath.c_str();
        return std::make_unique<Aggregator>(host, listener, flags, construction);
    }

    // A configuration of the language and pipeline, with the user leaves given.
    DataBranch configuration(const char* language, const char* pipeline, const Leaves& user = {})
    {
        DataBranch tree(env.allocator, "Configuration");
        OStringStream(tree.appendLeaf("Language").value) << language;
        OStringStream(tree.appendBranch("Developer").appendLeaf("Pipeline").value) << pipeline;
        DataBranch& userBranch = tree.appendBranch("User");
        for (const auto& leaf : user)
            userBranch.appendLeaf(leaf.first.c_str()).value = leaf.second.c_str();
        return tree;
    }

    // A pipeline of processors named after their types.
    ProcessorConfigList pipeline(std::initializer_list<const char*> types)
    {
        ProcessorConfigList configs{StlAllocator<ProcessorConfig>(env.allocator)};
        for (const char* type : types)
            configs.emplace_back(env.allocator, type, type);
        return configs;
    }

    TokenDescriptionList descriptions() { return TokenDescriptionList{StlAllocator<TokenDescription>(env.allocator)}; }

    TokenDescription description(const char* type, const Leaves& leaves = {})
    {
        TokenDescription result(env.allocator, type);
        for (const auto& leaf : leaves)
            result.fields.appendLeaf(leaf.first.c_str()).value = leaf.second.c_str();
        return result;
    }

    // Runs the descriptions through a token-level run and returns the output.
    TokenDescriptionList roundTrip(Aggregator& aggregator, const TokenDescriptionList& input)
    {
        TokenDescriptionList output = descriptions();
        aggregator.run(input, output);
        return output;
    }

    // The bytes of every speech chunk of the text, in order.
    static std::vector<std::uint8_t> speechOf(Aggregator& aggregator, const char* text)
    {
        aggregator.run(text);
        std::vector<std::uint8_t> bytes;
        for (std::size_t i = 0; i < aggregator.getSpeechChunkCount(); ++i)
            aggregator.synthesiseSpeechChunk(i, bytes);
        return bytes;
    }

    // "Type(leaf=value, ...)" per description, in order and separated by
    // blanks, so that a whole output compares in one expectation.
    static std::string dump(const TokenDescriptionList& list)
    {
        std::string text;
        for (const TokenDescription& description : list)
        {
            text += text.empty() ? "" : " ";
            text += description.type.c_str();
            text += "(";
            bool first = true;
            for (const DataLeaf& leaf : description.fields.leaves())
            {
                text += first ? "" : ", ";
                text += std::string(leaf.name.c_str()) + "=" + leaf.value.c_str();
                first = false;
            }
            text += ")";
        }
        return text;
    }

    EngineEnvironment env;
    TestDatabase database;
    ProxyAllocator host;
};

} } }
