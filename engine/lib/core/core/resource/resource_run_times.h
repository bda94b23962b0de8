/*
 * Gathers one run-time per implemented resource class under a proxy allocator named "Resource".
 * The allocator is the base class, so it exists before the run-time set that uses it as parent and
 * outlives it. Each run-time takes its type from its resource class's kType, and
 * ResourceRunTimeOf::create builds the resource in that run-time's own allocator.
 */
#pragma once

#include <base/memory/proxy_allocator.h>
#include <core/resource/resource/dictionary/abbreviation_dictionary.h>
#include <core/resource/resource/dictionary/key_value_dictionary.h>
#include <core/resource/resource/dictionary/phrase_dictionary.h>
#include <core/resource/resource/dictionary/pronunciation_dictionary.h>
#include <core/resource/resource/dictionary/simple_dictionary.h>
#include <core/resource/resource/dictionary/stress/aggregator/full_stress_aggregator.h>
#include <core/resource/resource/dictionary/stress/aggregator/isolated_stress_aggregator.h>
#include <core/resource/resource/dictionary/stress/context_stress_dictionary.h>
#include <core/resource/resource/dictionary/stress/old_format_stress_dictionary.h>
#include <core/resource/resource/dictionary/stress/simple_stress_db_dictionary.h>
#include <core/resource/resource/dictionary/stress/simple_stress_dictionary.h>
#include <core/resource/resource/dictionary/word_forms_dictionary.h>
#include <core/resource/resource/dictionary/yo_dictionary.h>
#include <core/resource/resource/morphology_resource.h>
#include <core/resource/resource/voice_resource.h>
#include <core/tools/run_time_set.h>

namespace tts { namespace engine {

// The run-time objects of all implemented resource classes, under one
// allocator named "Resource". While it lives every listed resource type can
// be created by name; a class is made available by adding its run-time to
// the list.
class ResourceRunTimes : public ProxyAllocator
{
public:
    explicit ResourceRunTimes(AllocatorBase& parent);

private:
    // List order is construction order and the reverse of destruction order. The set holds fifteen
    // classes while ResourceType names sixteen types, so at least one name has no run-time here.
    RunTimeSet<
        SimpleDictionaryRunTime,
        KeyValueDictionaryRunTime,
        PhraseDictionaryRunTime,
        YoDictionaryRunTime,
        SimpleStressDictionaryRunTime,
        SimpleStressDbDictionaryRunTime,
        ContextStressDictionaryRunTime,
        OldFormatStressDictionaryRunTime,
        IsolatedStressWordDictionaryAggregatorRunTime,
        FullStressDictionaryAggregatorRunTime,
        PronunciationDictionaryRunTime,
        WordFormsDictionaryRunTime,
        MorphologyResourceRunTime,
        VoiceResourceRunTime,
        AbbreviationDictionaryRunTime
    > m_runTimes;
};

} }
