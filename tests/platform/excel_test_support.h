#pragma once
// Packages for the spreadsheet tests, built from XML text with libzip (no binary
// files in the repository), and a reader for the parts of a written package.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <map>
#include <zip.h>

namespace qzo::test::excel {

// `stored`: the parts go in uncompressed, so a test can find and change their bytes.
inline bool writeZip(const QString& path, const std::map<QString, QByteArray>& parts, bool stored = false) {
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za)
        return false;
    for (const auto& [name, data] : parts) {
        zip_source_t* s = zip_source_buffer(za, data.constData(), zip_uint64_t(data.size()), 0);
        const zip_int64_t index = s ? zip_file_add(za, name.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0 ||
            (stored && zip_set_file_compression(za, zip_uint64_t(index), ZIP_CM_STORE, 0) != 0)) {
            zip_discard(za);
            return false;
        }
    }
    return zip_close(za) == 0;
}

inline QByteArray readPart(const QString& path, const QString& name) {
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    if (!za)
        return {};
    QByteArray out;
    zip_stat_t st;
    if (zip_stat(za, name.toUtf8().constData(), 0, &st) == 0) {
        zip_file_t* f = zip_fopen(za, name.toUtf8().constData(), 0);
        if (f) {
            out.resize(qsizetype(st.size));
            zip_fread(f, out.data(), st.size);
            zip_fclose(f);
        }
    }
    zip_discard(za);
    return out;
}

inline QStringList partNames(const QString& path) {
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    if (!za)
        return {};
    QStringList names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i)
        names << QString::fromUtf8(zip_get_name(za, zip_uint64_t(i), 0));
    zip_discard(za);
    return names;
}

inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A report form as a spreadsheet program writes one: a bold bordered title
// merged over A1:D1, header texts (one with a phonetic guide), a body row with a
// number format, a formula and a shared formula, a total below, column widths,
// print area, page setup with printer settings, and a calculation chain.
inline std::map<QString, QByteArray> templateParts(bool macro = false) {
    std::map<QString, QByteArray> p;
    const QByteArray mainType =
        macro ? "application/vnd.ms-excel.sheet.macroEnabled.main+xml"
              : "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
    p[QStringLiteral("[Content_Types].xml")] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"bin\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.printerSettings\"/>"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"" +
        mainType +
        "\"/>"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
        "<Override PartName=\"/xl/sharedStrings.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
        "<Override PartName=\"/xl/calcChain.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>" +
        (macro ? QByteArray("<Override PartName=\"/xl/vbaProject.bin\" "
                            "ContentType=\"application/vnd.ms-office.vbaProject\"/>")
               : QByteArray()) +
        "</Types>";
    p[QStringLiteral("_rels/.rels")] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        "Target=\"xl/workbook.xml\"/>"
        "</Relationships>";
    p[QStringLiteral("xl/workbook.xml")] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<workbookPr defaultThemeVersion=\"124226\"/>"
        "<bookViews><workbookView xWindow=\"240\" yWindow=\"15\" windowWidth=\"16095\" "
        "windowHeight=\"9660\"/></bookViews>"
        "<sheets><sheet name=\"Form\" sheetId=\"1\" r:id=\"rId1\"/></sheets>"
        "<definedNames><definedName name=\"_xlnm.Print_Area\" "
        "localSheetId=\"0\">Form!$A$1:$D$20</definedName></definedNames>"
        "<calcPr calcId=\"145621\"/>"
        "</workbook>";
    p[QStringLiteral("xl/_rels/workbook.xml.rels")] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
        "Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
        "Target=\"styles.xml\"/>"
        "<Relationship Id=\"rId3\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
        "Target=\"sharedStrings.xml\"/>"
        "<Relationship Id=\"rId4\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain\" "
        "Target=\"calcChain.xml\"/>" +
        (macro ? QByteArray("<Relationship Id=\"rId5\" "
                            "Type=\"http://schemas.microsoft.com/office/2006/relationships/vbaProject\" "
                            "Target=\"vbaProject.bin\"/>")
               : QByteArray()) +
        "</Relationships>";
    p[QStringLiteral("xl/styles.xml")] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<numFmts count=\"1\"><numFmt numFmtId=\"176\" formatCode=\"#,##0.00_ \"/></numFmts>"
        "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font><font><b/><sz "
        "val=\"14\"/><name val=\"Calibri\"/></font></fonts>"
        "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill "
        "patternType=\"gray125\"/></fill></fills>"
        "<borders count=\"2\"><border><left/><right/><top/><bottom/><diagonal/></border>"
        "<border><left style=\"thin\"/><right style=\"thin\"/><top style=\"thin\"/><bottom "
        "style=\"thin\"/><diagonal/></border></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
        "borderId=\"0\"/></cellStyleXfs>"
        "<cellXfs count=\"3\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
        "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"1\" xfId=\"0\" applyFont=\"1\" "
        "applyBorder=\"1\"><alignment horizontal=\"center\"/></xf>"
        "<xf numFmtId=\"176\" fontId=\"0\" fillId=\"0\" borderId=\"1\" xfId=\"0\" applyNumberFormat=\"1\" "
        "applyBorder=\"1\"/></cellXfs>"
        "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
        "<dxfs count=\"0\"/><tableStyles count=\"0\"/></styleSheet>";
    p[QStringLiteral("xl/sharedStrings.xml")] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"3\" "
        "uniqueCount=\"3\">"
        "<si><t>テーブル定義書</t></si><si><t>項目名</t></si>"
        "<si><r><rPr><b/><sz val=\"11\"/></rPr><t>備考</t></r><rPh sb=\"0\" eb=\"2\"><t>ビコウ</t></rPh>"
        "<phoneticPr fontId=\"1\"/></si></sst>";
    p[QStringLiteral("xl/worksheets/sheet1.xml")] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" mc:Ignorable=\"x14ac\" "
        "xmlns:x14ac=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac\">"
        "<sheetPr codeName=\"Sheet1\"><pageSetUpPr fitToPage=\"1\"/></sheetPr>"
        "<dimension ref=\"A1:D10\"/>"
        "<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"><selection activeCell=\"C7\" "
        "sqref=\"C7\"/></sheetView></sheetViews>"
        "<sheetFormatPr defaultRowHeight=\"13.5\" x14ac:dyDescent=\"0.15\"/>"
        "<cols><col min=\"1\" max=\"1\" width=\"20.7109375\" customWidth=\"1\"/><col min=\"2\" max=\"3\" "
        "width=\"12.7109375\" customWidth=\"1\"/></cols>"
        "<sheetData>"
        "<row r=\"1\" spans=\"1:4\" ht=\"24\" customHeight=\"1\"><c r=\"A1\" s=\"1\" t=\"s\"><v>0</v></c><c "
        "r=\"B1\" s=\"1\"/><c r=\"C1\" s=\"1\"/><c r=\"D1\" s=\"1\"/></row>"
        "<row r=\"3\" x14ac:dyDescent=\"0.15\"><c r=\"A3\" s=\"1\" t=\"s\"><v>1</v></c><c r=\"B3\" s=\"1\" "
        "t=\"s\"><v>2</v></c></row>"
        "<row r=\"5\" ht=\"18\" customHeight=\"1\"><c r=\"A5\" s=\"2\"/><c r=\"B5\" "
        "s=\"2\"><f>A5*2</f><v>0</v></c>"
        "<c r=\"C5\" s=\"2\"><f t=\"shared\" ref=\"C5:C6\" si=\"0\">A5+B5</f><v>0</v></c></row>"
        "<row r=\"6\" ht=\"18\" customHeight=\"1\"><c r=\"A6\" s=\"2\"/><c r=\"B6\" s=\"2\"/><c r=\"C6\" "
        "s=\"2\"><f t=\"shared\" si=\"0\"/><v>0</v></c></row>"
        "<row r=\"10\"><c r=\"B10\" s=\"2\"><f>SUM(B5:B9)</f><v>0</v></c></row>"
        "</sheetData>"
        "<mergeCells count=\"2\"><mergeCell ref=\"A1:D1\"/><mergeCell ref=\"C6:D6\"/></mergeCells>"
        "<printOptions horizontalCentered=\"1\"/>"
        "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
        "<pageSetup paperSize=\"9\" orientation=\"landscape\" r:id=\"rId1\"/>"
        "<headerFooter><oddFooter>&amp;P / &amp;N</oddFooter></headerFooter>"
        "<extLst><ext uri=\"{CCE6A557-97BC-4b89-ADB6-D9C93CAAB3DF}\" "
        "xmlns:x14=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/main\"><x14:dataValidations "
        "count=\"0\" "
        "xmlns:xm=\"http://schemas.microsoft.com/office/excel/2006/main\"/></ext></extLst>"
        "</worksheet>";
    p[QStringLiteral("xl/worksheets/_rels/sheet1.xml.rels")] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/printerSettings\" "
        "Target=\"../printerSettings/printerSettings1.bin\"/>"
        "</Relationships>";
    p[QStringLiteral("xl/printerSettings/printerSettings1.bin")] =
        QByteArray("\x01\x02\x03printer\x00\xff", 12);
    p[QStringLiteral("xl/calcChain.xml")] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<calcChain xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><c r=\"B5\" "
        "i=\"1\"/><c r=\"C5\"/><c r=\"C6\"/><c r=\"B10\"/></calcChain>";
    if (macro)
        p[QStringLiteral("xl/vbaProject.bin")] = QByteArray("VBA\x00project\x01\x02", 13);
    return p;
}

}  // namespace qzo::test::excel
