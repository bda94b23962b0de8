#pragma once

#include <string>

namespace veltra { namespace test {

// A token dump as one line that shows the structure the linguistic stages
// build, for tables of whole-pipeline cases:
// - phrases as "{ ... }";
// - syntagmas as "[...]" followed by their pause and contour, and
//   "+manual" / "+fixed" when hasManualSyntMarkup is True / canBeSplitted
//   is False: "[он пришёл](.)2";
// - the words of one accent group joined by "_", groups by blanks;
// - a word as its value followed by its formsList ("кот[part_of_speech=noun]");
//   a phonemic word with "+" after its stressed letter and "~" in front
//   when it is not the primary word of its group: "~на+_дому+";
// - punctuation marks as their value, stress and syntagma markup as
//   "<stress 1>", "</stress>", "<synt 3 (,)>", position tokens not at all,
//   and any other token as its type name.
std::string syntagmaView(const std::string& dump);

} }
