// The classic export and import parameter files, line by line, and the file
// names their windows hand over.

#include "transfer/classic_params.h"
#include "transfer/impdp_params.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qzo::transfer;

namespace {

const QStringList kExpOptionLines = {"COMPRESS=Y",    "GRANTS=Y", "INDEXES=Y",    "ROWS=Y",
                                     "CONSTRAINTS=Y", "RECORD=Y", "CONSISTENT=N", "STATISTICS=NONE"};

TExpRun expRun(int mode, QList<TListEntry> entries = {}) {
    TExpRun run;
    run.mode = mode;
    run.file = QStringLiteral("EXPDAT.DMP");
    run.log = false;
    run.entries = std::move(entries);
    return run;
}

TImpRun impRun(int mode) {
    TImpRun run;
    run.mode = mode;
    run.file = QStringLiteral("EXPDAT.DMP");
    run.log = false;
    return run;
}

}  // namespace

TEST(ExpParameters, ModesWriteTheirListsAfterTheOptions) {
    const QStringList head = QStringList{"FILE=\"EXPDAT.DMP\""} + kExpOptionLines;
    EXPECT_EQ(ExpParameterLines(expRun(emFull)), (head + QStringList{"FULL=Y"}));
    EXPECT_EQ(ExpParameterLines(expRun(emSchemas, {{"HR", ""}, {"SCOTT", ""}})),
              (head + QStringList{"OWNER=(", "\"HR\"", ",", "\"SCOTT\"", ")"}));
    EXPECT_EQ(ExpParameterLines(expRun(emTablespaces, {{"USERS", ""}})),
              (head + QStringList{"TABLESPACES=(", "\"USERS\"", ")"}));
    EXPECT_EQ(ExpParameterLines(expRun(emTables, {{"SCOTT", "DEPT"}, {"SCOTT", "Emp"}})),
              (head + QStringList{"TABLES=(", "\"SCOTT.DEPT\"", ",", "\"SCOTT\".\"Emp\"", ")"}));
}

TEST(ExpParameters, ListEntriesByCaseAndUseLowerName) {
    struct Case {
        int mode;
        TListEntry entry;
        bool lower;
        const char* expected;
    };
    const Case cases[] = {
        {emSchemas, {"SCOTT", ""}, false, R"("SCOTT")"},
        {emSchemas, {"scott", ""}, true, R"(\"scott\")"},
        {emTablespaces, {"users", ""}, true, R"("users")"},
        {emTables, {" SCOTT ", " EMP "}, true, R"("SCOTT.EMP")"},
        {emTables, {"SCOTT", "Emp"}, false, R"("SCOTT"."Emp")"},
        {emTables, {"SCOTT", "Emp"}, true, R"(\"SCOTT\".\"Emp\")"},
        {emTables, {"", "Emp"}, true, R"(\"Emp\")"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpListEntry(c.mode, c.entry, c.lower), QString::fromUtf8(c.expected)) << c.expected;
}

TEST(ExpParameters, OptionalLinesAndTheirValues) {
    TExpRun run = expRun(emFull);
    run.bufSize = QStringLiteral("0");
    run.recSize = QStringLiteral("x");
    run.incType = 0;
    EXPECT_EQ(ExpParameterLines(run).filter(QRegularExpression("^(BUFFER|RECORDLENGTH|INCTYPE)=")),
              QStringList());
    run.bufSize = QStringLiteral("65536");
    run.recSize = QStringLiteral("8192");
    run.compress = run.grants = run.indexes = run.rows = run.constraints = run.record = false;
    run.consistent = true;
    const QStringList incTypes = {"", "INCTYPE=COMPLETE", "INCTYPE=CUMULATIVE", "INCTYPE=INCREMENTAL"};
    const QStringList statistics = {"STATISTICS=NONE", "STATISTICS=ESTIMATE", "STATISTICS=COMPUTE"};
    for (int inc = 1; inc <= 3; ++inc) {
        run.incType = inc;
        run.statistics = inc - 1;
        EXPECT_EQ(ExpParameterLines(run),
                  (QStringList{"FILE=\"EXPDAT.DMP\"", "BUFFER=65536", "RECORDLENGTH=8192", "COMPRESS=N",
                               "GRANTS=N", "INDEXES=N", "ROWS=N", "CONSTRAINTS=N", incTypes[inc], "RECORD=N",
                               "CONSISTENT=Y", statistics[inc - 1], "FULL=Y"}));
    }
}

TEST(ClassicFiles, FolderMadeAbsoluteFilePartAsTyped) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath(QStringLiteral("dumps"));
    const QString folder = QDir(dir.filePath(QStringLiteral("dumps"))).absolutePath() + QLatin1Char('/');
    EXPECT_EQ(ClassicFileArgument(dir.filePath(QStringLiteral("dumps/My Dump.dmp"))),
              folder + QStringLiteral("My Dump.dmp"));
    EXPECT_EQ(ClassicFileArgument(QStringLiteral("EXP.DMP")), QStringLiteral("EXP.DMP"));
    EXPECT_EQ(MissingFolder(dir.filePath(QStringLiteral("dumps/a.dmp"))), QString());
    EXPECT_EQ(MissingFolder(QStringLiteral("a.dmp")), QString());
    EXPECT_EQ(MissingFolder(dir.filePath(QStringLiteral("gone/a.dmp"))),
              dir.filePath(QStringLiteral("gone")));
    // The documents folder, the default place, is made on first use; another is not.
    const QString documents = dir.filePath(QStringLiteral("home/Documents"));
    EXPECT_EQ(MissingFolder(dir.filePath(QStringLiteral("other/a.dmp")), documents + QLatin1Char('/')),
              dir.filePath(QStringLiteral("other")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("other"))));
    EXPECT_EQ(MissingFolder(documents + QStringLiteral("/EXPDAT.DMP"), documents + QLatin1Char('/')),
              QString());
    EXPECT_TRUE(QFileInfo(documents).isDir());

    TExpRun run = expRun(emFull);
    run.file = dir.filePath(QStringLiteral("dumps/x.DMP"));
    run.log = true;
    run.logFile = QStringLiteral("x.log");
    EXPECT_EQ(ExpParameterLines(run).mid(0, 2),
              (QStringList{"FILE=\"" + folder + "x.DMP\"", QStringLiteral("LOG=\"x.log\"")}));
}

TEST(ClassicFiles, SaveDialogAppendsItsExtensionToUnknownOnes) {
    EXPECT_EQ(SaveDialogName(QStringLiteral("/d/a.dat"), QStringLiteral(".DMP")),
              QStringLiteral("/d/a.dat.DMP"));
    EXPECT_EQ(SaveDialogName(QStringLiteral("/d/a"), QStringLiteral(".DMP")), QStringLiteral("/d/a.DMP"));
    for (const char* kept : {"/d/a.dmp", "/d/a.DMP", "/d/a.Dmp", "/d/a.log"})
        EXPECT_EQ(SaveDialogName(QString::fromLatin1(kept), QStringLiteral(".DMP")),
                  QString::fromLatin1(kept));
}

TEST(ImpParameters, UserMappingAndTablesWithTrailingCommas) {
    TImpRun run = impRun(imSchemas);
    run.userEntries = {MappingEntry(QStringLiteral("HR"), QStringLiteral("HR2")),
                       MappingEntry(QStringLiteral("SCOTT"), QStringLiteral("SCOTT"))};
    const QStringList head = {"FILE=\"EXPDAT.DMP\"", "GRANTS=Y", "INDEXES=Y", "ROWS=Y",
                              "CONSTRAINTS=Y",       "IGNORE=N", "COMMIT=N",  "DESTROY=N"};
    const QStringList users = {"FROMUSER=(", "\"HR\",",  "\"SCOTT\"", ")",
                               "TOUSER=(",   "\"HR2\",", "\"SCOTT\"", ")"};
    EXPECT_EQ(ImpParameterLines(run), head + users);

    run.mode = imTables;
    run.tables = {QStringLiteral("DEPT"), QStringLiteral("EMP")};
    EXPECT_EQ(ImpParameterLines(run), (head + users + QStringList{"TABLES=(", "\"DEPT\",", "\"EMP\"", ")"}));
    run.useLowerName = true;
    run.tables = {QStringLiteral("DEPT"), QStringLiteral(" Scott . Emp ")};
    EXPECT_EQ(ImpParameterLines(run).mid(head.size() + users.size()),
              (QStringList{"TABLES=(", R"(\"DEPT\",)", R"(\"Scott\".\"Emp\")", ")"}));
    run.useLowerName = false;
    EXPECT_EQ(ImpParameterLines(run).mid(head.size() + users.size()),
              (QStringList{"TABLES=(", "\"DEPT\",", "\"Scott . Emp\"", ")"}));

    run.mode = imFull;
    EXPECT_EQ(ImpParameterLines(run), (head + QStringList{"FULL=Y"}));
}

TEST(ImpParameters, OptionalLines) {
    TImpRun run = impRun(imFull);
    run.bufSize = QStringLiteral("");
    run.recSize = QStringLiteral("0");
    run.indexFile = QStringLiteral("  ");
    EXPECT_EQ(ImpParameterLines(run).filter(QRegularExpression("^(BUFFER|RECORDLENGTH|INCTYPE|INDEXFILE)=")),
              QStringList());
    run.bufSize = QStringLiteral("4096");
    run.recSize = QStringLiteral("1024");
    run.indexFile = QStringLiteral("/no such/ddl.sql");
    run.grants = run.indexes = run.rows = run.constraints = false;
    run.ignore = run.commit = run.destroy = true;
    run.log = true;
    run.logFile = QStringLiteral("imp.log");
    const QStringList incTypes = {"", "INCTYPE=RESTORE", "INCTYPE=SYSTEM"};
    for (int inc = 1; inc <= 2; ++inc) {
        run.incType = inc;
        EXPECT_EQ(
            ImpParameterLines(run),
            (QStringList{"FILE=\"EXPDAT.DMP\"", "LOG=\"imp.log\"", "BUFFER=4096", "RECORDLENGTH=1024",
                         "GRANTS=N", "INDEXES=N", "ROWS=N", "CONSTRAINTS=N", incTypes[inc],
                         "INDEXFILE=\"/no such/ddl.sql\"", "IGNORE=Y", "COMMIT=Y", "DESTROY=Y", "FULL=Y"}));
    }
}
