// The generator's settings file: the document it writes, reading it back (older
// versions, lost columns, refused versions) and the window's use of it.

#include "tools/testdata/data_gen_settings.h"

#include "data_generate_fixture.h"
#include "testdata_column.h"

#include "app/qzdoc.h"

#include <QDir>
#include <QFile>

using namespace qzo::app;

using namespace datagen_test;
using namespace qzo::tools;

namespace {

std::vector<TColParams> Columns() {
    TColParams id = TestColumn("ID", "NUMBER", 5, stNone);
    id.NotNull = true;
    return {id, TestColumn("NAME", "VARCHAR2", 20), TestColumn("AT", "DATE", 7)};
}

TQzDocElement Root(const TQzDocElement& payload) {
    return ParseXmlDocument(QzDocBytes(payload));
}

}  // namespace

TEST(DataGenSettings, RoundTripKeepsEveryRuleField) {
    std::vector<TColParams> cols = Columns();
    cols[0].SetType = stSeqNum;
    cols[0].NumFrom = 0.1;
    cols[0].Marume = 2;
    cols[0].StrFull = true;
    cols[0].FlgPrefix = true;
    cols[0].StrPrefix = "A<&\"";
    cols[1].SetType = stVar;
    cols[1].NullPar = 40;  // a fixed value takes no NULL ratio
    cols[1].Variable = QStringList{"'X'", "|| 'Y'"};
    cols[2].SetType = stRandDate;
    cols[2].NullPar = 25;
    cols[2].DateFrom = QDateTime(QDate(2024, 1, 31), QTime(0, 0));
    cols[2].DateTo = QDateTime(QDate(2024, 2, 29), QTime(13, 5, 7));
    cols[2].LinkOwner = "own";
    TDataGenSettings s;
    s.Mode = 2;
    s.Count = 1000;
    s.MastOwner = "SCOTT";
    s.MastTable = "DEPT";
    s.CountFrom = 1;
    s.CountTo = 3;
    s.UpdWhere = QStringList{"ID > 3", "AND NAME IS NULL"};

    const TQzDocElement payload = DataGenSettingsElement(s, cols);
    QStringList names;
    for (const auto& [name, value] : payload.Attributes)
        names << name;
    EXPECT_EQ(names,
              QStringList({"MODE", "COUNT", "MASTOWNER", "MASTTABLE", "COUNTF", "COUNTT", "UPDWHERE"}));
    ASSERT_EQ(payload.Children.size(), 3);
    EXPECT_EQ(payload.Children[2].Name, QStringLiteral("COL2"));
    names.clear();
    for (const auto& [name, value] : payload.Children[0].Attributes)
        names << name;
    EXPECT_EQ(names, QStringList({"NAME",      "SETTYPE",   "NULLPAR",   "NUMFROM",   "NUMTO",    "MARUME",
                                  "STRTYPE",   "STRFULL",   "FLGPREFIX", "STRPREFIX", "STRDIGIT", "DATETYPE",
                                  "DATEFROM",  "DATETO",    "VARIABLE",  "TEMP1",     "TEMP2",    "TEMPSEP",
                                  "LINKOWNER", "LINKTABLE", "LINKCOLUMN"}));
    EXPECT_EQ(payload.Children[0].Text("STRFULL"), QStringLiteral("1"));
    EXPECT_EQ(payload.Children[0].Text("FLGPREFIX"), QStringLiteral("true"));
    EXPECT_EQ(payload.Children[2].Text("DATEFROM"), QStringLiteral("2024/01/31"));  // fixed formats
    EXPECT_EQ(payload.Text("UPDWHERE"), QStringLiteral("ID > 3\r\nAND NAME IS NULL\r\n"));

    std::vector<TColParams> back = Columns();
    TDataGenSettings read;
    bool hasWindow = false;
    ReadDataGenSettings(Root(payload), read, hasWindow, back);
    EXPECT_TRUE(hasWindow);
    EXPECT_EQ(read.Mode, 2);
    EXPECT_EQ(read.Count, 1000);
    EXPECT_EQ(read.MastTable, QStringLiteral("DEPT"));
    EXPECT_EQ(read.CountTo, 3);
    EXPECT_EQ(read.UpdWhere, s.UpdWhere);
    EXPECT_EQ(back[0].SetType, stSeqNum);
    EXPECT_EQ(back[0].NumFrom, 0.1);
    EXPECT_EQ(back[0].Marume, 2);
    EXPECT_TRUE(back[0].StrFull);
    EXPECT_TRUE(back[0].FlgPrefix);
    EXPECT_EQ(back[0].StrPrefix, QStringLiteral("A<&\""));
    EXPECT_EQ(back[1].Variable, cols[1].Variable);
    EXPECT_EQ(back[1].NullPar, 0);
    EXPECT_EQ(back[2].NullPar, 25);
    EXPECT_EQ(back[2].DateFrom, cols[2].DateFrom);
    EXPECT_EQ(back[2].DateTo, cols[2].DateTo);
    EXPECT_EQ(back[2].LinkOwner, QStringLiteral("own"));
}

TEST(DataGenSettings, ReadsOlderFormsAndSkipsWhatItDoesNotKnow) {
    // version 1: the column elements carry the column names; MODE missing is
    // the normal mode; FLGPREFIX as a number; a lost column is skipped.
    const QByteArray v1 = "<QZDOC QZDOC-VERSION=\"1\"><DATAGEN COUNT=\"x\">"
                          "<NAME SETTYPE=\"4\" STRTYPE=\"2\" FLGPREFIX=\"1\" NULLPAR=\"10\"/>"
                          "<GONE SETTYPE=\"1\"/>"
                          "<name SETTYPE=\"1\"/>"
                          "</DATAGEN></QZDOC>";
    std::vector<TColParams> cols = Columns();
    TDataGenSettings s;
    s.Mode = 2;
    bool hasWindow = false;
    ReadDataGenSettings(ParseXmlDocument(v1), s, hasWindow, cols);
    EXPECT_EQ(s.Mode, 0);
    EXPECT_EQ(s.Count, 0);  // unreadable: the default
    EXPECT_EQ(cols[1].SetType, stRandStr);
    EXPECT_EQ(cols[1].StrType, 2);
    EXPECT_TRUE(cols[1].FlgPrefix);
    EXPECT_EQ(cols[1].NullPar, 10);
    EXPECT_EQ(cols[0].SetType, stNone);  // no element: no rule
    EXPECT_EQ(cols[2].SetType, stNone);  // names match exactly

    // version 2 names the column in NAME, not in the element
    const QByteArray v2 = "<QZDOC QZDOC-VERSION=\"2\"><DATAGEN MODE=\"1\"><NAME SETTYPE=\"4\"/>"
                          "<COL0 NAME=\"ID\" SETTYPE=\"1\" NULLPAR=\"50\"/></DATAGEN></QZDOC>";
    cols = Columns();
    ReadDataGenSettings(ParseXmlDocument(v2), s, hasWindow, cols);
    EXPECT_EQ(s.Mode, 1);
    EXPECT_EQ(cols[0].SetType, stSeqNum);
    EXPECT_EQ(cols[0].NullPar, 0);  // NOT NULL
    EXPECT_EQ(cols[1].SetType, stNone);
}

TEST(DataGenSettings, FileStaysInsideItsFolderWhateverTheTableName) {
    const QString folder = G_sDataDir + QStringLiteral("DATAGEN/");
    EXPECT_EQ(DataGenSettingsPath("Emp"), folder + QStringLiteral("Emp.prm"));
    for (const char* hostile : {"../../x", "a/b", "..", "a\\b"}) {
        const QString path = DataGenSettingsPath(QString::fromUtf8(hostile));
        EXPECT_TRUE(path.startsWith(folder)) << hostile;
        EXPECT_FALSE(path.mid(folder.size()).contains(QLatin1Char('/'))) << hostile;
        EXPECT_NE(path, folder + QStringLiteral("...prm")) << hostile;
    }
}

// --- the window ---------------------------------------------------------------------

class DataGenSettingsWindow : public DataGenerateTest {
protected:
    void SetUp() override {
        DataGenerateTest::SetUp();
        columns("T", {Col("ID", "NUMBER", 22, true, 5, 0), Col("NAME", "VARCHAR2", 20),
                      Col("AT", "DATE", 7, true)});
        constraints("T", {});
        ASSERT_TRUE(QDir().mkpath(G_sDataDir + "DATAGEN"));
    }
    void writeFile(const QByteArray& bytes) {
        QFile f(DataGenSettingsPath("T"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(DataGenSettingsWindow, AnsweredYesTheRulesComeBackThroughTheEditor) {
    writeFile("<QZDOC QZDOC-VERSION=\"2\"><DATAGEN MODE=\"0\" COUNT=\"77\">"
              "<COL0 NAME=\"ID\" SETTYPE=\"1\" NUMFROM=\"5\" MARUME=\"2\"/>"
              "<COL1 NAME=\"NAME\" SETTYPE=\"10\" LINKCOLUMN=\"X\"/>"  // parent value outside its mode
              "<COL2 NAME=\"AT\" SETTYPE=\"5\" DATETYPE=\"1\" DATEFROM=\"2024/01/31\" DATETO=\"2024/03/01\"/>"
              "</DATAGEN></QZDOC>");
    show(
        "T",
        [this](TfrmDataGenerate* f) {
            ASSERT_EQ(responder.messages().size(), 1);
            EXPECT_EQ(responder.messages()[0].text, QStringLiteral("前回の設定値を読み込みますか？"));
            EXPECT_EQ(f->txtCount->text(), QStringLiteral("77"));
            EXPECT_EQ(row(f, "ID")->text(3), QStringLiteral("連番"));
            EXPECT_EQ(row(f, "ID")->text(4), QStringLiteral("5～(2)"));
            EXPECT_EQ(row(f, "NAME")->text(3), QString());  // a kind the column is not offered goes
            EXPECT_EQ(f->Rules().ColParams[1].SetType, stNone);
            EXPECT_EQ(row(f, "AT")->text(3), QStringLiteral("乱数値(日時)"));
            EXPECT_EQ(f->Rules().ColParams[2].DateFrom.date(), QDate(2024, 1, 31));
            EXPECT_EQ(f->Rules().ColParams[2].DateType, 1);
        },
        [this] { responder.answer(qzo::platform::mb::IDYES); });
}

TEST_F(DataGenSettingsWindow, NewerOrUnversionedFileIsIgnoredSilently) {
    for (const QByteArray& bytes :
         {QByteArray(
              "<QZDOC QZDOC-VERSION=\"3\"><DATAGEN COUNT=\"5\"><COL0 NAME=\"NAME\" SETTYPE=\"4\"/></DATAGEN>"
              "</QZDOC>"),
          QByteArray("<QZDOC><DATAGEN COUNT=\"5\"><COL0 NAME=\"NAME\" SETTYPE=\"4\"/></DATAGEN></QZDOC>"),
          QByteArray("<QZDOC QZDOC-VERSION=\"2\"><DATAGEN")}) {
        writeFile(bytes);
        show(
            "T",
            [](TfrmDataGenerate* f) {
                EXPECT_EQ(f->txtCount->text(), QString());
                EXPECT_EQ(row(f, "NAME")->text(3), QStringLiteral("未指定"));
                // NOT NULL columns: outside the update mode "未指定" is not offered,
                // and the mode handler gives a sequence to what still shows it
                EXPECT_EQ(f->Rules().ColParams[1].SetType, stNone);
            },
            [this] { responder.answer(qzo::platform::mb::IDYES); });
    }
    EXPECT_EQ(responder.messages().size(), 3);  // the question only
}

TEST_F(DataGenSettingsWindow, AnsweredNoTheDefaultsApplyAndTheFileStays) {
    const QByteArray bytes = "<QZDOC QZDOC-VERSION=\"2\"><DATAGEN COUNT=\"9\"/></QZDOC>";
    writeFile(bytes);
    show(
        "T",
        [](TfrmDataGenerate* f) {
            EXPECT_EQ(f->txtCount->text(), QString());
            EXPECT_EQ(row(f, "NAME")->text(3), QStringLiteral("乱数値(文字)"));
            EXPECT_EQ(row(f, "ID")->text(3), QStringLiteral("乱数値(数値)"));
        },
        [this] { responder.answer(qzo::platform::mb::IDNO); });
    QFile f(DataGenSettingsPath("T"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
}

TEST_F(DataGenSettingsWindow, SaveWritesTheFileAndAFailedWriteWarnsNamingIt) {
    show("T", [this](TfrmDataGenerate* f) {
        f->txtCount->setText("12");
        f->SaveSettings();
        const TQzDocElement root = ReadQzDoc(DataGenSettingsPath("T"));
        const TQzDocElement* e = root.FirstChild("DATAGEN");
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Text("COUNT"), QStringLiteral("12"));
        EXPECT_EQ(e->Children.size(), 3);
        EXPECT_TRUE(responder.messages().isEmpty());

        // a folder where the file should be: the write fails, the old one stays
        QFile::remove(DataGenSettingsPath("T"));
        ASSERT_TRUE(QDir().mkpath(DataGenSettingsPath("T")));
        responder.answer(qzo::platform::mb::IDOK);
        f->SaveSettings();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_TRUE(responder.messages()[0].text.contains(DataGenSettingsPath("T")));
    });
}
