/*
 * Collects the value names of five engine enumerations for a diagnostics host, walking each
 * enumeration from its first value up to its end.
 */
#include <aggregator/enumeration_description.h>

#include <base/enum.h>
#include <base/log/severity_type.h>
#include <core/data/action_type.h>
#include <core/data/token_type.h>
#include <core/processor/processor_type.h>
#include <core/resource/resource_type.h>

namespace tts { namespace engine {

namespace {

template <typename E>
void describe(AllocatorBase& allocator, const char* enumerationName, EnumerationDescriptionList& out)
{
    EnumerationDescription& description = out.emplace_back(allocator, enumerationName);
    // Walks the half-open range from first to end with next, so the names land in enumeration
    // order; the end value itself is not listed.
    for (E value = enumeration::first<E>(); value != enumeration::end<E>(); value = enumeration::next(value))
        description.values.emplace_back(enumeration::toString(value), allocator);
}

}

EnumerationDescription::EnumerationDescription(AllocatorBase& allocator, const char* enumerationName)
    : name(enumerationName, allocator)
    , values(StlAllocator<String>(allocator))
{
}

void describeEngineEnumerations(AllocatorBase& allocator, EnumerationDescriptionList& out)
{
    // The five descriptions are appended in this fixed order after whatever `out` already holds,
    // since `out` is not cleared.
    describe<TokenType>(allocator, "TokenType", out);
    describe<ResourceType>(allocator, "ResourceType", out);
    describe<ProcessorType>(allocator, "ProcessorType", out);
    describe<SeverityType>(allocator, "SeverityType", out);
    describe<ActionType>(allocator, "ActionType", out);
}

} }
