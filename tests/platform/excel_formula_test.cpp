// Formula rewriting when cells move or sheets are renamed, and the _xHHHH_
// escapes of cell texts.
#include "platform/excel/excel_model.h"

#include <gtest/gtest.h>

using namespace qzo::platform::excel::detail;

TEST(ExcelFormula, RelativeReferencesMoveAbsoluteOnesStay) {
    const struct {
        const char* formula;
        int rows, cols;
        const char* moved;
    } cases[] = {
        {"A5*2", 2, 0, "A7*2"},
        {"SUM(B5:B9)+$C$1+C$1+$C1", 10, 1, "SUM(C15:C19)+$C$1+D$1+$C11"},
        {"LOG10(A1)&\"A1 stays\"", 1, 1, "LOG10(B2)&\"A1 stays\""},
        {"'My Sheet'!A1+Other!B2", 1, 0, "'My Sheet'!A2+Other!B3"},
        {"Table1[Amount]+A1", 1, 0, "Table1[Amount]+A2"},
        {"A1+ABC", 1, 0, "A2+ABC"},
        {"A1", -1, 0, "#REF!"},
        {"XFD1", 0, 1, "#REF!"},
        {"A1:A2", 0, 0, "A1:A2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(shiftFormula(QString::fromUtf8(c.formula), c.rows, c.cols), QString::fromUtf8(c.moved));
    }
}

TEST(ExcelFormula, SheetRenamesFollowIntoReferencesButNotIntoTexts) {
    const struct {
        const char* formula;
        const char* from;
        const char* to;
        const char* renamed;
    } cases[] = {
        {"Form!A1+form!B2", "Form", "SCOTT.EMP", "'SCOTT.EMP'!A1+'SCOTT.EMP'!B2"},
        {"'Form'!A1&\"Form!A1\"", "Form", "New", "New!A1&\"Form!A1\""},
        {"'It''s'!A1", "It's", "Plain", "Plain!A1"},
        {"Plain!A1", "Plain", "It's", "'It''s'!A1"},
        {"MyForm!A1", "Form", "X", "MyForm!A1"},
        {"Form!A1", "Form", "", "#REF!A1"},
        {"Form!A1", "Form", "A1", "'A1'!A1"},
        {"Form!A1", "Form", "表", "'表'!A1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(renameSheetInFormula(QString::fromUtf8(c.formula), QString::fromUtf8(c.from),
                                       QString::fromUtf8(c.to)),
                  QString::fromUtf8(c.renamed));
    }
}

TEST(ExcelFormula, CellTextEscapesReadBackAsWritten) {
    const QString texts[] = {QStringLiteral("_x0041_"),
                             QStringLiteral("a\x01"
                                            "b"),
                             QStringLiteral("_x_ _x12_ _xZZZZ_"), QStringLiteral("\r\n\t"),
                             QStringLiteral("😀")};
    for (const QString& t : texts) {
        QByteArray xml;
        appendEscapedText(xml, t);
        // what a reader gets: character references resolved, then the cell escapes
        QString parsed = QString::fromUtf8(xml);
        parsed.replace(QStringLiteral("&#13;"), QStringLiteral("\r"));
        EXPECT_EQ(unescapeCellText(parsed), t) << xml.constData();
    }
    // The runs between escapes go out as UTF-8 of one to four bytes a character.
    const struct {
        QString text;
        QByteArray xml;
    } utf8[] = {
        {QStringLiteral("é\u07FF\u0800日本語\uFFFD"), QStringLiteral("é\u07FF\u0800日本語\uFFFD").toUtf8()},
        {QStringLiteral("😀𠮷"), "\xF0\x9F\x98\x80\xF0\xA0\xAE\xB7"},
        {QStringLiteral("é&😀<z"), "\xC3\xA9&amp;\xF0\x9F\x98\x80&lt;z"},
        {QString(QChar(0xD800)) + QStringLiteral("é"), "_xD800_\xC3\xA9"},  // a lone surrogate is escaped
    };
    for (const auto& c : utf8) {
        QByteArray xml = "<t>";
        appendEscapedText(xml, c.text);
        EXPECT_EQ(xml, "<t>" + c.xml);
    }
}
