// Source backups around the materialized-view log editor's move to another
// table on a connected window: the backup before the change is the log of the
// table as loaded, the one after it the log of the new table.

#include "connection/connection_fixture.h"

#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/object_types.h"
#include "editors/common/editor_kit.h"
#include "editors/mviewlog/mviewlog_editor.h"
#include "editors/mviewlog/mviewlog_source.h"
#include "platform/dialogs.h"
#include "support/dialog_responder.h"

#include <QDirIterator>
#include <QFile>

using namespace qzo::connection;

using namespace qzo::app;

using qzo::db::FieldType;

namespace {

class MViewLogBackupTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        using namespace qzo::app;
        catalog().Provide<SvcShowDDL>([](const TDDLScript&, const QString&, const QString&) { return true; });
        catalog().Provide<SvcRunDDL>([](TqzDBForm* owner, TDDLScript& script) {
            while (!script.IsEmpty())
                owner->ExecuteSQL(script.TakeFirst().run);
            return 0;
        });
        // The log's DDL as the script output gives it: the master table's name.
        TWindowKind kind;
        kind.name = QStringLiteral("TfrmMViewlogScript");
        kind.objectTypes = {otMaterializedViewLog};
        kind.getScript = [](TqzDBForm*, const TScriptRequest& r) {
            return QStringLiteral("-- log of %1.%2\r\n").arg(r.schema, r.objectName);
        };
        catalog().AddWindowKind(kind);
        G_Option.UseLowerName = false;
        G_Option.ShowStorageSource = false;
        G_Option.SaveBeforeSrc = true;
        G_Option.SaveBeforeSrcDir = m_out.path() + "/before/";
        G_Option.SaveAfterSrc = true;
        G_Option.SaveAfterSrcDir = m_out.path() + "/after/";
        cw = open();
        ASSERT_NE(cw, nullptr);
        cw->DBVer = 110200;
        cw->DBVerEx = 11020004;
        std::vector<qzo::db::ColumnInfo> columns;
        for (int c = 0; c < 20; ++c)
            columns.push_back({QStringLiteral("C%1").arg(c), FieldType::Varchar2});
        server->on(qzo::editors::MViewLogQuery(110200, 11020004, false))
            .returns(columns,
                     {{"MLOG$_EMP", "NO", "YES",        "NO",    "10",  "40", "1", "255", "USERS", "65536",
                       "1048576",   "1",  "2147483645", nullptr, "YES", "N",  " ", " ",   " ",     " "}});
    }
    // Every file below a folder, as "relative path: content".
    QStringList files(const QString& folder) const {
        QStringList out;
        QDirIterator it(m_out.path() + "/" + folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            f.open(QIODevice::ReadOnly);
            out << f.fileName().mid(m_out.path().size() + folder.size() + 2) + ": " +
                       QString::fromUtf8(f.readAll());
        }
        return out;
    }

    qzo::app::CatalogSnapshot snapshot;
    QTemporaryDir m_out;
    TfrmObject* cw = nullptr;
};

}  // namespace

TEST_F(MViewLogBackupTest, MoveIsBackedUpUnderTheOldTableBeforeAndTheNewOneAfter) {
    auto* w = qzo::editors::TfrmMViewlog::Open(cw, QStringLiteral("SCOTT"), QStringLiteral("EMP"), omDefine);
    ASSERT_NE(w, nullptr);
    w->cmbTableName->setText(QStringLiteral("EMP_HIST"));
    qzo::test::ScriptedResponder responder;
    responder.answer(qzo::platform::mb::IDYES);
    w->Compile();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages().at(0).text.startsWith(
        QStringLiteral("マテリアライズド・ビュー・ログを削除して作成し直します。")));
    EXPECT_TRUE(server->lastStatement(QStringLiteral("DROP MATERIALIZED VIEW LOG ON SCOTT.EMP")).has_value());
    EXPECT_TRUE(
        server->lastStatement(QStringLiteral("CREATE MATERIALIZED VIEW LOG ON SCOTT.EMP_HIST")).has_value());
    const QStringList before = files("before");
    ASSERT_EQ(before.size(), 1);
    EXPECT_TRUE(before.at(0).endsWith(QStringLiteral("EMP.sql: -- log of SCOTT.EMP\r\n")))
        << before.at(0).toStdString();
    const QStringList after = files("after");
    ASSERT_EQ(after.size(), 1);
    EXPECT_TRUE(after.at(0).endsWith(QStringLiteral("EMP_HIST.sql: -- log of SCOTT.EMP_HIST\r\n")))
        << after.at(0).toStdString();
}
