/*
 * Checks that each linguistic processor type has a registered run-time. The run-time must build
 * the processor from the parameters the built-in pipeline gives, report the same type, and log
 * lines naming its class as "begin" and "end" around a run. The fixture adds morphology tables and
 * a resource so that the morphological processor can be built alongside the others.
 */
#include <base/enum.h>
#include <core/processor/processor_rt.h>
#include <core/processor/processor_run_times.h>
#include <core/resource/resource/morphology_resource.h>

#include "linguistic_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace tts::engine;

namespace {

class LinguisticProcessorRunTimesTest : public test::LinguisticFixture
{
protected:
    // Morphology tables and the resource they back are registered under "Morphology", which the
    // morphology parameter below refers to.
    LinguisticProcessorRunTimesTest()
    {
        db.morphologyTables();
        addResource<MorphologyResource>("Morphology", {});
    }

    ProcessorRunTimes processorRunTimes{env.allocator};
};

// Each processor is made by its registered run-time from the parameters the
// built-in pipeline gives it, and frames its run by begin and end lines.
TEST_F(LinguisticProcessorRunTimesTest, ProcessorsAreRegisteredAndLogTheirRun)
{
    const struct
    {
        ProcessorType type;
        const char* className;
    } processors[] = {
        {PT_ACCENT_GROUP_MANUAL_DETERMINATION, "AccentGroupManualDeterminationProcessor"},
        {PT_ACCENT_GROUP_BASE_DETERMINATION, "AccentGroupBaseDeterminationProcessor"},
        {PT_PHRASE_DETERMINATION, "PhraseDeterminationProcessor"},
        {PT_PUNCTUATION_MARK_REMOVING, "PunctuationMarkRemovingProcessor"},
        {PT_MORPHOLOGICAL_ANALYSIS, "MorphologicalAnalysisProcessor"},
        {PT_WORD_STRESS_PLACEMENT, "WordStressPlacementProcessor"},
        {PT_ACCENT_GROUP_STRESS_PLACEMENT, "AccentGroupStressPlacementProcessor"},
    };
    // One parameter branch serves every processor; each reads only the keys it needs.
    DataBranch parameters(env.allocator);
    parameters.appendLeaf("AGRightJoinDict").value = "AGRightJoinDict";
    parameters.appendLeaf("AGLeftJoinDict").value = "AGLeftJoinDict";
    parameters.appendLeaf("morphology").value = "Morphology";
    for (const auto& p : processors)
    {
        const char* name = enumeration::toString(p.type);
        SCOPED_TRACE(name);
        // The processor is made through the run-time registered for its type, and it gets the
        // type's enum name as its instance name.
        const auto processor = processor::getRunTime(p.type)->create(resources, parameters, name);
        EXPECT_EQ(processor->type(), p.type);
        // The messages are cleared so that the first and last messages of this run are the
        // processor's begin and end lines.
        env.listener.messages.clear();
        run(*processor, "@0 а");
        // At least two messages are needed before front and back can be distinct lines.
        ASSERT_GE(env.listener.messages.size(), 2u);
        EXPECT_EQ(env.listener.messages.front().entity, name);
        EXPECT_EQ(env.listener.messages.front().text, std::string(p.className) + " begin");
        EXPECT_EQ(env.listener.messages.back().entity, name);
        EXPECT_EQ(env.listener.messages.back().text, std::string(p.className) + " end");
    }
}

} // namespace
