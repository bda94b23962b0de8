/*
 * Tests LabGenerationProcessor, which replaces a syllabified token list with label tokens, one per
 * phoneme plus pauses. Expected labels are checked field by field: `labelFields` splits a label
 * line into named fields with kLabelLayout. `fieldsOf` reads the "name=text" expectations, and
 * `mismatches` lists only the named fields that differ. `labelsOf` builds each case in its own
 * token list through SyllabifiedListBuilder and runs the fixture's single processor on it. It also
 * fails if any remaining token is not a label.
 */
#include <core/processor/phonetic/lab_generation_processor.h>

#include <base/enum.h>
#include <core/data/token/lab_token.h>
#include <core/data/tools/token_walk.h>
#include <core/processor/processor_rt.h>
#include <core/processor/processor_run_times.h>
#include <core_test/processor_fixture.h>
#include <core_test/syllabified_list_builder.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace tts::engine;

namespace {

// The label layout, written out once more on this side: every field with
// the separator in front of it.
const std::pair<const char*, const char*> kLabelLayout[] = {
    {"p1", ""}, {"p2", "^"}, {"p3", "-"}, {"p4", "+"}, {"p5", "="}, {"p6", "@"}, {"p7", "_"},
    {"a1", "/A:"}, {"a2", "_"}, {"a3", "_"},
    {"b1", "/B:"}, {"b2", "-"}, {"b3", "-"}, {"b4", "@"}, {"b5", "-"}, {"b6", "&"}, {"b7", "-"}, {"b8", "#"},
    {"b9", "-"}, {"b10", "$"}, {"b11", "-"}, {"b12", "!"}, {"b13", "-"}, {"b14", ";"}, {"b15", "-"}, {"b16", "|"},
    {"c1", "/C:"}, {"c2", "+"}, {"c3", "+"},
    {"d1", "/D:"}, {"d2", "_"},
    {"e1", "/E:"}, {"e2", "+"}, {"e3", "@"}, {"e4", "+"}, {"e5", "&"}, {"e6", "+"}, {"e7", "#"}, {"e8", "+"},
    {"f1", "/F:"}, {"f2", "_"},
    {"g1", "/G:"}, {"g2", "_"},
    {"h1", "/H:"}, {"h2", "="}, {"h3", "\xCB\x86"}, {"h4", "="}, {"h5", "|"},
    {"i1", "/I:"}, {"i2", "_"},
    {"j1", "/J:"}, {"j2", "+"}, {"j3", "-"},
};

// The field texts of one label line, by field name; a line that does not
// follow the layout gives fewer fields.
std::map<std::string, std::string> labelFields(const std::string& label)
{
    std::map<std::string, std::string> fields;
    std::size_t position = 0;
    // Fields are taken in layout order, so each separator is searched for only after the previous
    // field.
    const std::size_t count = std::size(kLabelLayout);
    for (std::size_t i = 0; i < count; ++i)
    {
        // Field i ends where the next field's separator is found from position, and the last field
        // runs to the end of the line. For "x^x-pau+..." p1 starts at 0; "^" is found at 1, so p1
        // is "x" and p2 starts at 2.
        const std::size_t end = i + 1 < count ? label.find(kLabelLayout[i + 1].second, position) : label.size();
        // A missing separator stops the split, leaving only the earlier fields; mismatches then
        // reports the later expected fields as "missing".
        if (end == std::string::npos)
            break;
        fields[kLabelLayout[i].first] = label.substr(position, end - position);
        // size() counts bytes, so a multi-byte separator such as h3's is skipped whole.
        position = end + (i + 1 < count ? std::string(kLabelLayout[i + 1].second).size() : 0);
    }
    return fields;
}

// Expected fields written "name=text name=text ...".
std::map<std::string, std::string> fieldsOf(const std::string& text)
{
    std::map<std::string, std::string> fields;
    std::istringstream items(text);
    std::string item;
    while (items >> item)
    {
        // An item without "=" gives npos here. substr(0, npos) then takes the whole item as the
        // name, and npos + 1 wraps to 0, so the value is the whole item too.
        const std::size_t equals = item.find('=');
        // A repeated name overwrites its earlier value.
        fields[item.substr(0, equals)] = item.substr(equals + 1);
    }
    return fields;
}

// The expected fields that the label does not carry as expected, as
// "name: actual" lines (empty when all agree).
std::string mismatches(const std::string& label, const std::string& expected)
{
    const std::map<std::string, std::string> actual = labelFields(label);
    std::string text;
    for (const auto& field : fieldsOf(expected))
    {
        const auto found = actual.find(field.first);
        // Only fields named in the expectation are compared; other fields of the label are
        // ignored.
        if (found == actual.end() || found->second != field.second)
            text += field.first + ": " + (found == actual.end() ? "missing" : found->second) + "\n";
    }
    return text;
}

class LabGenerationTest : public test::ProcessorFixture
{
protected:
    // The label lines the processor leaves in place of the list that
    // `build` writes; every token left must be a label.
    std::vector<std::string> labelsOf(const std::function<void(test::SyllabifiedListBuilder&)>& build)
    {
        // A separate list with a null listener keeps each case apart from the fixture's `list` and
        // from earlier cases; only the processor is shared.
        NullTokenListActionListener caseListener;
        TokenList caseList(env.allocator, caseListener);
        test::SyllabifiedListBuilder builder(caseList);
        build(builder);
        processor->run(caseList);
        std::vector<std::string> labels;
        forEachToken<TokenBase>(caseList, [&](const TokenList::Ptr& token) {
            // A token of another type is recorded as a failure, but the walk continues over the
            // rest of the list.
            EXPECT_EQ(token->type(), TT_LAB);
            String line(env.allocator);
            tokenCast<LabToken>(token)->appendLabelText(line);
            labels.push_back(line.c_str());
        });
        return labels;
    }

    std::vector<std::string> labelsOf(const std::string& text)
    {
        // The builder's phrases() reads the shorthand. In these cases "/" separates accent groups,
        // "-" separates syllables, and "|" and "||" separate syntagmas and phrases.
        return labelsOf([&](test::SyllabifiedListBuilder& builder) { builder.phrases(text); });
    }

    // The p3 phonemes of the labels, separated by blanks.
    std::string phonemesOf(const std::vector<std::string>& labels)
    {
        std::string text;
        for (const std::string& label : labels)
            text += (text.empty() ? "" : " ") + labelFields(label)["p3"];
        return text;
    }

    struct FieldCase
    {
        const char* text;
        std::size_t label;
        const char* fields;
    };

    void expectFields(const std::vector<FieldCase>& cases)
    {
        for (const FieldCase& c : cases)
        {
            SCOPED_TRACE(std::string(c.text) + " / label " + std::to_string(c.label));
            const std::vector<std::string> labels = labelsOf(c.text);
            // ASSERT_LT returns from expectFields, so the cases after a too-short label list in
            // the same call are not checked.
            ASSERT_LT(c.label, labels.size());
            EXPECT_EQ(mismatches(labels[c.label], c.fields), "");
        }
    }

    // Made once per test fixture and reused by every labelsOf call in that test.
    std::unique_ptr<LabGenerationProcessor> processor = makeProcessor<LabGenerationProcessor>({}, "LabGeneration");
};

// With no phonemes between the two frame pauses, p4 of the leading pause is the trailing "pau" and
// p5 is "x".
const char* const kLeadingPause =
    "x^x-pau+pau=x@x_x/A:0_0_x/B:0-0-x@x-x&x-x#x-x$x-x!x-x;x-x|x/C:0+0+x/D:x_x/E:x+x@x+x&x+x#x+x/F:x_x/G:x_x"
    "/H:x=x\xCB\x86x=x|NONE/I:x_x/J:x+x-x";
const char* const kTrailingPause =
    "x^pau-pau+x=x@x_x/A:0_0_x/B:0-0-x@x-x&x-x#x-x$x-x!x-x;x-x|x/C:0+0+x/D:x_x/E:x+x@x+x&x+x#x+x/F:x_x/G:x_x"
    "/H:x=x\xCB\x86x=x|NONE/I:x_x/J:x+x-x";

// An empty text, and a syntagma with no phrase around it, both give just the two frame pauses.
TEST_F(LabGenerationTest, WithoutPhrasesOnlyTheTwoFramePausesAreLabelled)
{
    EXPECT_EQ(labelsOf(""), (std::vector<std::string>{kLeadingPause, kTrailingPause}));
    // Syllables and phonemes outside every phrase are dropped with the rest.
    EXPECT_EQ(labelsOf([](test::SyllabifiedListBuilder& b) {
                  b.syntagmaStart().accentGroupStart().syllableStart().phoneme("m").phoneme("aa").syllableEnd();
                  b.accentGroupEnd().syntagmaEnd();
              }),
              (std::vector<std::string>{kLeadingPause, kTrailingPause}));
}

// Four labels for two phonemes, with p1 to p5 as a five-wide window over "x x pau m aa pau x x".
// The label for "m" centres on m: "x^pau-m+aa=pau".
TEST_F(LabGenerationTest, OneSyllableTextIsLabelledInFull)
{
    EXPECT_EQ(labelsOf("m aa"),
              (std::vector<std::string>{
                  "x^x-pau+m=aa@x_x/A:0_0_x/B:0-0-x@x-x&x-x#x-x$x-x!x-x;x-x|x/C:0+0+x/D:x_x/E:x+x@x+x&x+x#x+x"
                  "/F:x_x/G:x_x/H:x=x\xCB\x86x=x|NONE/I:x_x/J:x+x-x",
                  "x^pau-m+aa=pau@1_2/A:0_0_x/B:1-1-2@1-1&1-1#1-1$1-1!2-2;2-2|aa/C:0+0+x/D:x_x"
                  "/E:content+1@1+1&1+1#2+0/F:x_x/G:x_x/H:1=x\xCB\x86" "1=1|NONE/I:x_x/J:1+1-1",
                  "pau^m-aa+pau=x@2_1/A:0_0_x/B:1-1-2@1-1&1-1#1-1$1-1!2-2;2-2|aa/C:0+0+x/D:x_x"
                  "/E:content+1@1+1&1+1#2+0/F:x_x/G:x_x/H:1=x\xCB\x86" "1=1|NONE/I:x_x/J:1+1-1",
                  "m^aa-pau+x=x@x_x/A:0_0_x/B:0-0-x@x-x&x-x#x-x$x-x!x-x;x-x|x/C:0+0+x/D:x_x/E:x+x@x+x&x+x#x+x"
                  "/F:x_x/G:x_x/H:x=x\xCB\x86x=x|NONE/I:x_x/J:x+x-x",
              }));
}

TEST_F(LabGenerationTest, PausesStandAtTheEndsBetweenSyntagmasAndBetweenPhrases)
{
    // Here "/" adds no pause, "|" adds one and "||" adds two. So "m aa | t || s oo" gives one pau
    // after aa and two after t.
    const std::pair<const char*, const char*> cases[] = {
        {"m aa", "pau m aa pau"},
        {"m aa / t oo", "pau m aa t oo pau"},
        {"m aa | t oo", "pau m aa pau t oo pau"},
        {"m aa || t oo", "pau m aa pau pau t oo pau"},
        {"m aa | t || s oo", "pau m aa pau t pau pau s oo pau"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(phonemesOf(labelsOf(c.first)), c.second) << c.first;
    // A phrase without syntagmas still has its pauses.
    EXPECT_EQ(phonemesOf(labelsOf([](test::SyllabifiedListBuilder& b) {
                  // The empty phrase contributes pauses of its own, so four pau labels stand
                  // between aa and t, where "||" alone gives two.
                  b.phrases("m aa").phraseStart().phraseEnd().phrases("t oo");
              })),
              "pau m aa pau pau pau pau t oo pau");
}

TEST_F(LabGenerationTest, TwoSyntagmasOfOnePhrase)
{
    // For "m aa | t oo" the labels are pau, m, aa, pau, t, oo, pau. Index 1 is "m", 3 is the pause
    // between syntagmas and 4 is "t".
    expectFields({
        {"m aa | t oo", 1,
         "p1=x p2=pau p3=m p4=aa p5=pau a1=0 a3=x b6=1 b7=1 b8=1 b9=1 b12=2 b13=1 c1=1 c2=1 c3=2 "
         "d1=x d2=x e3=1 e4=1 e7=1 f1=content f2=1 g1=x g2=x h1=1 h2=x h3=1 h4=2 h5=NONE i1=1 i2=x j1=2 j2=2 j3=2"},
        {"m aa | t oo", 3, "p1=m p2=aa p3=pau p4=t p5=oo p6=x b1=0 b3=x d1=x e1=x h3=x j1=x"},
        {"m aa | t oo", 4,
         "p1=aa p2=pau p3=t p4=oo p5=pau p6=1 p7=2 a1=1 a2=1 a3=2 b6=1 b7=1 b8=1 b9=1 b12=1 b13=2 b14=1 b15=2 b16=oo "
         "c1=0 c3=x d1=content d2=1 e3=1 e4=1 e7=2 e8=0 f1=x f2=x g1=1 g2=x h1=1 h3=2 h4=1 i1=x j1=2 j2=2 j3=2"},
    });
}

TEST_F(LabGenerationTest, TwoPhrases)
{
    // For "m aa || t oo" indices 3 and 4 are the two pauses between phrases, and 5 is "t".
    expectFields({
        {"m aa || t oo", 1, "p5=pau c1=1 f1=content f2=1 h3=1 h4=1 i1=1 j1=1 j2=1 j3=1"},
        {"m aa || t oo", 3, "p1=m p2=aa p3=pau p4=pau p5=t"},
        {"m aa || t oo", 4, "p1=aa p2=pau p3=pau p4=t p5=oo"},
        {"m aa || t oo", 5,
         "p1=pau p2=pau p3=t p4=oo a1=1 a3=2 b12=1 b13=2 d1=content d2=1 e7=2 g1=1 h3=1 h4=1 j1=1 j2=1 j3=1"},
    });
}

// b12/b13 count the fillers at the ends of the syllable list; b8/b9 count
// the stressed syllables of the syntagma up to and from the syllable itself.
TEST_F(LabGenerationTest, SyllableCountsAndStressDistances)
{
    // Indices 1, 3 and 5 are the first phonemes of successive syllables. In the last text, 7 is
    // the pause between syntagmas and 8 is the "m" of the second one.
    expectFields({
        {"m aa - m a", 1, "b1=1 b4=1 b5=2 b12=2 b13=3 c1=0 c3=2"},
        {"m aa - m a", 3, "b1=0 b4=2 b5=1 b12=1 b13=2 a1=1 a3=2"},
        {"m a - m aa", 1, "b12=2 b13=1"},
        {"m a - m aa", 3, "b12=3 b13=2"},
        {"m a - m a - m a", 1, "b12=2 b13=4 b8=0 b9=0 b16=a"},
        {"m a - m a - m a", 3, "b12=3 b13=3"},
        {"m a - m a - m a", 5, "b12=4 b13=2"},
        {"m a - t aa - s oo | m aa", 1, "b4=1 b5=3 b6=1 b7=3 b8=0 b9=2 b10=0 b11=2"},
        {"m a - t aa - s oo | m aa", 3, "b4=2 b5=2 b6=2 b7=2 b8=1 b9=2 b12=3 b13=1"},
        {"m a - t aa - s oo | m aa", 5, "b4=3 b5=1 b6=3 b7=1 b8=2 b9=1 b12=1 b13=1"},
        {"m a - t aa - s oo | m aa", 8, "b4=1 b5=1 b6=1 b7=1 b8=1 b9=1 b12=1 b13=2 j1=4"},
    });
}

TEST_F(LabGenerationTest, AccentGroupsOfASyntagma)
{
    // Groups of 1, 2 and 1 syllables; the last syllable has no vowel.
    expectFields({
        {"m aa / t a - s oo / k", 1, "d1=x d2=x e1=content e2=1 e3=1 e4=3 e5=1 e6=3 e7=1 e8=0 f1=content f2=2 h1=3"},
        {"m aa / t a - s oo / k", 3,
         "p6=1 p7=2 a1=1 a3=2 b4=1 b5=2 b6=2 b7=3 b8=1 b9=1 b12=1 b13=1 c1=1 c3=2 d1=content d2=1 e2=2 e3=2 e4=2 "
         "e5=2 e6=2 e7=1 f1=content f2=1"},
        {"m aa / t a - s oo / k", 7,
         "b1=0 b2=0 b3=1 b16=x b4=1 b5=1 b6=4 b7=1 b8=2 b9=0 b12=1 b13=2 c1=0 c3=x d1=content d2=2 e2=1 e3=3 e4=1 "
         "e5=3 e6=1 e7=2 f1=x f2=x j1=4 j2=3 j3=1"},
    });
}

// A pause phoneme inside a syllable is labelled as a pause.
TEST_F(LabGenerationTest, PausePhonemesInsideSyllablesHaveOnlyTheirPhonemes)
{
    // Labels run pau, m, aa, ssil, pau, so index 3 is ssil and its p4 is the trailing frame pause.
    expectFields({
        {"m aa - ssil", 3, "p2=aa p3=ssil p4=pau p6=x p7=x b1=0 b3=x b16=x e1=x j1=x"},
    });
}

// Units outside the nesting get no label, but every bracket token between
// a unit's start and end is counted in its positions and sizes.
TEST_F(LabGenerationTest, UnitsOutsideTheNestingAreDroppedButCounted)
{
    // "k" before the phrase, "p" before its syllable, and the "t a" syllable outside any accent
    // group get no labels. The two groups keep only m aa and s oo.
    const std::vector<std::string> labels = labelsOf([](test::SyllabifiedListBuilder& b) {
        b.phoneme("k");
        b.phraseStart().syntagmaStart();
        b.accentGroupStart().syllableStart().phoneme("m").phoneme("aa").syllableEnd().accentGroupEnd();
        b.syllableStart().phoneme("t").phoneme("a").syllableEnd();
        b.accentGroupStart().phoneme("p").syllableStart().phoneme("s").phoneme("oo").syllableEnd().accentGroupEnd();
        b.syntagmaEnd().phraseEnd();
    });
    EXPECT_EQ(phonemesOf(labels), "pau m aa s oo pau");
    EXPECT_EQ(mismatches(labels[1], "b6=1 b7=3 c3=2 e2=1 h1=2 j1=3 j2=2"), "");
    EXPECT_EQ(mismatches(labels[3], "p6=1 p7=2 b6=3 b7=1 a3=2 e2=1 e7=2"), "");
}

// Word brackets are not units of the labels, wherever they fall.
TEST_F(LabGenerationTest, WordBordersDoNotChangeTheLabels)
{
    // "+" adds word brackets to the shorthand; adding and moving them must give identical label
    // lines.
    EXPECT_EQ(labelsOf("m aa + m - a t / k oo"), labelsOf("m aa m - a t / k oo"));
}

TEST_F(LabGenerationTest, IsRegisteredAndLogsItsRun)
{
    // The processor is made through the registered runtime for PT_LAB_GENERATION rather than
    // makeProcessor, so the registration itself is exercised.
    ProcessorRunTimes processorRunTimes(env.allocator);
    const auto made = processor::getRunTime(PT_LAB_GENERATION)->create(resources, parametersOf({}), "LabGeneration");
    EXPECT_EQ(made->type(), PT_LAB_GENERATION);
    env.listener.messages.clear();
    made->run(list);
    ASSERT_EQ(env.listener.messages.size(), 2u);
    EXPECT_EQ(env.listener.messages[0].entity, "LabGeneration");
    // The logged begin and end texts are pinned exactly as shown, and they differ from the class
    // name.
    EXPECT_EQ(env.listener.messages[0].text, "LabGeneratorProcessor begin");
    EXPECT_EQ(env.listener.messages[1].text, "LabGeneratorProcessor end");
    // The fixture's list is empty, so only the two frame pauses are produced.
    EXPECT_EQ(list.count<LabToken>(), 2u);
}

} // namespace
