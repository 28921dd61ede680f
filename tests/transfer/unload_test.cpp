// The table unload: control lines, data records and the run that streams them
// into files, on the scripted server.

#include "app/server_release.h"
#include "transfer_fixture.h"

#include "app/text_services.h"
#include "db/connection.h"
#include "platform/clock.h"
#include "support/disk_full.h"
#include "support/esc_when_held.h"
#include "transfer/loader_params.h"
#include "transfer/unload.h"

#include <QRegularExpression>
#include <QStringEncoder>

#include <cmath>
#include <limits>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::transfer;
using qzo::db::FieldType;
using qzo::db::Value;

namespace {

const QStringList kHead = {"LOAD DATA",
                           "CHARACTERSET AL32UTF8",
                           "INFILE 'SCOTT.EMP.DAT' \"str '\\r\\n'\"",
                           "APPEND",
                           "INTO TABLE \"SCOTT\".\"EMP\"",
                           "FIELDS TERMINATED BY \",\" OPTIONALLY ENCLOSED BY '\"'",
                           "TRAILING NULLCOLS",
                           "("};

QStringList withHead(const QStringList& columns) {
    return kHead + columns + QStringList{")"};
}

}  // namespace

TEST(UnloadPlan, ColumnKindsMakeTheirControlLinesAndSelectItems) {
    const TUnloadTable emp{"SCOTT", "EMP"};
    const QList<TUnloadColumn> columns = {
        {"EMPNO", "NUMBER", "NO", 1},
        {"HIRED", "DATE", "NO", 2},
        {"STAMP", "TIMESTAMP(6) WITH TIME ZONE", "NO", 3},
        {"RAWID", "RAW", "NO", 4},
        {"Mixed", "VARCHAR2", "NO", 5},
        {"Stamp", "TIMESTAMP(3)", "NO", 6},
        {"V_DATE", "DATE", "YES", 7},
        {"V_NUM", "NUMBER", "YES", 8},
    };
    const TUnloadPlan plan = PlanUnload(emp, columns, 2);
    EXPECT_EQ(plan.controlLines,
              withHead({"  \"EMPNO\",", "  \"HIRED\" DATE \"YYYY/MM/DD HH24:MI:SS\",",
                        // The zone of each value goes with it: the reload keeps its instant.
                        "  \"STAMP\" \"TO_TIMESTAMP_TZ(:STAMP, 'YYYY/MM/DD HH24:MI:SS.FF TZH:TZM')\",",
                        "  \"RAWID\",", "  \"Mixed\",",
                        // SQL*Loader folds a bare name in an SQL string to upper case.
                        "  \"Stamp\" \"TO_TIMESTAMP(:\\\"Stamp\\\", 'YYYY/MM/DD HH24:MI:SS.FF')\",",
                        "  \"V_DATE\" filler ,", "  \"V_NUM\" filler "}));
    EXPECT_EQ(
        plan.selectList,
        "\"EMPNO\",TO_CHAR(\"HIRED\", 'YYYY/MM/DD HH24:MI:SS') AS \"HIRED\","
        "TO_CHAR(\"STAMP\", 'YYYY/MM/DD HH24:MI:SS.FF TZH:TZM') AS \"STAMP\",RAWTOHEX(\"RAWID\"),\"Mixed\","
        "TO_CHAR(\"Stamp\", 'YYYY/MM/DD HH24:MI:SS.FF') AS \"Stamp\","
        "TO_CHAR(\"V_DATE\", 'YYYY/MM/DD HH24:MI:SS') AS \"V_DATE\",\"V_NUM\"");
    EXPECT_EQ(plan.dateText, (QList<bool>{false, true, true, false, false, true, true, false}));
    EXPECT_EQ(UnloadDataSql(emp, plan.selectList), "SELECT " + plan.selectList + " FROM   \"SCOTT\".\"EMP\"");
}

TEST(UnloadPlan, OnlyAValueWithItsOwnZoneCarriesItIntoTheFile) {
    // A local time zone value is the session's wall clock both ways; a value with
    // a zone of its own would land at another instant without it.
    const struct {
        const char* type;
        const char* item;
        const char* line;
    } cases[] = {
        {"TIMESTAMP(9) WITH TIME ZONE", "TO_CHAR(\"T\", 'YYYY/MM/DD HH24:MI:SS.FF TZH:TZM') AS \"T\"",
         "  \"T\" \"TO_TIMESTAMP_TZ(:T, 'YYYY/MM/DD HH24:MI:SS.FF TZH:TZM')\""},
        {"TIMESTAMP(6) WITH LOCAL TIME ZONE", "TO_CHAR(\"T\", 'YYYY/MM/DD HH24:MI:SS.FF') AS \"T\"",
         "  \"T\" \"TO_TIMESTAMP(:T, 'YYYY/MM/DD HH24:MI:SS.FF')\""},
        {"TIMESTAMP(0)", "TO_CHAR(\"T\", 'YYYY/MM/DD HH24:MI:SS.FF') AS \"T\"",
         "  \"T\" \"TO_TIMESTAMP(:T, 'YYYY/MM/DD HH24:MI:SS.FF')\""},
    };
    for (const auto& c : cases) {
        const TUnloadPlan plan = PlanUnload({"SCOTT", "EMP"}, {{"T", c.type, "NO", 1}}, 2);
        EXPECT_EQ(plan.selectList, c.item) << c.type;
        EXPECT_EQ(plan.controlLines, withHead({c.line})) << c.type;
        EXPECT_EQ(plan.dateText, QList<bool>{true}) << c.type;
    }
}

TEST(UnloadPlan, CharacterSetByEncodingAndNamesTakenFromTheRow) {
    // clang-format off
    const std::pair<int, QString> sets[] = {
        {0, "JA16SJISTILDE"}, {2, "AL32UTF8"}, {3, "UTF16"}, {4, "AL16UTF16"}, {7, "AL32UTF8"},
    };
    // clang-format on
    for (const auto& [encoding, name] : sets) {
        EXPECT_EQ(GetLoaderCharacterSet(encoding), name);
        EXPECT_EQ(PlanUnload({"A", "B"}, {{"C", "NUMBER", "", 1}}, encoding).controlLines[1],
                  "CHARACTERSET " + name);
    }
    // An owner holding "." names its own table; the files of odd names stay plain
    // file names in the destination folder.
    const TUnloadPlan dotted = PlanUnload({"A.B", "C'D"}, {{"X", "NUMBER", "", 1}}, 2);
    EXPECT_EQ(dotted.controlLines[2], "INFILE 'A.B.C''D.DAT' \"str '\\r\\n'\"");
    EXPECT_EQ(dotted.controlLines[4], "INTO TABLE \"A.B\".\"C'D\"");
    EXPECT_EQ(UnloadBaseName({"..", "x"}), "...x");
    EXPECT_EQ(UnloadBaseName({"a/b", "../c"}), "ab...c");
}

TEST(UnloadPlan, ColumnQueryReadsTheVirtualFlagFromRelease11AndKeepsInvisibleColumns) {
    EXPECT_EQ(
        UnloadColumnSql(qzo::app::release::kOracle11),
        "SELECT COLUMN_NAME,        DATA_TYPE,        VIRTUAL_COLUMN,        COLUMN_ID FROM   ALL_TAB_COLS "
        "WHERE  OWNER       = :OWNER AND    TABLE_NAME  = :NAME AND    HIDDEN_COLUMN = 'NO' ORDER BY     "
        "COLUMN_ID");
    // From 12.1 an invisible column is hidden too, but made by the user: its
    // values go into the file like any other column's; only what the server made
    // for itself stays out.
    EXPECT_EQ(
        UnloadColumnSql(qzo::app::release::kOracle12_1),
        "SELECT COLUMN_NAME,        DATA_TYPE,        VIRTUAL_COLUMN,        COLUMN_ID FROM   ALL_TAB_COLS "
        "WHERE  OWNER       = :OWNER AND    TABLE_NAME  = :NAME AND    USER_GENERATED = 'YES' ORDER BY     "
        "COLUMN_ID");
    EXPECT_FALSE(UnloadColumnSql(qzo::app::release::kOracle19).contains("HIDDEN_COLUMN"));
    EXPECT_TRUE(UnloadColumnSql(102000).contains("        '' AS VIRTUAL_COLUMN,"));
    EXPECT_TRUE(UnloadColumnSql(102000).endsWith(":NAME ORDER BY     COLUMN_ID"));
    // Below 11 the flag is never "YES": every column gets its own line.
    const TUnloadPlan old = PlanUnload({"S", "T"}, {{"D", "DATE", "", 1}}, 2);
    EXPECT_EQ(old.controlLines[8], "  \"D\" DATE \"YYYY/MM/DD HH24:MI:SS\"");
}

TEST(UnloadRecord, FieldsAreEnclosedQuotedAndEndedByCommas) {
    struct Case {
        bool isNull;
        bool enclose;
        QString text;
        QString written;
    };
    const Case cases[] = {
        {true, true, "", ","},
        {false, true, "", "\" \","},
        {false, true, " ", "\" \","},
        {false, true, "AB   ", "\"AB   \","},
        {false, true, "say \"hi\"", "\"say \"\"hi\"\"\","},
        {false, true, "\"", "\"\"\"\","},
        {false, false, "12345678901234567890123456789012345678", "12345678901234567890123456789012345678,"},
        {false, false, "2024/02/29 23:59:59", "2024/02/29 23:59:59,"},
    };
    for (const Case& c : cases) {
        QString record;
        AppendUnloadField(record, c.isNull, c.enclose, c.text);
        EXPECT_EQ(record, c.written) << c.text.toStdString();
    }
}

TEST(UnloadRecord, FieldLengthIsCountedAsSqlLoaderReadsTheFile) {
    struct Case {
        QString text;
        int encoding;
        qint64 length;
    };
    const Case cases[] = {
        {"abc", 2, 3},
        {"日本", 2, 6},
        {"日本", 0, 4},
        {"日本", 3, 2},
        {"ｱｲ", 0, 2},
        {"a\"b", 2, 4},
        {QString::fromUtf8("\xF0\xA0\x80\x8B"), 2, 4},
        {QString::fromUtf8("\xF0\xA0\x80\x8B"), 4, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnloadFieldLength(c.text, c.encoding), c.length)
            << c.text.toStdString() << " " << c.encoding;
}

TEST(UnloadPlan, FieldsLongerThanTheDefaultNameTheirLength) {
    const TUnloadPlan plan = PlanUnload({"SCOTT", "EMP"},
                                        {{"TXT", "VARCHAR2", "NO", 1},
                                         {"D", "DATE", "NO", 2},
                                         {"V", "VARCHAR2", "YES", 3},
                                         {"A filler B", "CLOB", "NO", 4},
                                         {"LAST", "VARCHAR2", "NO", 5}},
                                        2);
    EXPECT_EQ(ControlLinesFor(plan, {}), plan.controlLines);
    EXPECT_EQ(ControlLinesFor(plan, {300, 400, 256, 255, 70000}),
              withHead({"  \"TXT\" CHAR(300),", "  \"D\" DATE \"YYYY/MM/DD HH24:MI:SS\",",
                        "  \"V\" filler CHAR(256) ,", "  \"A filler B\",", "  \"LAST\" CHAR(70000)"}));
}

namespace {

class UnloadRunTest : public qzo::transfer::test::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        cw = open();
        ASSERT_TRUE(m_out.isValid());
        settings.saveDir = m_out.path() + '/';
        settings.encoding = 2;
        settings.dbVer = qzo::app::release::kOracle19;
    }

    void columns(const QString& owner, const QString& table, std::vector<qzo::test::Row> rows) {
        server->on(UnloadColumnSql(qzo::app::release::kOracle19))
            .when([owner, table](const qzo::test::Call& call) {
                QString o, t;
                for (const auto& b : call.binds) {
                    if (b.name == QLatin1String("OWNER"))
                        o = b.values.at(0).toString();
                    if (b.name == QLatin1String("NAME"))
                        t = b.values.at(0).toString();
                }
                return o == owner && t == table;
            })
            .returns({{"COLUMN_NAME", FieldType::Varchar2},
                      {"DATA_TYPE", FieldType::Varchar2},
                      {"VIRTUAL_COLUMN", FieldType::Varchar2},
                      {"COLUMN_ID", FieldType::Number}},
                     std::move(rows));
    }
    // A pair's data file has a new name on every run, the time (fixed here) in
    // it, and its control file names it. The helpers below take "X.DAT" for the
    // data file the control file X.CTL names, and show that name as "X.DAT" again,
    // after checking that it is one of the run's names and that the file is there.
    QString pairData(const QString& base) const {
        const QString named = ControlFileInfile(readText(m_out.filePath(base + ".CTL")));
        if (!named.startsWith(base + "." + kStamp))
            return QString();
        EXPECT_TRUE(QFile::exists(m_out.filePath(named))) << named.toStdString();
        return named;
    }
    QByteArray file(const QString& name) const {
        QString path = name;
        if (name.endsWith(".DAT")) {
            const QString named = pairData(name.chopped(4));
            if (!named.isEmpty())
                path = named;
        }
        QByteArray bytes = readBytes(m_out.filePath(path));
        if (name.endsWith(".CTL")) {
            const QString named = pairData(name.chopped(4));
            if (!named.isEmpty())
                bytes.replace(named.toUtf8(), (name.chopped(4) + ".DAT").toUtf8());
        }
        return bytes;
    }
    QStringList files() const {
        QStringList out;
        for (const QString& name : QDir(m_out.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
            const qsizetype at = name.indexOf("." + kStamp);
            const QString base = at < 0 ? QString() : name.left(at);
            out << (at >= 0 && pairData(base) == name ? base + ".DAT" : name);
        }
        out.sort();
        return out;
    }

    static inline const QString kStamp = QStringLiteral("20261230040012345");
    qzo::platform::ClockOverride m_clock{QDateTime(QDate(2026, 12, 30), QTime(4, 0, 12, 345))};
    TfrmObject* cw = nullptr;
    QTemporaryDir m_out;
    TUnloadSettings settings;
};

// A table of a number, a text with gaps in its column ids, a date, a CHAR, a
// RAW and a CLOB, and its data query's answer.
void answerMixedTable(qzo::test::ScriptedServer& server) {
    server
        .on("SELECT \"N\",\"T\",TO_CHAR(\"D\", 'YYYY/MM/DD HH24:MI:SS') AS \"D\",\"C\",RAWTOHEX(\"R\"),\"L\" "
            "FROM   \"SCOTT\".\"MIX\"")
        .returns({{"N", FieldType::Number},
                  {"T", FieldType::Varchar2},
                  {"D", FieldType::Varchar2},
                  {"C", FieldType::Char},
                  {"R", FieldType::Varchar2},
                  {"L", FieldType::Clob}},
                 {{Value::number("12345678901234567890123456789012345678"), "a \"q\" 日本",
                   "2024/01/02 03:04:05", "AB   ", "0AFF", ""},
                  {Value::number("-0.5"), nullptr, nullptr, nullptr, nullptr, nullptr}});
}

}  // namespace

TEST_F(UnloadRunTest, DataRecordsInEveryEncodingWithTheirByteOrderMark) {
    // Column ids with gaps: the date is known by its place in the select list.
    columns("SCOTT", "MIX",
            {{"N", "NUMBER", "NO", 1},
             {"T", "VARCHAR2", "NO", 3},
             {"D", "DATE", "NO", 4},
             {"C", "CHAR", "NO", 5},
             {"R", "RAW", "NO", 7},
             {"L", "CLOB", "NO", 8}});
    answerMixedTable(*server);
    const QString records = "12345678901234567890123456789012345678,\"a \"\"q\"\" 日本\",2024/01/02 03:04:05,"
                            "\"AB   \",\"0AFF\",\" \",\r\n-0.5,,,,,,";
    const auto encoded = [&records](const char* codec) {
        return QByteArray(QStringEncoder(codec).encode(records));
    };
    // clang-format off
    const std::pair<int, QByteArray> encodings[] = {
        {0, encoded("CP932")},
        {2, "\xEF\xBB\xBF" + encoded("UTF-8")},
        {3, "\xFF\xFE" + encoded("UTF-16LE")},
        {4, "\xFE\xFF" + encoded("UTF-16BE")},
    };
    // clang-format on
    EXPECT_TRUE(encodings[0].second.contains("\" \x93\xFA\x96{\""));
    for (const auto& [encoding, expected] : encodings) {
        settings.encoding = encoding;
        const TUnloadResult r = UnloadTables(*cw->dbsMain(), {{"SCOTT", "MIX"}}, settings);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(r.finished, 1);
        EXPECT_EQ(file("SCOTT.MIX.DAT"), expected) << encoding;
        EXPECT_EQ(file("SCOTT.MIX.CTL"),
                  withHead({"  \"N\",", "  \"T\",", "  \"D\" DATE \"YYYY/MM/DD HH24:MI:SS\",", "  \"C\",",
                            "  \"R\",", "  \"L\""})
                          .replaceInStrings("SCOTT.EMP", "SCOTT.MIX")
                          .replaceInStrings("\"EMP\"", "\"MIX\"")
                          .replaceInStrings("CHARACTERSET AL32UTF8",
                                            "CHARACTERSET " + GetLoaderCharacterSet(encoding))
                          .join("\r\n")
                          .toLatin1() +
                      "\r\n");
    }
    const auto column = server->lastStatement("ALL_TAB_COLS");
    ASSERT_TRUE(column);
    EXPECT_EQ(column->bind("OWNER"), Value("SCOTT"));
    EXPECT_EQ(column->bind("NAME"), Value("MIX"));
    EXPECT_EQ(files(), (QStringList{"SCOTT.MIX.CTL", "SCOTT.MIX.DAT"}));
}

TEST_F(UnloadRunTest, EmptyTableHoldsOnlyTheByteOrderMarkAndSwitchesChooseTheFiles) {
    columns("HR", "NONE", {{"ID", "NUMBER", "NO", 1}});
    server->on("SELECT \"ID\" FROM   \"HR\".\"NONE\"").returns({{"ID", FieldType::Number}}, {});
    ASSERT_TRUE(UnloadTables(*cw->dbsMain(), {{"HR", "NONE"}}, settings).ok());
    EXPECT_EQ(file("HR.NONE.DAT"), QByteArray("\xEF\xBB\xBF"));
    settings.encoding = 0;
    ASSERT_TRUE(UnloadTables(*cw->dbsMain(), {{"HR", "NONE"}}, settings).ok());
    EXPECT_EQ(file("HR.NONE.DAT"), QByteArray());

    QFile::remove(m_out.filePath(pairData("HR.NONE")));
    QFile::remove(m_out.filePath("HR.NONE.CTL"));
    settings.writeCtlFile = settings.writeDataFile = false;
    const int before = server->statements().size();
    const TUnloadResult r = UnloadTables(*cw->dbsMain(), {{"HR", "NONE"}}, settings);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.finished, 1);
    EXPECT_TRUE(files().isEmpty());
    // The column query still runs; the data query does not.
    EXPECT_EQ(server->statements().mid(before).filter("ALL_TAB_COLS").size(), 1);
    EXPECT_EQ(server->statements().mid(before).filter("\"HR\".\"NONE\"").size(), 0);
}

TEST_F(UnloadRunTest, BinaryFloatingValuesAreWrittenSoTheyReadBackExactly) {
    columns("S", "FLT", {{"F", "BINARY_DOUBLE", "NO", 1}});
    const double values[] = {1e-20,
                             1.2345678901234567e-10,
                             0.1,
                             6.02214076e23,
                             -2.5,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    std::vector<qzo::test::Row> rows;
    for (const double v : values)
        rows.push_back({Value(v)});
    server->on("SELECT \"F\" FROM   \"S\".\"FLT\"")
        .returns({{"F", FieldType::BinaryDouble}}, std::move(rows));
    ASSERT_TRUE(UnloadTables(*cw->dbsMain(), {{"S", "FLT"}}, settings).ok());
    const QStringList records = QString::fromUtf8(file("S.FLT.DAT").mid(3)).split("\r\n");
    ASSERT_EQ(records.size(), qsizetype(std::size(values)));
    // A numeric literal, or the words the server reads as infinity and NaN.
    const QRegularExpression literal("^(-?[0-9]+(\\.[0-9]+)?(e[-+][0-9]+)?|inf|-inf|nan),$");
    for (qsizetype i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(records[i].toStdString());
        EXPECT_TRUE(literal.match(records[i]).hasMatch());
        bool ok = false;
        const double back = records[i].chopped(1).toDouble(&ok);
        ASSERT_TRUE(ok);
        if (std::isnan(values[i]))
            EXPECT_TRUE(std::isnan(back));
        else
            EXPECT_EQ(back, values[i]);
    }
}

TEST_F(UnloadRunTest, HostileNamesStayInTheFolder) {
    columns("..", "x", {{"ID", "NUMBER", "NO", 1}});
    columns("a/b", "../c", {{"ID", "NUMBER", "NO", 1}});
    server->onFragment("SELECT \"ID\" FROM").returns({{"ID", FieldType::Number}}, {{1}});
    const TUnloadResult r = UnloadTables(*cw->dbsMain(), {{"..", "x"}, {"a/b", "../c"}}, settings);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(files(), (QStringList{"...x.CTL", "...x.DAT", "ab...c.CTL", "ab...c.DAT"}));
    EXPECT_TRUE(file("ab...c.CTL").contains("INFILE 'ab...c.DAT'"));
    EXPECT_TRUE(file("ab...c.CTL").contains("INTO TABLE \"a/b\".\"../c\""));
    QDir parent(m_out.path());
    parent.cdUp();
    EXPECT_FALSE(QFile::exists(parent.filePath("x.DAT")));
    EXPECT_FALSE(QFile::exists(parent.filePath("c.DAT")));
}

TEST_F(UnloadRunTest, FailingDataQueryLeavesNoFileOfThatTableAndKeepsTheOnesBefore) {
    columns("S", "GOOD", {{"ID", "NUMBER", "NO", 1}});
    columns("S", "BAD", {{"ID", "NUMBER", "NO", 1}});
    columns("S", "LATER", {{"ID", "NUMBER", "NO", 1}});
    server->on("SELECT \"ID\" FROM   \"S\".\"GOOD\"").returns({{"ID", FieldType::Number}}, {{1}});
    server->on("SELECT \"ID\" FROM   \"S\".\"BAD\"").fails(942, "ORA-00942: table or view does not exist");
    // An old file of the failing table is left as it was.
    QFile old(m_out.filePath("S.BAD.DAT"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    const TUnloadResult r =
        UnloadTables(*cw->dbsMain(), {{"S", "GOOD"}, {"S", "BAD"}, {"S", "LATER"}}, settings);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.finished, 1);
    EXPECT_EQ(r.failedTable, "S.BAD");
    EXPECT_TRUE(r.error.contains("ORA-00942"));
    EXPECT_EQ(files(), (QStringList{"S.BAD.DAT", "S.GOOD.CTL", "S.GOOD.DAT"}));
    EXPECT_EQ(file("S.BAD.DAT"), "old");
    EXPECT_EQ(server->statements().filter("LATER").size(), 0);
}

TEST_F(UnloadRunTest, ALongTextNamesItsLengthInTheControlFile) {
    columns("S", "NOTE", {{"ID", "NUMBER", "NO", 1}, {"BODY", "VARCHAR2", "NO", 2}});
    server->on("SELECT \"ID\",\"BODY\" FROM   \"S\".\"NOTE\"")
        .returns({{"ID", FieldType::Number}, {"BODY", FieldType::Varchar2}},
                 {{1, QString(290, u'x') + "日本"}, {2, "short"}});
    ASSERT_TRUE(UnloadTables(*cw->dbsMain(), {{"S", "NOTE"}}, settings).ok());
    EXPECT_TRUE(readText(m_out.filePath("S.NOTE.CTL")).contains("  \"ID\",\r\n  \"BODY\" CHAR(296)\r\n)"));
}

TEST_F(UnloadRunTest, ATableWithoutColumnRowsFailsWithoutWritingEvenItsControlFile) {
    columns("S", "GONE", {});
    settings.writeDataFile = false;
    const TUnloadResult r = UnloadTables(*cw->dbsMain(), {{"S", "GONE"}}, settings);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.failedTable, "S.GONE");
    EXPECT_EQ(r.error, "S.GONE の列を読み込めませんでした。表が存在しないか、参照する権限がありません。");
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(UnloadRunTest, StopKeepsTheFinishedTablesAndWritesNothingOfTheStoppedOne) {
    columns("S", "A", {{"ID", "NUMBER", "NO", 1}});
    columns("S", "B", {{"ID", "NUMBER", "NO", 1}});
    server->onFragment("SELECT \"ID\" FROM")
        .generates({{"ID", FieldType::Number}}, 50000,
                   [](qint64 row, qzo::test::Row& out) { out = {Value(row)}; });
    int polls = 0;
    QList<std::pair<int, qint64>> progress;
    TUnloadHooks hooks;
    hooks.stopRequested = [&polls] { return ++polls > 60000; };
    hooks.progress = [&progress](int table, int, qint64 rows) { progress.append({table, rows}); };
    const TUnloadResult r = UnloadTables(*cw->dbsMain(), {{"S", "A"}, {"S", "B"}}, settings, hooks);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.finished, 1);
    EXPECT_EQ(files(), (QStringList{"S.A.CTL", "S.A.DAT"}));
    EXPECT_EQ(file("S.A.DAT").count("\r\n"), 49999);
    EXPECT_TRUE(progress.contains(std::make_pair(0, qint64(0))));
    EXPECT_TRUE(progress.contains(std::make_pair(0, qint64(50000))));
    EXPECT_TRUE(progress.contains(std::make_pair(1, qint64(10000))));
}

TEST_F(UnloadRunTest, MissingFolderAndUnwritableCharactersFailNamingTheReason) {
    columns("S", "A", {{"T", "VARCHAR2", "NO", 1}});
    server->on("SELECT \"T\" FROM   \"S\".\"A\"").returns({{"T", FieldType::Varchar2}}, {{"😀"}});
    settings.encoding = 0;
    TUnloadResult r = UnloadTables(*cw->dbsMain(), {{"S", "A"}}, settings);
    EXPECT_EQ(r.failedTable, "S.A");
    EXPECT_TRUE(r.error.contains("😀")) << r.error.toStdString();
    EXPECT_TRUE(files().isEmpty());

    settings.saveDir = m_out.filePath("gone") + '/';
    r = UnloadTables(*cw->dbsMain(), {{"S", "A"}}, settings);
    EXPECT_EQ(r.failedTable, "S.A");
    EXPECT_TRUE(r.error.contains("gone")) << r.error.toStdString();
}

namespace {

// Reads a data file back as SQL*Loader's documented rules say: the control file's
// INFILE names the record terminator as "str 'terminator'" (\r and \n written as
// escapes), else a record ends at a line feed, as on UNIX; the last record may end
// at the end of the file. Fields end at a comma and may be enclosed in double
// quotes, two of which inside stand for one. The CHARACTERSET clause decodes the
// fields: Oracle's UTF8 is CESU-8, which holds no four-byte sequence.
QList<QStringList> loadBack(const QString& controlText, QByteArray data) {
    QByteArray terminator = "\n";
    static const QRegularExpression str(QStringLiteral("\"str '([^']*)'\""));
    const auto m = str.match(controlText);
    if (m.hasMatch())
        terminator = m.captured(1).replace("\\r", "\r").replace("\\n", "\n").toLatin1();
    static const QRegularExpression set(QStringLiteral("CHARACTERSET (\\S+)"));
    const QString charset = set.match(controlText).captured(1);
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    const auto decode = [&charset](const QByteArray& bytes) {
        if (charset == QLatin1String("UTF8")) {
            for (char c : bytes)
                if (quint8(c) >= 0xF0)
                    return QStringLiteral("<not CESU-8>");
        }
        return QString::fromUtf8(bytes);
    };
    QList<QStringList> records;
    for (qsizetype from = 0; from < data.size();) {
        qsizetype end = data.indexOf(terminator, from);
        if (end < 0)
            end = data.size();
        const QByteArray record = data.mid(from, end - from);
        from = end + terminator.size();
        QStringList fields;
        for (qsizetype i = 0; i < record.size();) {
            QByteArray field;
            if (record[i] == '"') {
                for (++i; i < record.size(); ++i) {
                    if (record[i] == '"' && i + 1 < record.size() && record[i + 1] == '"') {
                        field += '"';
                        ++i;
                    } else if (record[i] == '"') {
                        ++i;
                        break;
                    } else {
                        field += record[i];
                    }
                }
            }
            const qsizetype comma = record.indexOf(',', i);
            field += record.mid(i, (comma < 0 ? record.size() : comma) - i);
            fields << decode(field);
            i = comma < 0 ? record.size() : comma + 1;
        }
        records << fields;
    }
    return records;
}

}  // namespace

TEST_F(UnloadRunTest, TextWithLineBreaksAndAFourByteCharacterLoadsBackWholeByTheLoadersRecordRules) {
    columns("S", "MEMO", {{"ID", "NUMBER", "NO", 1}, {"BODY", "VARCHAR2", "NO", 2}});
    const QStringList bodies = {QStringLiteral("一行目\n二行目"), QStringLiteral("戻り\r桁"),
                                QStringLiteral("𠮷野家"), QStringLiteral("\"引用\"\n")};
    std::vector<qzo::test::Row> rows;
    for (int i = 0; i < bodies.size(); ++i)
        rows.push_back({i + 1, bodies[i]});
    server->on("SELECT \"ID\",\"BODY\" FROM   \"S\".\"MEMO\"")
        .returns({{"ID", FieldType::Number}, {"BODY", FieldType::Varchar2}}, std::move(rows));
    ASSERT_TRUE(UnloadTables(*cw->dbsMain(), {{"S", "MEMO"}}, settings).ok());
    const QList<QStringList> loaded = loadBack(QString::fromUtf8(file("S.MEMO.CTL")), file("S.MEMO.DAT"));
    ASSERT_EQ(loaded.size(), bodies.size()) << file("S.MEMO.DAT").toStdString();
    for (int i = 0; i < bodies.size(); ++i)
        EXPECT_EQ(loaded[i], (QStringList{QString::number(i + 1), bodies[i]})) << i;
}

TEST_F(UnloadRunTest, ControlFileIsInTheCharacterSetOfTheLoadersNlsLang) {
    columns("営業", "社員", {{"氏名", "VARCHAR2", "NO", 1}});
    server->on("SELECT \"氏名\" FROM   \"営業\".\"社員\"")
        .returns({{"氏名", FieldType::Varchar2}}, {{"山田"}});
    settings.writeDataFile = false;
    const QString text = QStringLiteral(
        "LOAD DATA\r\nCHARACTERSET AL32UTF8\r\nINFILE '営業.社員.DAT' \"str '\\r\\n'\"\r\nAPPEND\r\n"
        "INTO TABLE \"営業\".\"社員\"\r\nFIELDS TERMINATED BY \",\" OPTIONALLY ENCLOSED BY '\"'\r\n"
        "TRAILING NULLCOLS\r\n(\r\n  \"氏名\"\r\n)\r\n");
    // clang-format off
    struct Case { const char* nls; const char* codec; QByteArray name; };
    const Case cases[] = {
        {"JAPANESE_JAPAN.AL32UTF8", "UTF-8", "\xE6\xB0\x8F\xE5\x90\x8D"},
        {"JAPANESE_JAPAN.JA16SJIS", "CP932", "\x8E\x81\x96\xBC"},
        {"",                        "UTF-8", "\xE6\xB0\x8F\xE5\x90\x8D"},  // the program's own choice
    };
    // clang-format on
    for (const Case& c : cases) {
        G_Option.NLS_LANG = QString::fromLatin1(c.nls);
        const TUnloadResult r = UnloadTables(*cw->dbsMain(), {{"営業", "社員"}}, settings);
        ASSERT_TRUE(r.ok()) << c.nls << ": " << r.error.toStdString();
        const QByteArray written = file("営業.社員.CTL");
        EXPECT_EQ(written, QByteArray(QStringEncoder(c.codec).encode(text))) << c.nls;
        EXPECT_TRUE(written.contains("  \"" + c.name + "\"\r\n")) << c.nls;
    }

    // A name the loader's character set cannot hold is refused, naming it; the
    // old control file stays.
    columns("S", "T", {{"𠮷", "VARCHAR2", "NO", 1}});
    server->on("SELECT \"𠮷\" FROM   \"S\".\"T\"").returns({{"𠮷", FieldType::Varchar2}}, {});
    G_Option.NLS_LANG = QStringLiteral("JAPANESE_JAPAN.JA16SJIS");
    const TUnloadResult refused = UnloadTables(*cw->dbsMain(), {{"S", "T"}}, settings);
    EXPECT_EQ(refused.failedTable, "S.T");
    EXPECT_TRUE(refused.error.contains(QStringLiteral("JA16SJIS で表せない文字があります: 𠮷")))
        << refused.error.toStdString();
    EXPECT_FALSE(QFile::exists(m_out.filePath("S.T.CTL")));
}

TEST_F(UnloadRunTest, ATextOfFewCharactersButOver255BytesNamesItsLength) {
    columns("S", "KANJI", {{"BODY", "VARCHAR2", "NO", 1}});
    const QString kanji = QString(130, QChar(u'漢'));  // 130 characters, 390 bytes in UTF-8
    server->on("SELECT \"BODY\" FROM   \"S\".\"KANJI\"").returns({{"BODY", FieldType::Varchar2}}, {{kanji}});
    for (const auto& [encoding, line] :
         {std::pair{2, "  \"BODY\" CHAR(390)\r\n"}, std::pair{0, "  \"BODY\" CHAR(260)\r\n"}}) {
        settings.encoding = encoding;
        ASSERT_TRUE(UnloadTables(*cw->dbsMain(), {{"S", "KANJI"}}, settings).ok());
        EXPECT_TRUE(file("S.KANJI.CTL").contains(line))
            << encoding << ": " << file("S.KANJI.CTL").toStdString();
    }
}

TEST_F(UnloadRunTest, AFailingCommitKeepsBothOldFilesOfTheTable) {
    columns("S", "T", {{"BODY", "VARCHAR2", "NO", 1}});
    // The new data file is longer than the disk takes; the new control file,
    // which would name a length the old data file does not have, is not.
    server->on("SELECT \"BODY\" FROM   \"S\".\"T\"")
        .returns({{"BODY", FieldType::Varchar2}}, {{QString(6000, u'x')}});
    for (const char* name : {"S.T.DAT", "S.T.CTL"}) {
        QFile old(m_out.filePath(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray("old ") + name);
    }
    TUnloadResult r;
    {
        qzo::test::DiskFull full(4096);
        r = UnloadTables(*cw->dbsMain(), {{"S", "T"}}, settings);
    }
    EXPECT_EQ(r.failedTable, "S.T");
    EXPECT_TRUE(r.error.contains("S.T." + kStamp + ".DAT")) << r.error.toStdString();
    EXPECT_EQ(file("S.T.DAT"), "old S.T.DAT");
    EXPECT_EQ(file("S.T.CTL"), "old S.T.CTL");
    EXPECT_EQ(files(), (QStringList{"S.T.CTL", "S.T.DAT"}));  // no temporary left
}

// A kill between two renames left a control file beside another run's data file.
// Each run's data file is a new one that its control file names, and the pair
// switches with the control file's one rename: whenever a run ends, the control
// file in place loads the data it was made with.
TEST_F(UnloadRunTest, EachRunWritesANewDataFileThatItsControlFileNamesAndSwitchesWithOneRename) {
    columns("S", "P", {{"N", "NUMBER", "NO", 1}});
    const auto run = [&](int value) {
        server->on("SELECT \"N\" FROM   \"S\".\"P\"").returns({{"N", FieldType::Number}}, {{value}});
        const TUnloadResult r = UnloadTables(*cw->dbsMain(), {{"S", "P"}}, settings);
        EXPECT_TRUE(r.ok()) << r.error.toStdString();
    };
    const auto named = [&] { return ControlFileInfile(readText(m_out.filePath("S.P.CTL"))); };
    const auto raw = [&](const QString& name) { return readBytes(m_out.filePath(name)); };
    const QString first = "S.P." + kStamp + ".DAT";
    run(1);
    EXPECT_EQ(named(), first);
    EXPECT_EQ(raw(first), "\xEF\xBB\xBF"
                          "1,");

    // What a kill after the new data file's rename and before the control file's
    // leaves: a data file nothing names. The pair in place is untouched.
    const QString orphan = "S.P." + kStamp + "-2.DAT";
    QFile left(m_out.filePath(orphan));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("\xEF\xBB\xBF"
               "2,");
    left.close();
    EXPECT_EQ(named(), first);

    // The next run takes a name no file has, and the data file of the pair it
    // replaced goes; a file no control file named is left alone.
    run(3);
    const QString third = "S.P." + kStamp + "-3.DAT";
    EXPECT_EQ(named(), third);
    EXPECT_TRUE(
        raw("S.P.CTL").contains("\r\nINFILE 'S.P." + kStamp.toUtf8() + "-3.DAT' \"str '\\r\\n'\"\r\n"));
    EXPECT_EQ(raw(third), "\xEF\xBB\xBF"
                          "3,");
    EXPECT_FALSE(QFile::exists(m_out.filePath(first)));
    EXPECT_EQ(QDir(m_out.path()).entryList(QDir::Files, QDir::Name), (QStringList{orphan, third, "S.P.CTL"}));

    // A data file alone replaces the one the control file in place loads, so
    // that a load with that control file reads the new rows; a control file alone
    // keeps naming it.
    settings.writeCtlFile = false;
    run(4);
    EXPECT_EQ(named(), third);
    EXPECT_EQ(raw(third), "\xEF\xBB\xBF"
                          "4,");
    EXPECT_FALSE(QFile::exists(m_out.filePath("S.P.DAT")));
    settings.writeCtlFile = true;
    settings.writeDataFile = false;
    run(5);
    EXPECT_EQ(named(), third);
    EXPECT_EQ(raw(third), "\xEF\xBB\xBF"
                          "4,");
    EXPECT_EQ(QDir(m_out.path()).entryList(QDir::Files, QDir::Name), (QStringList{orphan, third, "S.P.CTL"}));
    // Without that file the control file names the table's plain one.
    QFile::remove(m_out.filePath(third));
    run(6);
    EXPECT_EQ(named(), "S.P.DAT");
}

TEST_F(UnloadRunTest, ANameWithTwoHyphensIsNoCommentInTheControlFileTheNextRunReads) {
    columns("S", "A--B", {{"N", "NUMBER", "NO", 1}});
    server->on("SELECT \"N\" FROM   \"S\".\"A--B\"").returns({{"N", FieldType::Number}}, {{1}});
    ASSERT_TRUE(UnloadTables(*cw->dbsMain(), {{"S", "A--B"}}, settings).ok());
    ASSERT_TRUE(UnloadTables(*cw->dbsMain(), {{"S", "A--B"}}, settings).ok());
    // The second pair replaced the first, whose data file went with it.
    EXPECT_EQ(QDir(m_out.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"S.A--B." + kStamp + "-2.DAT", "S.A--B.CTL"}));
}

TEST_F(UnloadRunTest, AnInvisibleColumnWithoutColumnIdIsUnloadedAndNamedInTheControlFile) {
    columns("S", "INV", {{"ID", "NUMBER", "NO", 1}, {"NOTE", "VARCHAR2", "NO", nullptr}});
    server->on("SELECT \"ID\",\"NOTE\" FROM   \"S\".\"INV\"")
        .returns({{"ID", FieldType::Number}, {"NOTE", FieldType::Varchar2}}, {{1, "kept"}});
    ASSERT_TRUE(UnloadTables(*cw->dbsMain(), {{"S", "INV"}}, settings).ok());
    EXPECT_EQ(file("S.INV.DAT"), "\xEF\xBB\xBF"
                                 "1,\"kept\",");
    EXPECT_TRUE(file("S.INV.CTL").endsWith("(\r\n  \"ID\",\r\n  \"NOTE\"\r\n)\r\n"));
}

TEST_F(UnloadRunTest, ACharacterLargeObjectHoldingTheRecordTerminatorIsNamedToo) {
    // The client driver hands a CLOB over as a locator, not as text.
    columns("S", "M", {{"ID", "NUMBER", "NO", 1}, {"BODY", "CLOB", "NO", 2}});
    server->on("SELECT \"ID\",\"BODY\" FROM   \"S\".\"M\"")
        .returns({{"ID", FieldType::Number}, {"BODY", FieldType::Clob}},
                 {{1, Value(qzo::db::makeMemoryLob(QStringLiteral("a\r\nb")))},
                  {2, Value(qzo::db::makeMemoryLob(QStringLiteral("a\nb")))}});
    const TUnloadResult r = UnloadTables(*cw->dbsMain(), {{"S", "M"}}, settings);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.splitRows, (QList<TUnloadSplitRows>{{"S.M", "BODY", 1}}));
    EXPECT_EQ(file("S.M.DAT"), "\xEF\xBB\xBF"
                               "1,\"a\r\nb\",\r\n2,\"a\nb\",");
}

// A CLOB's text is read as a call of the connection: the read waits in the
// busy state and Esc ends it within a second, which stops the run and leaves no
// file of the table.
TEST_F(UnloadRunTest, EscDuringAClobReadStopsTheRunWithoutTheTablesFiles) {
    columns("S", "M", {{"ID", "NUMBER", "NO", 1}, {"BODY", "CLOB", "NO", 2}});
    server->on("SELECT \"ID\",\"BODY\" FROM   \"S\".\"M\"")
        .returns(
            {{"ID", FieldType::Number}, {"BODY", FieldType::Clob}},
            {{1, qzo::test::ScriptedServer::lob("first")}, {2, qzo::test::ScriptedServer::lob("second")}});
    qzo::test::Rule& reads = server->onLobRead();
    reads.then().hold();
    host->main.show();
    QApplication::setActiveWindow(&host->main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host->main));
    qzo::test::EscWhenHeld esc(&host->main, [&] { return reads.heldCount() > 0; });
    TUnloadHooks hooks;
    hooks.stopRequested = [] { return false; };
    const TUnloadResult r = UnloadTables(*cw->dbsMain(), {{"S", "M"}}, settings, hooks);
    EXPECT_EQ(reads.calls(), 2);
    esc.Stopped();
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.finished, 0);
    EXPECT_TRUE(files().isEmpty()) << files().join(", ").toStdString();
}

// A BLOB cannot come back from text in the data file: the loader takes no SQL
// string on a LOB column and stores a character field's bytes as they stand. Each
// value goes into a file of its own that the record names, loaded as RAW to its
// end; a NULL names no file and stays NULL, an empty value is an empty file. The
// filler field that carries the name takes no name of the table's columns.
TEST_F(UnloadRunTest, ABinaryLargeObjectGoesByteForByteIntoAFileTheRecordNames) {
    columns("S", "IMG",
            {{"ID", "NUMBER", "NO", 1}, {"BODY", "BLOB", "NO", 2}, {"LOBFILE_2", "VARCHAR2", "NO", 3}});
    const QByteArray bytes("\x00\r\n\xFF,\"4142", 9);
    const auto answer = [&] {
        server->on("SELECT \"ID\",\"BODY\",\"LOBFILE_2\" FROM   \"S\".\"IMG\"")
            .returns(
                {{"ID", FieldType::Number}, {"BODY", FieldType::Blob}, {"LOBFILE_2", FieldType::Varchar2}},
                {{1, Value(qzo::db::makeMemoryLob(bytes)), "x"},
                 {2, nullptr, "y"},
                 {3, Value(qzo::db::makeMemoryLob(QByteArray())), "z"}});
    };
    answer();
    ASSERT_TRUE(UnloadTables(*cw->dbsMain(), {{"S", "IMG"}}, settings).ok());
    EXPECT_EQ(file("S.IMG.CTL"),
              withHead({"  \"ID\",", "  LOBFILE_2_ FILLER CHAR,",
                        "  \"BODY\" LOBFILE(LOBFILE_2_) RAW TERMINATED BY EOF NULLIF LOBFILE_2_=BLANKS,",
                        "  \"LOBFILE_2\""})
                      .replaceInStrings("SCOTT.EMP", "S.IMG")
                      .replaceInStrings("\"SCOTT\".\"EMP\"", "\"S\".\"IMG\"")
                      .join("\r\n")
                      .toUtf8() +
                  "\r\n");
    const QString first = pairData("S.IMG").chopped(4) + ".LOB";
    EXPECT_EQ(file("S.IMG.DAT"), "\xEF\xBB\xBF"
                                 "1,\"" +
                                     first.toUtf8() +
                                     "/1_2.BIN\",\"x\",\r\n2,,\"y\",\r\n"
                                     "3,\"" +
                                     first.toUtf8() + "/3_2.BIN\",\"z\",");
    EXPECT_EQ(QDir(m_out.filePath(first)).entryList(QDir::Files, QDir::Name),
              (QStringList{"1_2.BIN", "3_2.BIN"}));
    EXPECT_EQ(readBytes(m_out.filePath(first + "/1_2.BIN")), bytes);
    EXPECT_EQ(readBytes(m_out.filePath(first + "/3_2.BIN")), QByteArray());

    // A stopped run leaves the pair in place and its files, and no folder of its own.
    answer();
    TUnloadHooks hooks;
    hooks.stopRequested = [] { return true; };
    EXPECT_TRUE(UnloadTables(*cw->dbsMain(), {{"S", "IMG"}}, settings, hooks).stopped);
    EXPECT_EQ(QDir(m_out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{first.chopped(4) + ".DAT", first, "S.IMG.CTL"}));

    // The next pair has its own files; the old pair's go with it.
    answer();
    ASSERT_TRUE(UnloadTables(*cw->dbsMain(), {{"S", "IMG"}}, settings).ok());
    const QString second = pairData("S.IMG").chopped(4) + ".LOB";
    EXPECT_NE(second, first);
    EXPECT_EQ(QDir(m_out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{second.chopped(4) + ".DAT", second, "S.IMG.CTL"}));
    EXPECT_EQ(readBytes(m_out.filePath(second + "/1_2.BIN")), bytes);
}

// A data file alone replaces its BLOB folder as it replaces itself; a folder that
// cannot be made fails the table, naming it, and leaves nothing of the table.
TEST_F(UnloadRunTest, BinaryLargeObjectFilesOfADataFileAloneAndAFolderThatCannotBeMade) {
    columns("S", "IMG", {{"ID", "NUMBER", "NO", 1}, {"BODY", "BLOB", "NO", 2}});
    const auto answer = [&](const QByteArray& bytes) {
        server->on("SELECT \"ID\",\"BODY\" FROM   \"S\".\"IMG\"")
            .returns({{"ID", FieldType::Number}, {"BODY", FieldType::Blob}},
                     {{1, Value(qzo::db::makeMemoryLob(bytes))}});
    };
    settings.writeCtlFile = false;
    for (const QByteArray& bytes : {QByteArray("first"), QByteArray("second")}) {
        answer(bytes);
        ASSERT_TRUE(UnloadTables(*cw->dbsMain(), {{"S", "IMG"}}, settings).ok());
        EXPECT_EQ(file("S.IMG.DAT"), "\xEF\xBB\xBF"
                                     "1,\"S.IMG.LOB/1_2.BIN\",");
        EXPECT_EQ(readBytes(m_out.filePath("S.IMG.LOB/1_2.BIN")), bytes);
        EXPECT_EQ(QDir(m_out.filePath("S.IMG.LOB")).entryList(QDir::Files), QStringList{"1_2.BIN"});
    }

    settings.writeCtlFile = true;
    const QString blocked = "S.IMG." + kStamp + ".LOB.part";
    {
        QFile f(m_out.filePath(blocked));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    answer("third");
    const TUnloadResult r = UnloadTables(*cw->dbsMain(), {{"S", "IMG"}}, settings);
    EXPECT_EQ(r.failedTable, "S.IMG");
    EXPECT_TRUE(r.error.contains(blocked)) << r.error.toStdString();
    EXPECT_EQ(QDir(m_out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{blocked, "S.IMG.DAT", "S.IMG.LOB"}));
    EXPECT_EQ(readBytes(m_out.filePath("S.IMG.LOB/1_2.BIN")), "second");
}
