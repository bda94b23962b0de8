#pragma once

#include <base/data_branch.h>
#include <core/data/token_base.h>
#include <core/data/token_id.h>
#include <core/data/token_run_times.h>
#include <core/data/token_rt.h>
#include <base_test/engine_environment.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tts { namespace engine { namespace test {

using Leaves = std::vector<std::pair<std::string, std::string>>;

// The engine as far as tokens need it: the environment, the id generator
// and the run-times of every token type. Descriptions are written as lists of
// (leaf name, text) pairs.
class TokenFixture : public ::testing::Test
{
protected:
    TokenFixture() : runTimes(env.allocator) { token::initIdGenerator(); }
    ~TokenFixture() override { token::releaseIdGenerator(); }

    DataBranch branchOf(const Leaves& leaves)
    {
        DataBranch branch(env.allocator);
        for (const auto& leaf : leaves)
            branch.appendLeaf(leaf.first.c_str()).value = leaf.second.c_str();
        return branch;
    }

    String text(const char* value) { return String(value, env.allocator); }

    TokenPtr<TokenBase> create(TokenType type, const Leaves& leaves)
    {
        return token::getRunTime(type)->create(branchOf(leaves));
    }

    template <typename T>
    TokenPtr<T> createAs(const Leaves& leaves)
    {
        const TokenPtr<TokenBase> made = create(T::kType, leaves);
        EXPECT_EQ(made->type(), T::kType);
        return tokenCast<T>(made);
    }

    // The token's leaves in the order it wrote them.
    Leaves serialized(const TokenBase& token)
    {
        DataBranch branch(env.allocator);
        token.serialize(branch);
        EXPECT_TRUE(branch.branches().empty());
        Leaves leaves;
        for (const DataLeaf& leaf : branch.leaves())
            leaves.emplace_back(leaf.name.c_str(), leaf.value.c_str());
        return leaves;
    }

    test::EngineEnvironment env;
    TokenRunTimes runTimes;
};

} } }
