// The user editor on a connected window with the DBA role: opened for another
// user's code through the catalog, its tablespace and profile lists read as they
// drop down, and the source backups around a compile, which hold no password.

#include "connection/connection_fixture.h"

#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/object_types.h"
#include "controls/input_controls.h"
#include "editors/user/user_editor.h"
#include "editors/user/user_registration.h"
#include "user_dictionary.h"

#include <QDirIterator>
#include <QFile>

using namespace qzo::connection;

using namespace qzo::app;

using qzo::db::FieldType;
using namespace qzo::editors;

namespace {

class UserConnectedTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        answerServerFacts(QStringLiteral("19.3.0.0.0"), 55, QStringLiteral("SYSTEM"), true);
        qzo::test::ServePrivilegeLists(*server);
        qzo::test::ServeGrants(*server, {}, {}, {});
        server->on(UserQuery(190300))
            .returns({{"USER_ID", FieldType::Number},
                      {"DEFAULT_TABLESPACE", FieldType::Varchar2},
                      {"TEMPORARY_TABLESPACE", FieldType::Varchar2},
                      {"PROFILE", FieldType::Varchar2},
                      {"PASSWORD", FieldType::Varchar2},
                      {"EXTERNAL_NAME", FieldType::Varchar2},
                      {"ACCOUNT_STATUS", FieldType::Varchar2},
                      {"AUTHENTICATION_TYPE", FieldType::Varchar2}},
                     {{105, "USERS", "TEMP", "DEFAULT", nullptr, nullptr, "OPEN", "PASSWORD"}});
        server->on("SELECT TABLESPACE_NAME FROM DBA_TABLESPACES ORDER BY 1")
            .returns({{"TABLESPACE_NAME", FieldType::Varchar2}}, {{"TEMP"}, {"USERS"}});
        server->on("SELECT DISTINCT PROFILE FROM DBA_PROFILES ORDER BY 1")
            .returns({{"PROFILE", FieldType::Varchar2}}, {{"APP_PROFILE"}, {"DEFAULT"}});
        RegisterUserEditors();
        qzo::app::catalog().Provide<qzo::app::SvcShowDDL>(
            [](const qzo::app::TDDLScript&, const QString&, const QString&) { return true; });
        qzo::test::ProvideCountingRun();
        G_Option.Encoding = 2;
        G_Option.UseLowerName = false;
        G_Option.SaveBeforeSrc = true;
        G_Option.SaveBeforeSrcDir = m_out.path() + "/before/";
        G_Option.SaveAfterSrc = true;
        G_Option.SaveAfterSrcDir = m_out.path() + "/after/";
        cw = open(QStringLiteral("SYSTEM"));
        ASSERT_NE(cw, nullptr);
    }
    // Every backup file below a folder, by its name, with its text.
    QMap<QString, QString> backups(const QString& folder) const {
        QMap<QString, QString> files;
        for (QDirIterator it(m_out.path() + "/" + folder, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                files.insert(it.fileName(), QString::fromUtf8(f.readAll()));
        }
        return files;
    }

    qzo::app::CatalogSnapshot snapshot;
    QTemporaryDir m_out;
    TfrmObject* cw = nullptr;
};

}  // namespace

TEST_F(UserConnectedTest, OtherUsersOpenTheEditorWhoseListsFillAsTheyDropDown) {
    qzo::app::TOpenRequest request;
    request.objectType = otOtherUser;
    request.objectName = QStringLiteral("HR");
    auto* w = qobject_cast<TfrmUser*>(qzo::app::catalog().OpenObject(cw, request));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "USER - HR @ ORCL");
    w->cmbDefault->showPopup();
    w->cmbDefault->hidePopup();
    EXPECT_EQ(w->cmbDefault->count(), 2);
    EXPECT_EQ(w->cmbDefault->Text(), "USERS");  // the text stays
    w->cmbProfile->showPopup();
    w->cmbProfile->hidePopup();
    EXPECT_EQ(w->cmbProfile->itemText(0), "APP_PROFILE");
    EXPECT_FALSE(w->Modified());

    // A new password: the backups before and after hold the user's script,
    // with the placeholder where the password would stand.
    w->txtPassword1->setText("Secret#9");
    w->txtPassword2->setText("Secret#9");
    w->Compile();
    EXPECT_TRUE(server->statements().contains("ALTER USER HR\nIDENTIFIED BY \"Secret#9\""));
    for (const char* folder : {"before", "after"}) {
        const QMap<QString, QString> files = backups(QString::fromLatin1(folder));
        ASSERT_EQ(files.keys(), QStringList({"HR.sql"})) << folder;
        EXPECT_TRUE(files.first().startsWith("CREATE USER HR\r\nIDENTIFIED BY \"          \"\r\n")) << folder;
        EXPECT_FALSE(files.first().contains("Secret#9")) << folder;
    }
}
