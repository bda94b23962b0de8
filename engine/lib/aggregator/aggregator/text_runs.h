#pragma once

#include <aggregator/markup_scanner.h>
#include <base/memory/stl_allocator.h>

#include <cstddef>
#include <string_view>
#include <vector>

namespace tts { namespace engine {

class String;

// Cuts a text into runs of the pipeline, so that the memory of one run is
// bounded whatever the text: a screen reader hands over whatever is on the
// screen, a sentence of thousands of words included. A text within the
// limit is one run, as it is. A longer one is cut at the best border before
// the limit, if one lies in the limit's second half: after a punctuation
// mark and before a blank (a syntagma border), else at a blank (a word
// border), else between any two characters (inside a giant word or number).
// A cut that is not at a punctuation mark is marked as a syntagma border
// ("synt" markup with the pause of a comma), so that speech pauses there
// as at a comma.
//
// Markup is never cut: the elements open at a cut are closed at the end of
// the run and opened again, with their attributes, at the start of the
// next. Elements nested deeper than the tag extraction reads are left out,
// as it would ignore them.
class TextRuns
{
public:
    // The most weight one run takes. A character of letters, blanks or
    // markup weighs 1, a digit kDigitWeight and any other sign kSignWeight,
    // about the letters of the words they are spoken as; 1000 is a hundred
    // and some words of ordinary text.
    static constexpr std::size_t kRunWeight = 1000;
    static constexpr std::size_t kDigitWeight = 3;
    static constexpr std::size_t kSignWeight = 6;

    TextRuns(std::string_view text, AllocatorBase& allocator);

    // Puts the text of the next run into `run`; false when there is none
    // left. An empty text is one empty run.
    bool next(String& run);

private:
    // An element open at the start of the next run.
    struct OpenElement
    {
        std::string_view startTag;
        std::string_view name;
    };

    // Where the run that starts at the current position ends, and whether
    // that is after a punctuation mark.
    struct Cut
    {
        std::size_t position;
        bool atMark;
    };

    // How deep the markup is nested: the elements whose tags are kept and
    // those open inside the deepest kept one, left out with their tags.
    struct Nesting
    {
        std::size_t kept = 0;
        std::size_t deeper = 0;

        // Enters an element; whether its tags are kept.
        bool enter();
        // Leaves one; whether its end tag is kept (a stray one is).
        bool leave();
    };

    Cut findCut();
    // Appends the text up to `end` to `run`, tracking the open elements.
    void appendUpTo(std::size_t end, String& run);

    std::string_view m_text;
    // The two passes over each run read ahead separately.
    MarkupScanner m_weighing;
    MarkupScanner m_copying;
    std::size_t m_position = 0;
    bool m_started = false;
    Nesting m_nesting;
    // The kept elements open at the current position, outermost first.
    std::vector<OpenElement, StlAllocator<OpenElement>> m_open;
};

} }
