import unittest

import support  # noqa: F401  (import path)
from resourcedb import checks, layout


def check_line(blob_format, line):
    checks.check_blob(layout.Blob("test.txt", blob_format), (line + "\n").encode("utf-8"))


class LineRulesTest(unittest.TestCase):
    VALID = (
        (layout.STRESS_WORDS, "моло+ко"),
        (layout.STRESS_WORDS, "*о+сть"),
        (layout.STRESS_WORDS, "супе+р*"),
        (layout.CONTEXT_STRESS, "(в, на) до+ма (по *)"),
        (layout.CONTEXT_STRESS, "замо+к (*)"),
        (layout.YO_WORDS, "ёлк*"),
        (layout.YO_CONTEXT, "(что) всё (равно)"),
        (layout.NOT_YO_CONTEXT, "(все) все"),
        (layout.PRONUNCIATION, "*ого = ово"),
        (layout.PRONUNCIATION, "его = ево+"),
        (layout.SIMPLE, "из-за"),
        (layout.PHRASE, "потому что"),
        (layout.ABBREVIATIONS, "abbreviation\tи т. д.\tanywhere\tи так далее\tend"),
        (layout.ABBREVIATIONS, "abbreviation\tр-н\tanywhere\tрайон\t-"),
        (layout.ABBREVIATIONS, "form\tулица\tdative\tулице"),
        (layout.ABBREVIATIONS, "preposition\tпо\tdative"),
    )
    INVALID = (
        (layout.STRESS_WORDS, "+молоко", "can't stand first"),
        (layout.STRESS_WORDS, "мо+ло+ко", "several stress marks"),
        (layout.STRESS_WORDS, "молоко", "no stress mark"),
        (layout.STRESS_WORDS, "мол+око", "consonant"),
        (layout.STRESS_WORDS, "**", "'**'"),
        (layout.STRESS_WORDS, "мо*ло+ко", "wildcards"),
        (layout.CONTEXT_STRESS, "(на замо+к", "left context"),
        (layout.CONTEXT_STRESS, "замо+к на)", "right context"),
        (layout.CONTEXT_STRESS, "(на) (по)", "word is empty"),
        (layout.CONTEXT_STRESS, "(на, ) замо+к", "empty context"),
        (layout.YO_WORDS, "елка", "exactly one 'ё'"),
        (layout.YO_WORDS, "ёлкё", "exactly one 'ё'"),
        (layout.YO_CONTEXT, "(что) все", "exactly one 'ё'"),
        (layout.PRONUNCIATION, "a = b = c", "exactly one '='"),
        (layout.PRONUNCIATION, "что што", "exactly one '='"),
        (layout.PRONUNCIATION, "его = +ево", "can't stand first"),
        (layout.ABBREVIATIONS, "abbreviation\tУл.\tanywhere\tулица\t-", "lower-case letters"),
        (layout.ABBREVIATIONS, "abbreviation\t5 км\tanywhere\tкилометр\t-", "lower-case letters"),
        (layout.ABBREVIATIONS, "abbreviation\tул.\tnear\tулица\t-", "abbreviation context"),
        (layout.ABBREVIATIONS, "abbreviation\tул.\tanywhere\tулица  дом\t-", "single blanks"),
        (layout.ABBREVIATIONS, "abbreviation\tул.\tanywhere\tулица\tyes", "sentence end"),
        (layout.ABBREVIATIONS, "abbreviation\tул.\tanywhere\tулица", "4 fields"),
        (layout.ABBREVIATIONS, "form\tулица\tlocative\tулице", "case"),
        (layout.ABBREVIATIONS, "unit\tкм", "unknown kind"),
    )

    def test_lines_the_engine_accepts_pass(self):
        for blob_format, line in self.VALID:
            with self.subTest(line=line):
                check_line(blob_format, line)

    def test_lines_the_engine_refuses_fail_with_their_reason(self):
        for blob_format, line, reason in self.INVALID:
            with self.subTest(line=line):
                with self.assertRaises(checks.DataError) as caught:
                    check_line(blob_format, line)
                self.assertIn(reason, str(caught.exception))
                self.assertIn("test.txt:1", str(caught.exception))


class EntryLinesTest(unittest.TestCase):
    def test_comments_blanks_bom_and_line_breaks(self):
        data = "\ufeff# head\r\n  дом  \r\n\n\t\nа#б\rв\n".encode("utf-8")
        self.assertEqual([line for _, line in checks.entry_lines(data)], ["дом", "а#б", "в"])


class WordFormsXmlTest(unittest.TestCase):
    def test_structure_and_names_are_checked(self):
        unit = ("<unit><initForm>пять</initForm><partOfSpeech>{pos}</partOfSpeech><formsList>"
                "<form><value>пяти</value>{extra}<caseList><case>{case}</case></caseList></form>"
                "</formsList></unit>")
        good = dict(pos="numeral", extra="<number>plural</number>", case="dative")
        checks.check_word_forms_xml(("<root>" + unit.format(**good) + "</root>").encode())
        cases = (
            ("<root><unit>", "parse error"),
            ("<doc/>", "not 'root'"),
            ("<root><item/></root>", "'item'"),
            ("<root>" + unit.format(**dict(good, pos="Numeral")) + "</root>", "part of speech"),
            ("<root>" + unit.format(**dict(good, case="Dative")) + "</root>", "case name"),
            ("<root>" + unit.format(**dict(good, extra="<gender>male</gender>")) + "</root>", "gender"),
            ("<root><unit><initForm>x</initForm><partOfSpeech>numeral</partOfSpeech>"
             "<formsList><form/></formsList></unit></root>", "'value'"),
        )
        for xml, reason in cases:
            with self.subTest(xml=xml):
                with self.assertRaises(checks.DataError) as caught:
                    checks.check_word_forms_xml(xml.encode())
                self.assertIn(reason, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
