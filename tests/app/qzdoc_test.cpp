#include "app/qzdoc.h"
#include "app/user_documents.h"

#include "support/disk_full.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qzo::app;

namespace {

QByteArray doc(const QByteArray& rootAttrs, const QByteArray& body = "<USERCMD SEQ=\"3\"/>",
               const QByteArray& root = "QZDOC") {
    return "<?xml version=\"1.0\"?>\n<" + root + rootAttrs + ">" + body + "</" + root + ">";
}

QString refusal(const QByteArray& bytes, double missing = kQzDocUnknownVersion) {
    try {
        CheckQzDocRoot(ParseXmlDocument(bytes), missing);
        return QStringLiteral("accepted");
    } catch (const EQzDocVersion& e) {
        return e.message();
    }
}

TEST(QzDoc, UnknownVersionsAreRefusedAndAMissingOneOnlyByStrictReaders) {
    const QString refused = QStringLiteral("このバージョンのファイルには対応していません。");
    struct Case {
        QByteArray attrs;
        QString strict;   // readers in general
        QString lenient;  // the user-command menu: missing counts as 0
    } cases[] = {
        {" QZDOC-VERSION=\"2\"", "accepted", "accepted"}, {" QZDOC-VERSION=\"1\"", "accepted", "accepted"},
        {" QZDOC-VERSION=\"3\"", refused, refused},       {" QZDOC-VERSION=\"2.5\"", refused, refused},
        {" QZDOC-VERSION=\"\"", refused, "accepted"},     {" QZDOC-VERSION=\"two\"", refused, "accepted"},
        {" QZDOC-VERSION=\"nan\"", refused, "accepted"},  {"", refused, "accepted"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusal(doc(c.attrs)), c.strict) << c.attrs.constData();
        EXPECT_EQ(refusal(doc(c.attrs), 0), c.lenient) << c.attrs.constData();
    }
}

TEST(QzDoc, ForeignRootIsRefusedEvenInLowerCase) {
    const QString refused = QStringLiteral("このバージョンのファイルには対応していません。");
    EXPECT_EQ(refusal(doc(" QZDOC-VERSION=\"2\"", "", "qzdoc"), 0), refused);
    EXPECT_EQ(refusal(doc(" QZDOC-VERSION=\"2\"", "", "CONNECTIONS"), 0), refused);
}

TEST(QzDoc, BrokenOrEmptyInputIsAFormatError) {
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("   "), QByteArray("<QZDOC QZDOC-VERSION=\"2\"><USERCMD>"),
          QByteArray("<QZDOC></qzdoc>"), QByteArray("not xml at all")}) {
        EXPECT_THROW(ParseXmlDocument(bytes), EQzDocFormat) << bytes.constData();
    }
    try {
        LoadXmlDocument(QStringLiteral("/nonexistent/file.cmd"));
        FAIL();
    } catch (const EQzDocFormat& e) {
        EXPECT_EQ(e.message(), QStringLiteral("指定されたファイルの形式を認識できません。"));
    }
}

TEST(QzDoc, ADeeplyNestedFileIsAFormatErrorNotACrash) {
    // 50,000 nested elements, well-formed: once read one call per level.
    const auto nested = [](int depth) {
        QByteArray bytes("<QZDOC QZDOC-VERSION=\"2\">");
        for (int i = 0; i < depth; ++i)
            bytes += "<A>";
        for (int i = 0; i < depth; ++i)
            bytes += "</A>";
        return bytes + "</QZDOC>";
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("USERCMD")));
    const QString path = dir.filePath(QStringLiteral("USERCMD/deep.cmd"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(nested(50000));
    f.close();
    EXPECT_THROW(LoadXmlDocument(path), EQzDocFormat);
    EXPECT_THROW(ReadQzDoc(path, 0), EQzDocFormat);
    // The menus read the folder at start: the file is one they cannot read, no crash.
    QStringList unreadable;
    EXPECT_TRUE(ReadUserCommands(dir.path(), &unreadable).isEmpty());
    EXPECT_EQ(unreadable, QStringList{path});
    // What the program itself nests reads as before.
    EXPECT_EQ(ParseXmlDocument(nested(10)).Children.size(), 1);
}

TEST(QzDoc, WriteThenReadKeepsNamesValuesAndLineBreaks) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/USERCMD/一覧.cmd");  // folder made by the writer
    TQzDocElement payload(QStringLiteral("USERCMD"));
    const QString sql = QStringLiteral("SELECT *\r\n  FROM DUAL\n\tWHERE 'a<b' = \"x\" & 1\r");
    payload.SetAttribute(QStringLiteral("SEQ"), 15);
    payload.SetAttribute(QStringLiteral("FLAG"), true);
    payload.SetAttribute(QStringLiteral("RATE"), 0.25);
    payload.SetAttribute(QStringLiteral("SQL"), sql);
    payload.SetAttribute(QStringLiteral("SEQ"), -1);  // replaces, keeps the place
    TQzDocElement& cell = payload.AddChild(QStringLiteral("CELL"));
    cell.SetAttribute(QStringLiteral("ROW"), 2);
    payload.AddChild(QStringLiteral("CELL")).SetAttribute(QStringLiteral("ROW"), 3);
    WriteQzDoc(path, payload);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains("QZDOC-VERSION=\"2\""));
    EXPECT_TRUE(bytes.contains("\n  <USERCMD")) << "indented, one element per line";

    const TQzDocElement root = ReadQzDoc(path);
    ASSERT_EQ(root.Name, QStringLiteral("QZDOC"));
    const TQzDocElement* read = root.FirstChild(QStringLiteral("USERCMD"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Int(QStringLiteral("SEQ"), 0), -1);
    EXPECT_EQ(read->Text(QStringLiteral("FLAG")), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(read->Float(QStringLiteral("RATE"), 0), 0.25);
    EXPECT_EQ(read->Text(QStringLiteral("SQL")), sql);
    EXPECT_EQ(read->Attributes.first().first, QStringLiteral("SEQ"));
    ASSERT_EQ(read->ChildrenNamed(QStringLiteral("CELL")).size(), 2);
    EXPECT_EQ(read->ChildrenNamed(QStringLiteral("CELL"))[1]->Int(QStringLiteral("ROW"), 0), 3);
}

TEST(QzDoc, AbsentOrUnconvertibleAttributesGiveDefaults) {
    const TQzDocElement root =
        ParseXmlDocument(doc(" QZDOC-VERSION=\"2\"", "<OTHER/><USERCMD SEQ=\"x\"/><USERCMD SEQ=\"9\"/>"));
    EXPECT_EQ(root.FirstChild(QStringLiteral("XLSDEF")), nullptr);
    const TQzDocElement* first = root.FirstChild(QStringLiteral("USERCMD"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Int(QStringLiteral("SEQ"), 7), 7);
    EXPECT_EQ(first->Int(QStringLiteral("SHORTCUT"), 0), 0);
    EXPECT_TRUE(first->Attribute(QStringLiteral("SHORTCUT")).isNull());
    EXPECT_EQ(first->Text(QStringLiteral("SHORTCUT")), QString());
}

TEST(QzDoc, FailedWriteIsReportedWithTheFileName) {
    QTemporaryDir dir;
    // A folder where the file should be: the write cannot replace it.
    const QString path = dir.path() + QStringLiteral("/a.def");
    ASSERT_TRUE(QDir().mkpath(path));
    try {
        WriteQzDoc(path, TQzDocElement(QStringLiteral("XLSDEF")));
        ADD_FAILURE() << "write over a folder succeeded";
    } catch (const qzo::platform::Exception& e) {
        EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
    }
}

TEST(QzDoc, ACharacterXmlCannotHoldRefusesTheSaveNamingItAndItsLine) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/USERCMD/a.cmd");
    TQzDocElement good(QStringLiteral("USERCMD"));
    good.SetAttribute(QStringLiteral("SQL"), QStringLiteral("SELECT 1 FROM DUAL"));
    WriteQzDoc(path, good);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();

    const struct {
        QString sql;
        const char* character;
        const char* line;
    } cases[] = {
        {QStringLiteral("SELECT 1\r\nFROM DUAL\r\nWHERE A = '") + QChar(0x01) + QStringLiteral("'"), "U+0001",
         "3 行目"},
        {QStringLiteral("a\rb\nc") + QChar(0xFFFE), "U+FFFE", "3 行目"},
        {QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y"), "U+D800", "1 行目"},
    };
    for (const auto& c : cases) {
        TQzDocElement payload(QStringLiteral("USERCMD"));
        payload.AddChild(QStringLiteral("ITEM")).SetAttribute(QStringLiteral("SQL"), c.sql);
        try {
            WriteQzDoc(path, payload);
            ADD_FAILURE() << c.character << " was written";
        } catch (const qzo::platform::Exception& e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.character))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("SQL"))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.line))) << e.message().toStdString();
        }
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
        f.close();
    }
    // Tabs, line breaks and characters beyond the basic plane are fine.
    TQzDocElement fine(QStringLiteral("USERCMD"));
    fine.SetAttribute(QStringLiteral("SQL"), QStringLiteral("\t😀\r\n"));
    EXPECT_NO_THROW(WriteQzDoc(path, fine));
}

TEST(QzDoc, AFullDiskKeepsTheOldFileAndSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/xlsdef/a.def");
    WriteQzDoc(path, TQzDocElement(QStringLiteral("XLSDEF")));
    TQzDocElement big(QStringLiteral("XLSDEF"));
    big.SetAttribute(QStringLiteral("SQL"), QString(100000, QLatin1Char('x')));
    {
        qzo::test::DiskFull full(4096);
        try {
            WriteQzDoc(path, big);
            ADD_FAILURE() << "a short write was reported as success";
        } catch (const qzo::platform::Exception& e) {
            EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
        }
    }
    EXPECT_NO_THROW(ReadQzDoc(path));
    EXPECT_LT(QFileInfo(path).size(), 4096);
}

}  // namespace
