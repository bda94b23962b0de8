#pragma once

#include <base/data_branch.h>
#include <base/file/root_file_system.h>
#include <base_test/engine_environment.h>
#include <core/resource/resource_manager.h>
#include <core_test/resource_database.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace tts { namespace engine { namespace test {

// Parameter leaves of a resource, as (leaf name, text) pairs.
using ResourceLeaves = std::initializer_list<std::pair<const char*, std::string>>;

// The engine as far as resources need it: the environment, a resource
// database the test fills, the root file system over it and a resource
// manager. Resources are built the way the configuration builds them.
class ResourceFixture : public ::testing::Test
{
protected:
    DataBranch parametersOf(ResourceLeaves leaves)
    {
        DataBranch parameters(env.allocator);
        for (const auto& leaf : leaves)
            parameters.appendLeaf(leaf.first).value = leaf.second.c_str();
        return parameters;
    }

    // The root file system over the database, opened on first use.
    RootFileSystem& fileSystem()
    {
        if (!m_fileSystem)
            m_fileSystem = std::make_unique<RootFileSystem>(env.allocator, db.construction(env.allocator));
        return *m_fileSystem;
    }

    // A resource of class T named `name`, built from the database as
    // written so far.
    template <typename T>
    std::unique_ptr<T> make(const char* name, ResourceLeaves leaves)
    {
        return std::make_unique<T>(env.allocator, name, resources, fileSystem(), parametersOf(leaves));
    }

    String text(const char* value) { return String(value, env.allocator); }

    EngineEnvironment env;
    ResourceDatabase db;
    ResourceManager resources{env.allocator};

private:
    std::unique_ptr<RootFileSystem> m_fileSystem;
};

} } }
