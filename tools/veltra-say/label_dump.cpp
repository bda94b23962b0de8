/*
 * Writes one line for each token whose type is the TT_LAB name, built by LabToken::appendLabelText
 * in a string on the fields' allocator, and skips every other token.
 */
#include "label_dump.h"

#include <base/enum.h>
#include <core/data/token/lab_token.h>

namespace veltra {

void writeLabelDump(const tts::engine::TokenDescriptionList& tokens, std::ostream& out)
{
    using namespace tts::engine;
    const char* const labType = enumeration::toString(TT_LAB);
    for (const TokenDescription& token : tokens)
    {
        if (token.type != labType)
            continue;
        String line(token.fields.allocator());
        LabToken::appendLabelText(token.fields, line);
        out << line.view() << '\n';
    }
}

}
