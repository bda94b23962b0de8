/*
 * Copies the runtime's linked fragment list into a vector of platform records, field by field, and
 * then links the copies in their order. Only the text pointers and lengths are copied; the text
 * itself is not.
 */
#include <sapi/com/text_fragment_list.h>

#include <algorithm>
#include <limits>

namespace sapi { namespace com {

TextFragmentList::TextFragmentList(const ::SPVTEXTFRAG* first)
{
    for (const ::SPVTEXTFRAG* fragment = first; fragment; fragment = fragment->pNext)
    {
        // Zero-initialized, so fields not copied are zero and the last copy's pNext stays null.
        platform::SPVTEXTFRAG copy{};
        copy.State.eAction = static_cast<platform::SPVACTIONS>(fragment->State.eAction);
        copy.State.RateAdj = fragment->State.RateAdj;
        // Clamped before narrowing, so a volume above 65535 becomes 65535 instead of wrapping.
        copy.State.Volume = static_cast<platform::USHORT>(
            std::min<ULONG>(fragment->State.Volume, std::numeric_limits<platform::USHORT>::max()));
        copy.State.PitchAdj.MiddleAdj = fragment->State.PitchAdj.MiddleAdj;
        copy.State.SilenceMSecs = fragment->State.SilenceMSecs;
        copy.pTextStart = fragment->pTextStart;
        copy.ulTextLen = fragment->ulTextLen;
        m_fragments.push_back(copy);
    }
    // Linked once the vector no longer moves.
    for (std::size_t i = 1; i < m_fragments.size(); ++i)
        m_fragments[i - 1].pNext = &m_fragments[i];
}

} }
