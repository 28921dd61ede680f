// Source backups: folder layout and hostile names, numbering that never reuses a
// number, the header line in the file's encoding, and the writer on a connected
// window with the script-name table.

#include "connection_fixture.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "connection/source_backup.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace qzo::app;

using namespace qzo::connection;
using qzo::db::FieldType;
using qzo::platform::TextEncoding;

namespace {

void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace

TEST(SourceBackupNames, FolderKeepsEveryPartInsideTheBase) {
    struct Case {
        const char* base;
        const char* schema;
        const char* type;
        const char* expected;
    } cases[] = {
        {"/b/", "HR", "PACKAGE BODY", "/b/HR/PACKAGE BODY"},
        {"/b\\", "HR", "TABLE", "/b/HR/TABLE"},
        {"/b", "HR", "", "/b/HR"},  // scheduler codes have no type name
        {"/b/", "..", "TABLE", "/b/_../TABLE"},
        {"/b/", "a/../../etc", "TABLE", "/b/a....etc/TABLE"},
        {"/b/", "/etc", "..", "/b/etc/_.."},
        {"/b/", "x\\y:z", "TABLE", "/b/xyz/TABLE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackupFolder(c.base, c.schema, c.type), QString::fromUtf8(c.expected)) << c.schema;
    EXPECT_EQ(BackupFilePath("/b/HR/TABLE", "../../x", false, 0), QStringLiteral("/b/HR/TABLE/....x.sql"));
    EXPECT_EQ(BackupFilePath("/b", "EMP", true, 7), QStringLiteral("/b/EMP_007.sql"));
    EXPECT_EQ(BackupFilePath("/b", "EMP", true, 1000), QStringLiteral("/b/EMP_1000.sql"));
}

TEST(SourceBackupNames, NextNumberFillsGapsAndCountsPastTheHighest) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString d = dir.path();
    EXPECT_EQ(NextBackupNumber(d, "EMP"), 1);
    EXPECT_EQ(NextBackupNumber(d + "/missing", "EMP"), 1);
    for (int i : {1, 2, 4})
        touch(d + QStringLiteral("/EMP_%1.sql").arg(i, 3, 10, QLatin1Char('0')));
    touch(d + "/EMPX_003.sql");  // another object
    touch(d + "/EMP_03.sql");    // not a name the backups write
    EXPECT_EQ(NextBackupNumber(d, "EMP"), 3);
    touch(d + "/emp_003.SQL");  // letter case does not matter
    EXPECT_EQ(NextBackupNumber(d, "EMP"), 5);
    for (int i = 5; i <= 99; ++i)
        touch(d + QStringLiteral("/EMP_%1.sql").arg(i, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(NextBackupNumber(d, "EMP"), 100);  // never back to an earlier number
    for (int i = 100; i <= 999; ++i)
        touch(d + QStringLiteral("/EMP_%1.sql").arg(i, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(NextBackupNumber(d, "EMP"), 1000);
    touch(d + "/EMP_1000.sql");
    EXPECT_EQ(NextBackupNumber(d, "EMP"), 1001);
}

TEST(SourceBackupNames, NameTableQueryAndDialogExtensions) {
    const QStringList table{"ORCL=HR.SCRIPT_NAMES", "test = APP.\"my names\""};
    EXPECT_EQ(NameTableFor(table, "orcl"), QStringLiteral("HR.SCRIPT_NAMES"));
    EXPECT_EQ(NameTableFor(table, "TEST"), QStringLiteral("APP.\"my names\""));
    EXPECT_EQ(NameTableFor(table, "PROD"), QString());
    const QString where =
        " WHERE OWNER = :OWNER AND OBJECT_NAME = :OBJECT_NAME AND OBJECT_TYPE = :OBJECT_TYPE";
    EXPECT_EQ(ScriptNameQuery("HR.SCRIPT_NAMES"), "SELECT SCRIPT_NAME FROM HR.SCRIPT_NAMES" + where);
    EXPECT_EQ(ScriptNameQuery("public.SCRIPT_NAMES"), "SELECT SCRIPT_NAME FROM PUBLIC.SCRIPT_NAMES" + where);
    EXPECT_EQ(ScriptNameQuery("SCRIPT_NAMES"), "SELECT SCRIPT_NAME FROM SCRIPT_NAMES" + where);
    EXPECT_EQ(ScriptNameQuery("APP.\"my names\""), "SELECT SCRIPT_NAME FROM APP.\"my names\"" + where);
    EXPECT_EQ(ScriptNameQuery("HR.T; DROP TABLE X"),
              "SELECT SCRIPT_NAME FROM HR.\"T; DROP TABLE X\"" + where);

    EXPECT_EQ(DialogFileName("/d/emp", 1), QStringLiteral("/d/emp.txt"));
    EXPECT_EQ(DialogFileName("/d/emp", 0), QStringLiteral("/d/emp.sql"));
    EXPECT_EQ(DialogFileName("/d/emp", 2), QStringLiteral("/d/emp.sql"));
    EXPECT_EQ(DialogFileName("/d/emp.sql", 1), QStringLiteral("/d/emp.sql"));
}

class SourceBackupTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        m_savedScript = G_ScriptOption;
        cw = open();
        ASSERT_NE(cw, nullptr);
        qzo::app::TWindowKind table;
        table.name = QStringLiteral("TfrmTestTable");
        table.objectTypes = {otTable, otPackageBody};
        table.getScript = [](TqzDBForm*, const qzo::app::TScriptRequest& r) {
            if (r.objectName == QLatin1String("BROKEN"))
                throw qzo::platform::Exception(QStringLiteral("ORA-01031: insufficient privileges"));
            return QStringLiteral("CREATE TABLE %1.%2 (名前 VARCHAR2(10))\r\n/\r\n")
                .arg(r.schema, r.objectName);
        };
        qzo::app::catalog().AddWindowKind(table);
        G_Option.SaveBeforeSrc = true;
        G_Option.SaveBeforeSrcDir = m_out.path() + "/";
        G_Option.SaveBeforeSrcRenum = true;
        G_Option.SaveBeforeSrcRenumMax = 1;
        G_Option.SaveBeforeSrcHead = true;
        G_Option.SaveAfterSrc = false;
        G_Option.Encoding = 2;
    }
    void TearDown() override {
        G_ScriptOption = m_savedScript;
        ConnectionTest::TearDown();
    }
    // A backup of HR.EMP under the script name every object of this test gets
    // from the name table, unnumbered: a later backup of any object replaces it.
    QString earlierBackup(TSourceBackup& backup) {
        G_ScriptOption.NameTable = {cw->DatabaseName() + "=HR.SCRIPT_NAMES"};
        G_Option.SaveBeforeSrcRenum = false;
        server->onFragment("SELECT SCRIPT_NAME FROM HR.SCRIPT_NAMES")
            .returns({{"SCRIPT_NAME", FieldType::Varchar2}}, {{"emp_script"}});
        return backup.Save(false, "HR", "EMP", otTable, at);
    }

    TfrmObject* cw = nullptr;
    QTemporaryDir m_out;
    TScriptOption m_savedScript;
    qzo::app::CatalogSnapshot snapshot;
    const QDateTime at{QDate(2026, 12, 18), QTime(9, 5, 7)};
};

TEST_F(SourceBackupTest, WritesNumberedFilesWithTheHeaderInTheFilesEncoding) {
    TSourceBackup backup(cw);
    EXPECT_EQ(backup.Save(true, "HR", "EMP", otTable, at), QString());  // after-backups are off
    EXPECT_FALSE(QDir(m_out.path() + "/HR").exists());

    const QString script = "CREATE TABLE HR.EMP (名前 VARCHAR2(10))\r\n/\r\n";
    const QString header = "-- 2026/12/18 09:05:07 変更前ソース\r\n";
    const QString first = backup.Save(false, "HR", "EMP", otTable, at);
    EXPECT_EQ(first, m_out.path() + "/HR/TABLE/EMP_001.sql");
    EXPECT_EQ(readAll(first), (header + script).toUtf8());
    // The highest number 1 does not make the next backup replace the first.
    G_Option.SaveBeforeSrcHead = false;
    for (int enc : {3, 4, 1, 0}) {
        G_Option.Encoding = enc;
        G_Option.SaveBeforeSrcHead = true;
        const QString path = backup.Save(false, "HR", "EMP", otTable, at);
        const auto e = qzo::platform::textEncodingFromOption(enc);
        EXPECT_EQ(readAll(path), qzo::platform::encodeText(header + script, e).bytes) << enc;
    }
    EXPECT_EQ(readAll(first), (header + script).toUtf8());
    EXPECT_EQ(QDir(m_out.path() + "/HR/TABLE").entryList(QDir::Files).size(), 5);
}

// A script the file encoding cannot hold is refused rather than kept with "?"
// in it; the earlier backup of that file stays.
TEST_F(SourceBackupTest, AScriptTheEncodingCannotHoldIsRefusedAndTheOldBackupKept) {
    G_Option.SaveBeforeSrcHead = false;
    G_Option.Encoding = 0;
    TSourceBackup backup(cw);
    const QString path = earlierBackup(backup);
    const QByteArray before = readAll(path);
    ASSERT_FALSE(before.isEmpty());
    try {
        backup.Save(false, "HR", "사원", otTable, at);
        FAIL() << "a lossy backup reported as written";
    } catch (const qzo::platform::Exception& e) {
        EXPECT_EQ(
            e.message(),
            QStringLiteral("次の文字は保存する文字コードで表せないため、ファイルを保存できませんでした。\r\n"
                           "사원\r\n") +
                path);
    }
    EXPECT_EQ(readAll(path), before);
}

// A definition that cannot be read is no backup: nothing is written, the
// earlier backup of that file stays, and the failure names the object.
TEST_F(SourceBackupTest, ADefinitionThatCannotBeReadWritesNothingAndIsReported) {
    TSourceBackup backup(cw);
    const QString path = earlierBackup(backup);
    const QByteArray before = readAll(path);
    ASSERT_FALSE(before.isEmpty());
    for (bool renum : {false, true}) {
        G_Option.SaveBeforeSrcRenum = renum;
        try {
            backup.Save(false, "HR", "BROKEN", otTable, at);
            FAIL() << "an empty backup reported as written";
        } catch (const qzo::platform::Exception& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("HR.BROKEN の定義を読み込めなかったため、ソースを保存できません"
                                     "でした。\r\nORA-01031: insufficient privileges"));
        }
        EXPECT_EQ(readAll(path), before);
        EXPECT_EQ(QDir(m_out.path() + "/HR/TABLE").entryList(QDir::Files).size(), 1);
    }
}

TEST_F(SourceBackupTest, ScriptNameFromTheNameTableIsSanitisedAndUnnumberedReplaces) {
    G_ScriptOption.NameTable = {cw->DatabaseName() + "=HR.SCRIPT_NAMES"};
    G_Option.SaveBeforeSrcRenum = false;
    G_Option.SaveBeforeSrcHead = false;
    server
        ->on("SELECT SCRIPT_NAME FROM HR.SCRIPT_NAMES WHERE OWNER = :OWNER AND OBJECT_NAME = :OBJECT_NAME "
             "AND OBJECT_TYPE = :OBJECT_TYPE")
        .returns({{"SCRIPT_NAME", FieldType::Varchar2}}, {{"../../pkg_main"}});
    TSourceBackup backup(cw);
    const QString path = backup.Save(false, "..", "PKG", otPackageBody, at);
    EXPECT_EQ(path, m_out.path() + "/_../PACKAGE BODY/....pkg_main.sql");
    EXPECT_EQ(readAll(path), QStringLiteral("CREATE TABLE ...PKG (名前 VARCHAR2(10))\r\n/\r\n").toUtf8());
    EXPECT_EQ(backup.Save(false, "..", "PKG", otPackageBody, at), path);  // replaced, not numbered
    EXPECT_EQ(QDir(m_out.path() + "/_../PACKAGE BODY").entryList(QDir::Files | QDir::Hidden).size(), 1);
}
