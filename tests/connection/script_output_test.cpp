// Script output of selected objects: file and grant paths per mode and order,
// safe names, one start per file and run (append or replace), collisions.

#include "app/options.h"
#include "connection/script_output.h"
#include "platform/application.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::connection;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

const TScriptEntry kEmp{"HR", "EMP", "TABLE", 45};
const TScriptEntry kPkgBody{"HR", "PKG", "PACKAGE BODY", 54};

}  // namespace

TEST(ScriptOutputNames, FilesAndGrantsPerModeAndOrder) {
    struct Case {
        bool dir;
        bool userFirst;
        int grantMode;
        TScriptEntry entry;
        const char* file;
        const char* grant;
    } cases[] = {
        {false, true, 0, kEmp, "/o/EMP.SQL", "/o/EMP.SQL"},
        {false, true, 0, kPkgBody, "/o/PKGB.SQL", "/o/PKGB.SQL"},
        {true, true, 0, kPkgBody, "/o/HR/PACKAGE BODY/PKG.SQL", "/o/HR/PACKAGE BODY/PKG.SQL"},
        {true, false, 0, kEmp, "/o/TABLE/HR/EMP.SQL", "/o/TABLE/HR/EMP.SQL"},
        {true, true, 1, kEmp, "/o/HR/TABLE/EMP.SQL", "/o/HR/GRANT/EMP.SQL"},
        {true, false, 1, kEmp, "/o/TABLE/HR/EMP.SQL", "/o/GRANT/HR/EMP.SQL"},
        {false, true, 2, kEmp, "/o/EMP.SQL", "/o/_GRANT.SQL"},
        {true, true, 2, kEmp, "/o/HR/TABLE/EMP.SQL", "/o/HR/_GRANT.SQL"},
        {true, false, 2, kEmp, "/o/TABLE/HR/EMP.SQL", "/o/TABLE/_GRANT.SQL"},
        // hostile names stay inside the folder
        {true, true, 1, {"..", "../../x", "TABLE", 45}, "/o/_../TABLE/....x.SQL", "/o/_../GRANT/....x.SQL"},
        {true, true, 0, {"/etc", "a\\b", "TABLE", 45}, "/o/etc/TABLE/ab.SQL", "/o/etc/TABLE/ab.SQL"},
    };
    for (const Case& c : cases) {
        TScriptRunOptions o;
        o.dir = c.dir;
        o.userFirst = c.userFirst;
        o.grantMode = c.grantMode;
        o.path = "/o\\";
        const QString f = ScriptFileName(c.entry, c.dir);
        EXPECT_EQ(ScriptFilePath(o, c.entry, f), QString::fromUtf8(c.file)) << c.file;
        EXPECT_EQ(GrantFilePath(o, c.entry, f), QString::fromUtf8(c.grant)) << c.grant;
    }
    EXPECT_EQ(ScriptFileName(kEmp, false, "../emp_table.ddl"), QStringLiteral("..emp_table.ddl"));
    TScriptRunOptions one;
    one.oneScript = true;
    one.grantMode = 2;
    one.path = "/o/all.sql";
    EXPECT_EQ(GrantFilePath(one, kEmp, QString()), QStringLiteral("/o/all.sql"));
}

class ScriptOutputRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_saved = G_Option;
        G_Option.Encoding = 2;
        o.path = m_dir.path() + "/";
        o.grant = true;
    }
    void TearDown() override { G_Option = m_saved; }
    QStringList run(const QList<TScriptEntry>& entries, const QMap<QString, QString>& names = {}) {
        TScriptOutput out(
            o,
            [](const TScriptEntry& e) {
                // A "GONE" object's definition query finds no row.
                return e.name.startsWith(QLatin1String("GONE"))
                           ? QString()
                           : QStringLiteral("CREATE %1 %2;\r\n").arg(e.typeName, e.name);
            },
            [](const TScriptEntry& e) { return QStringLiteral("GRANT SELECT ON %1 TO X;\r\n").arg(e.name); },
            [&](const TScriptEntry& e) { return names.value(e.name); });
        QStringList skipped;
        for (const TScriptEntry& e : entries)
            if (!out.Add(e))
                skipped << e.name;
        out.Finish();
        missing = out.Missing();
        return skipped;
    }
    QString at(const QString& rel) const { return m_dir.path() + "/" + rel; }

    QTemporaryDir m_dir;
    TqzOption m_saved;
    TScriptRunOptions o;
    QStringList missing;
};

TEST_F(ScriptOutputRun, CollidingObjectsShareOneFileAndSameNameDecidesAboutEarlierRuns) {
    const TScriptEntry syn{"HR", "EMP", "SYNONYM", 59};
    EXPECT_EQ(run({kEmp, syn, {"HR", "J", "JAVA CLASS", 49}}), QStringList{"J"});
    const QByteArray once = "CREATE TABLE EMP;\r\nGRANT SELECT ON EMP TO X;\r\n"
                            "CREATE SYNONYM EMP;\r\nGRANT SELECT ON EMP TO X;\r\n";
    EXPECT_EQ(readAll(at("EMP.SQL")), once);
    run({kEmp, syn});  // SameName off: appended
    EXPECT_EQ(readAll(at("EMP.SQL")), once + once);
    o.sameName = true;
    run({kEmp, syn});  // replaced by this run, both objects kept
    EXPECT_EQ(readAll(at("EMP.SQL")), once);
    EXPECT_FALSE(QFile::exists(at("J.SQL")));
}

TEST_F(ScriptOutputRun, GrantFileModesNameTableAndMViewLog) {
    o.grantMode = 2;
    o.sameName = true;
    run({kEmp, {"HR", "DEPT", "TABLE", 45}, {"HR", "MLOG", "MATERIALIZED VIEW LOG", 62}},
        {{"DEPT", "dept_create.ddl"}});
    EXPECT_EQ(readAll(at("EMP.SQL")), QByteArray("CREATE TABLE EMP;\r\n"));
    EXPECT_EQ(readAll(at("dept_create.ddl")), QByteArray("CREATE TABLE DEPT;\r\n"));
    EXPECT_EQ(readAll(at("MLOG.SQL")), QByteArray("CREATE MATERIALIZED VIEW LOG MLOG;\r\n"));
    EXPECT_EQ(readAll(at("_GRANT.SQL")),
              QByteArray("GRANT SELECT ON EMP TO X;\r\nGRANT SELECT ON DEPT TO X;\r\n"));

    o.grantMode = 1;
    o.dir = true;
    G_Option.Encoding = 3;
    run({kPkgBody});
    const auto utf16 = [](const QString& s) {
        return qzo::platform::encodeText(s, qzo::platform::TextEncoding::Utf16LE).bytes;
    };
    EXPECT_EQ(readAll(at("HR/PACKAGE BODY/PKG.SQL")), utf16("CREATE PACKAGE BODY PKG;\r\n"));
    EXPECT_EQ(readAll(at("HR/GRANT/PKG.SQL")), utf16("GRANT SELECT ON PKG TO X;\r\n"));
}

TEST_F(ScriptOutputRun, OneScriptAppendsOrReplacesAndAFailedWriteIsReported) {
    o.oneScript = true;
    o.grant = false;
    o.path = at("all.sql");
    run({kEmp});
    run({kPkgBody});
    EXPECT_EQ(readAll(at("all.sql")), QByteArray("CREATE TABLE EMP;\r\nCREATE PACKAGE BODY PKG;\r\n"));
    o.sameName = true;
    run({kPkgBody});
    EXPECT_EQ(readAll(at("all.sql")), QByteArray("CREATE PACKAGE BODY PKG;\r\n"));

    QFile blocker(at("plain"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    o.path = at("plain/under/a/file.sql");  // a folder that cannot be made
    EXPECT_THROW(run({kEmp}), std::exception);
}

TEST_F(ScriptOutputRun, FilesAreWrittenSideBySideAndEveryFailureIsReported) {
    // Files that cannot be written (names longer than a file system takes),
    // among many that can: every good file is written, and the error gives the
    // first failing file of the run in full and names each other one.
    const QString tooLong(300, QLatin1Char('X'));
    QList<TScriptEntry> entries;
    for (int i = 0; i < 40; ++i) {
        QString name = QStringLiteral("T%1").arg(i, 2, 10, QLatin1Char('0'));
        if (i == 7 || i == 23 || i == 31)
            name += tooLong;
        entries << TScriptEntry{"HR", name, "TABLE", 45};
    }
    o.grant = false;
    try {
        run(entries);
        FAIL() << "a failed write reported as success";
    } catch (const qzo::platform::Exception& e) {
        const QString text = e.message();
        const auto pos = [&](const char* name) { return text.indexOf(QString::fromUtf8(name)); };
        EXPECT_GE(pos("T07X"), 0) << text.toStdString();
        EXPECT_GT(pos("次のファイルも書き込めませんでした。\r\n"), pos("T07X"));
        EXPECT_GT(pos("T23X"), pos("次のファイル"));
        EXPECT_GT(pos("T31X"), pos("T23X"));
    }
    for (const TScriptEntry& e : entries) {
        if (!e.name.endsWith(tooLong)) {
            EXPECT_EQ(readAll(at(e.name + QStringLiteral(".SQL"))),
                      QStringLiteral("CREATE TABLE %1;\r\n").arg(e.name).toUtf8())
                << e.name.toStdString();
        }
    }
}

// A character the chosen encoding cannot hold would be written as "?": that
// file is not written, the error names it and the character, the others go in.
TEST_F(ScriptOutputRun, AScriptTheEncodingCannotHoldIsNotWrittenAndNamed) {
    G_Option.Encoding = 0;
    const TScriptEntry korean{"HR", "사원", "TABLE", 45};
    try {
        run({korean, kEmp});
        FAIL() << "a lossy write reported as success";
    } catch (const qzo::platform::Exception& e) {
        EXPECT_EQ(
            e.message(),
            QStringLiteral("次の文字は保存する文字コードで表せないため、ファイルを保存できませんでした。\r\n"
                           "사원\r\n") +
                at("사원.SQL"));
    }
    EXPECT_FALSE(QFile::exists(at("사원.SQL")));
    EXPECT_EQ(readAll(at("EMP.SQL")), QByteArray("CREATE TABLE EMP;\r\nGRANT SELECT ON EMP TO X;\r\n"));
}

TEST_F(ScriptOutputRun, ObjectsWithoutADefinitionWriteNothingAndAreNamed) {
    o.anyCode = true;
    o.grantMode = 2;  // the grants in a file of their own
    const TScriptEntry goneUser{QString(), "GONE", "USER", 1};
    EXPECT_EQ(run({goneUser, kEmp, {"HR", "GONE_T", "TABLE", 45}}), (QStringList{"GONE", "GONE_T"}));
    EXPECT_EQ(missing, (QStringList{"GONE", "HR.GONE_T"}));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files, QDir::Name), (QStringList{"EMP.SQL", "_GRANT.SQL"}))
        << "no empty file";
    EXPECT_EQ(readAll(at("_GRANT.SQL")), QByteArray("GRANT SELECT ON EMP TO X;\r\n")) << "no grants either";

    struct Case {
        QStringList missing;
        bool written;
        QString text;
    };
    QStringList many;
    for (int i = 1; i <= 22; ++i)
        many << QStringLiteral("U%1").arg(i);
    const QString head = QStringLiteral("次のオブジェクトは定義を取得できなかったため、出力していません。");
    for (const Case& c :
         {Case{{}, true, QStringLiteral("スクリプトが出力されました。")},
          Case{{"A", "HR.B"},
               true,
               QStringLiteral("スクリプトが出力されました。\r\n\r\n") + head + "\r\nA\r\nHR.B"},
          Case{{"A"}, false, head + "\r\nA"},
          Case{many, false, head + "\r\n" + many.mid(0, 20).join("\r\n") + QStringLiteral("\r\n他 2 件")}})
        EXPECT_EQ(ScriptResultText(c.missing, c.written), c.text) << c.missing.join(u',').toStdString();
    // A stopped run names what it wrote before the stop, or that it wrote nothing.
    const QString stopped = QStringLiteral("スクリプトの出力を中断しました。");
    EXPECT_EQ(ScriptStoppedText({}, {}), stopped + QStringLiteral("\r\n出力したオブジェクトはありません。"));
    EXPECT_EQ(ScriptStoppedText({}, {"A"}),
              stopped + QStringLiteral("\r\n出力したオブジェクトはありません。\r\n\r\n") + head + "\r\nA");
    EXPECT_EQ(ScriptStoppedText(many, {}),
              stopped + QStringLiteral("\r\n\r\n次のオブジェクトは出力しました。\r\n") +
                  many.mid(0, 20).join("\r\n") + QStringLiteral("\r\n他 2 件"));
}
