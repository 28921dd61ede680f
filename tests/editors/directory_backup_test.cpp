// Source backups around the directory editor's compile on a connected window:
// the DDL before the run for an existing directory, after it for every run, in
// the type's folder (directories belong to no schema).

#include "connection/connection_fixture.h"

#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/object_types.h"
#include "controls/input_controls.h"
#include "editors/directory/directory_editor.h"

#include <QDir>
#include <QFile>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::editors;

using qzo::db::FieldType;

namespace {

class DirectoryBackupTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        using namespace qzo::app;
        catalog().Provide<SvcShowDDL>([](const TDDLScript&, const QString&, const QString&) { return true; });
        catalog().Provide<SvcRunDDL>([this](TqzDBForm* owner, TDDLScript& script) {
            while (!script.IsEmpty())
                owner->ExecuteSQL(script.TakeFirst().run);
            ++runs;
            return 0;
        });
        // The directory's DDL as the script output gives it: numbered per call,
        // so each file shows when it was taken.
        TWindowKind kind;
        kind.name = QStringLiteral("TfrmDirScript");
        kind.objectTypes = {otDirectory};
        kind.getScript = [this](TqzDBForm*, const TScriptRequest& r) {
            return QStringLiteral("-- %1 after %2 runs\r\n").arg(r.objectName).arg(runs);
        };
        catalog().AddWindowKind(kind);
        server->onFragment("FROM ALL_DIRECTORIES")
            .returns({{"DIRECTORY_PATH", FieldType::Varchar2}}, {{"/data"}});
        G_Option.Encoding = 2;
        G_Option.UseLowerName = false;
        G_Option.SaveBeforeSrc = true;
        G_Option.SaveBeforeSrcDir = m_out.path() + "/before/";
        G_Option.SaveAfterSrc = true;
        G_Option.SaveAfterSrcDir = m_out.path() + "/after/";
        cw = open();
        ASSERT_NE(cw, nullptr);
    }
    QByteArray file(const QString& rel) const {
        QFile f(m_out.path() + "/" + rel);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    qzo::app::CatalogSnapshot snapshot;
    QTemporaryDir m_out;
    TfrmObject* cw = nullptr;
    int runs = 0;
};

}  // namespace

TEST_F(DirectoryBackupTest, ExistingDirectoryIsSavedBeforeAndAfterTheRun) {
    TfrmDir* w = TfrmDir::Open(cw, QStringLiteral("DATA_DIR"));
    ASSERT_NE(w, nullptr);
    w->txtDir->setText(QStringLiteral("/srv/data"));
    w->Compile();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(file("before/DIRECTORY/DATA_DIR.sql"), QByteArray("-- DATA_DIR after 0 runs\r\n"));
    EXPECT_EQ(file("after/DIRECTORY/DATA_DIR.sql"), QByteArray("-- DATA_DIR after 1 runs\r\n"));
}

TEST_F(DirectoryBackupTest, NewDirectoryHasOnlyTheBackupAfterTheRun) {
    TfrmDir* w = TfrmDir::Open(cw, QString());
    ASSERT_NE(w, nullptr);
    w->txtName->setText(QStringLiteral("NEW_DIR"));
    w->txtDir->setText(QStringLiteral("/srv/new"));
    w->Compile();
    EXPECT_FALSE(QDir(m_out.path() + "/before").exists());
    EXPECT_EQ(file("after/DIRECTORY/NEW_DIR.sql"), QByteArray("-- NEW_DIR after 1 runs\r\n"));
}
