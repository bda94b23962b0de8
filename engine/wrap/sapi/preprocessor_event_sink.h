#pragma once

#include <string>

namespace sapi {

class Preprocessor;

// Receives the pieces of a text that the preprocessing has made ready to be
// spoken, one sentence at a time.
class IPreprocessorEventSink
{
public:
    // False (the host aborted) ends the processing of the text; what was not
    // handed over yet is dropped.
    virtual bool OnText(Preprocessor& preprocessor, const std::wstring& text) = 0;

protected:
    ~IPreprocessorEventSink() = default;
};

}
