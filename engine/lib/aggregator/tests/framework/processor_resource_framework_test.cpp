/*
 * Checks the processor and resource framework using test classes registered for a processor type
 * and a resource type that have no engine run-time, so their run-times can take those slots. Each
 * run-time allocates from the fixture's Parent proxy allocator. The tests read that allocator's
 * size to confirm that created objects, objects whose constructor throws, and processors dropped
 * from an aggregator pipeline give every byte back. Other tests cover how ResourceManager looks up
 * resources by name and class, and how a run-time holds its type's registration only while it
 * lives.
 */
#include <aggregator_test/aggregator_fixture.h>
#include <base/file/root_file_system.h>
#include <base_test/failure_text.h>
#include <core/processor/processor_base.h>
#include <core/processor/processor_rt.h>
#include <core/resource/resource_base.h>
#include <core/resource/resource_manager.h>
#include <core/resource/resource_rt.h>
#include <core/tools/parameters.h>

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

using namespace tts::engine;
using test::failureText;

namespace {

// A processor type that has no class of its own in the engine, so that the
// test can register one. Its constructor needs the parameter "required".
class TestProcessor : public ProcessorBase
{
public:
    // TypesWithoutAClassHaveNoRunTime expects no engine run-time for this type, which is what
    // leaves its slot free for ProcessorRunTimeOf<TestProcessor>.
    static constexpr ProcessorType kType = PT_PHONEME_TO_ALLOPHONE_CONVERSION;

    // The lookup of "required" runs in the member initializer, so parameters without that leaf
    // make construction fail, which ConstructorsThatThrowReturnTheirMemory relies on.
    TestProcessor(AllocatorBase& allocator, ResourceManager&, const DataBranch& parameters, const char* name)
        : ProcessorBase(allocator, kType, name)
        , required(parameters::text(parameters, "required"), allocator)
    {
    }

    void run(TokenList&) override {}

    String required;
};

// Resource classes for a type that has no class in the engine.
class TestResource : public ResourceBase
{
public:
    // Chosen for the same reason as TestProcessor::kType: the tests expect no engine run-time for
    // this resource type.
    static constexpr ResourceType kType = RT_MULTIPHONE_RULES;

    TestResource(AllocatorBase& allocator, const char* name, ResourceManager&, FileSystemInterface&,
                 const DataBranch& parameters)
        : ResourceBase(allocator, kType, name)
        , required(parameters::text(parameters, "required"), allocator)
    {
    }

    String required;
};

// A resource of another class, used to show that asking for its name under the wrong class fails.
class OtherResource : public ResourceBase
{
public:
    OtherResource(AllocatorBase& allocator, const char* name) : ResourceBase(allocator, RT_VOICE, name) {}
};

class ProcessorResourceFrameworkTest : public ::testing::Test, public test::AggregatorFixture
{
protected:
    // The run-times in the tests allocate from this allocator, so its allocated size counts only
    // their objects.
    ProcessorResourceFrameworkTest() : parent("Parent", env.allocator) {}

    DataBranch parameters(bool withRequired)
    {
        DataBranch branch(env.allocator);
        if (withRequired)
            branch.appendLeaf("required").value = "yes";
        return branch;
    }

    ProxyAllocator parent;
};

TEST_F(ProcessorResourceFrameworkTest, ResourceManagerFindsTheFirstResourceOfAName)
{
    ResourceManager resources(env.allocator);
    RootFileSystem fileSystem(env.allocator, database.construction(env.allocator));
    ResourceRunTimeOf<TestResource> runTime(parent);
    // Two resources with the same name are added in order, so the lookup below shows which one
    // wins.
    const boost::shared_ptr<ResourceBase> first = runTime.create("Dict", resources, fileSystem, parameters(true));
    const boost::shared_ptr<ResourceBase> second = runTime.create("Dict", resources, fileSystem, parameters(true));
    resources.add(first);
    resources.add(second);
    resources.add(boost::make_shared<OtherResource>(env.allocator, "Voice"));

    // The first resource added under a name is returned, not the later one.
    EXPECT_EQ(resources.get<TestResource>("Dict"), first);
    EXPECT_EQ(resources.get<ResourceBase>("Voice")->type(), RT_VOICE);
    // A name that exists but belongs to another class fails with a different text from a missing
    // name.
    EXPECT_EQ(failureText([&] { resources.get<TestResource>("Voice"); }), "ret != NULL");
    // Names match case-sensitively, so "dict" is not found.
    EXPECT_EQ(failureText([&] { resources.get<TestResource>("dict"); }), "ret && \"Can't find resource.\"");

    // Cleared, the manager no longer knows them; they live while held.
    resources.clear();
    EXPECT_EQ(failureText([&] { resources.get<TestResource>("Dict"); }), "ret && \"Can't find resource.\"");
    // The shared pointer held here keeps the first resource alive after the manager drops it.
    EXPECT_EQ(first->name(), "Dict");
}

TEST_F(ProcessorResourceFrameworkTest, RunTimesRegisterTheirTypeWhileTheyLive)
{
    {
        ProcessorRunTimeOf<TestProcessor> processorRunTime(parent);
        ResourceRunTimeOf<TestResource> resourceRunTime(parent);
        // While both run-times live, the global lookups by type return exactly these objects.
        EXPECT_EQ(processor::getRunTime(PT_PHONEME_TO_ALLOPHONE_CONVERSION), &processorRunTime);
        EXPECT_EQ(resource::getRunTime(RT_MULTIPHONE_RULES), &resourceRunTime);
        // A second run-time for a type whose slot is taken fails inside its constructor.
        EXPECT_EQ(failureText([&] { ProcessorRunTimeOf<TestProcessor> second(parent); }), "NULL == g_rts[i]");
        EXPECT_EQ(failureText([&] { ResourceRunTimeOf<TestResource> second(parent); }), "NULL == g_rts[i]");
        // The failed second registrations did not take the slots away.
        EXPECT_EQ(processor::getRunTime(PT_PHONEME_TO_ALLOPHONE_CONVERSION), &processorRunTime);
        EXPECT_EQ(resource::getRunTime(RT_MULTIPHONE_RULES), &resourceRunTime);
    }
    // Leaving the scope destroyed both run-times, which emptied their slots, so the lookups now
    // fail.
    EXPECT_EQ(failureText([] { processor::getRunTime(PT_PHONEME_TO_ALLOPHONE_CONVERSION); }), "rt");
    EXPECT_EQ(failureText([] { resource::getRunTime(RT_MULTIPHONE_RULES); }), "rt");
}

TEST_F(ProcessorResourceFrameworkTest, TypesWithoutAClassHaveNoRunTime)
{
    // The checks run with an aggregator alive, and under the same conditions the Initial and Final
    // types do resolve.
    auto aggregator = makeAggregator();
    for (ProcessorType type : {PT_SYNTAGMA_BASE_DETERMINATION, PT_SYNTAGMA_MANUAL_DETERMINATION,
                               PT_SYNTAGMA_AUTO_DETERMINATION, PT_PHONEME_TO_ALLOPHONE_CONVERSION})
        EXPECT_EQ(failureText([&] { processor::getRunTime(type); }), "rt") << type;
    EXPECT_EQ(failureText([] { resource::getRunTime(RT_MULTIPHONE_RULES); }), "rt");
    EXPECT_EQ(processor::getRunTime(PT_INITIAL)->type(), PT_INITIAL);
    EXPECT_EQ(processor::getRunTime(PT_FINAL)->type(), PT_FINAL);
}

TEST_F(ProcessorResourceFrameworkTest, CreatedObjectsReturnTheirMemoryWhenReleased)
{
    ResourceManager resources(env.allocator);
    RootFileSystem fileSystem(env.allocator, database.construction(env.allocator));
    ProcessorRunTimeOf<TestProcessor> processorRunTime(parent);
    ResourceRunTimeOf<TestResource> resourceRunTime(parent);

    boost::shared_ptr<ProcessorBase> processor = processorRunTime.create(resources, parameters(true), "Tester");
    boost::shared_ptr<ResourceBase> resource = resourceRunTime.create("Rules", resources, fileSystem, parameters(true));
    EXPECT_EQ(processor->type(), PT_PHONEME_TO_ALLOPHONE_CONVERSION);
    EXPECT_EQ(processor->name(), "Tester");
    EXPECT_EQ(resource->type(), RT_MULTIPHONE_RULES);
    EXPECT_EQ(resource->name(), "Rules");
    EXPECT_GT(parent.allocatedSize(), 0u);

    processor.reset();
    resource.reset();
    // Dropping the last references frees both objects, returning parent to zero bytes.
    EXPECT_EQ(parent.allocatedSize(), 0u);
}

TEST_F(ProcessorResourceFrameworkTest, ConstructorsThatThrowReturnTheirMemory)
{
    ResourceManager resources(env.allocator);
    RootFileSystem fileSystem(env.allocator, database.construction(env.allocator));
    ProcessorRunTimeOf<TestProcessor> processorRunTime(parent);
    ResourceRunTimeOf<TestResource> resourceRunTime(parent);

    // Without "required" each constructor fails, yet the memory the run-time took for the object
    // must still come back, as the check below shows.
    EXPECT_EQ(failureText([&] { processorRunTime.create(resources, parameters(false), "Tester"); }), "false");
    EXPECT_EQ(failureText([&] { resourceRunTime.create("Rules", resources, fileSystem, parameters(false)); }), "false");
    EXPECT_EQ(parent.allocatedSize(), 0u);
}

TEST_F(ProcessorResourceFrameworkTest, AProcessorThatFailsInAPipelineReturnsItsMemory)
{
    ProcessorRunTimeOf<TestProcessor> runTime(parent);
    auto aggregator = makeAggregator();
    // A working pipeline is committed first, so the failing commit below happens over a committed
    // configuration.
    aggregator->commitProcessorConfig(pipeline({"Initial", "Final"}));

    EXPECT_EQ(failureText([&] {
                  // The name resolves to the type TestProcessor registered, and its config has no
                  // "required" leaf, so building it fails.
                  aggregator->commitProcessorConfig(pipeline({"Initial", "PhonemeToAllophoneConversion", "Final"}));
              }),
              "false");
    EXPECT_EQ(parent.allocatedSize(), 0u);

    ProcessorConfigList configs = pipeline({"Initial", "PhonemeToAllophoneConversion", "Final"});
    // Index 1 is the PhonemeToAllophoneConversion entry; given the leaf, the processor builds and
    // holds memory from parent.
    configs[1].parameters.appendLeaf("required").value = "yes";
    aggregator->commitProcessorConfig(configs);
    EXPECT_GT(parent.allocatedSize(), 0u);

    // Committing a pipeline without that processor releases it, back to zero bytes.
    aggregator->commitProcessorConfig(pipeline({"Initial", "Final"}));
    EXPECT_EQ(parent.allocatedSize(), 0u);
}

}
