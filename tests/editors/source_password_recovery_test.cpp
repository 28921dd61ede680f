// The recovery copy of a database link's, a user's or a role's source page: the
// password the text holds never reaches the disk, and a restore says so.
#include "controls/memo.h"
#include "editors/misc/dblink_editor.h"
#include "editors/misc/dblink_source.h"
#include "editors/user/role_editor.h"
#include "editors/user/user_editor.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "recovery/recovery_service.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "support/recovery_folder.h"
#include "support/scripted_server.h"
#include "user_dictionary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace qzo::app;
using namespace qzo::controls;

using namespace qzo::editors;
using namespace qzo::recovery;
using qzo::test::FieldType;

namespace {

struct Case {
    const char* what;
    std::function<TqzForm*(TqzDBForm*)> open;
    std::function<TqzMemo*(TqzForm*)> memo;
    const char* typed;
    const char* copied;
};

TEST(SourcePasswordRecovery, TheCopyOfEachSourcePageHoldsNoPassword) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    const qzo::test::RecoveryFolder storeHere(folder);
    qzo::test::UserOptionGuard options;
    qzo::test::ScriptedResponder responder;  // no box is expected
    MainStub main;
    qzo::test::ScriptedServer server;  // every dictionary query finds nothing
    qzo::test::ServePrivilegeLists(server);
    server.on(DBLinkLoadQuery(false))
        .returns({{"USERNAME", FieldType::Varchar2}, {"HOST", FieldType::Varchar2}}, {{"HR", "ORCL2"}});
    server.on(DBLinkDomainQuery()).returns({{"VALUE", FieldType::Varchar2}}, {{"example.com"}});
    FakeDBForm form(QStringLiteral("SYSTEM"));

    const Case cases[] = {
        {"database link",
         [](TqzDBForm* cw) -> TqzForm* {
             return TfrmDBLink::Open(cw, "SCOTT", "REMOTE.EXAMPLE.COM", omSource);
         },
         [](TqzForm* w) -> TqzMemo* { return static_cast<TfrmDBLink*>(w)->fraMemo->txtSQL; },
         "CREATE DATABASE LINK REMOTE CONNECT TO HR IDENTIFIED BY \"Tiger2Secret\" USING 'ORCL2'",
         "CREATE DATABASE LINK REMOTE CONNECT TO HR IDENTIFIED BY ******** USING 'ORCL2'"},
        {"user", [](TqzDBForm* cw) -> TqzForm* { return TfrmUser::Open(cw, QString(), omSource); },
         [](TqzForm* w) -> TqzMemo* { return static_cast<TfrmUser*>(w)->fraMemo->txtSQL; },
         "CREATE USER APP IDENTIFIED BY Tiger2Secret DEFAULT TABLESPACE USERS",
         "CREATE USER APP IDENTIFIED BY ******** DEFAULT TABLESPACE USERS"},
        {"role", [](TqzDBForm* cw) -> TqzForm* { return TfrmRole::Open(cw, QString(), omSource); },
         [](TqzForm* w) -> TqzMemo* { return static_cast<TfrmRole*>(w)->fraMemo->txtSQL; },
         "ALTER ROLE APP_ROLE IDENTIFIED BY \"Tiger2Secret\" -- and again: REPLACE 'x'",
         "ALTER ROLE APP_ROLE IDENTIFIED BY ******** -- and again: REPLACE 'x'"},
    };
    for (const Case& c : cases) {
        TqzForm* w = c.open(&form);
        ASSERT_NE(w, nullptr) << c.what;
        TqzMemo* memo = c.memo(w);
        memo->SetText(QString());
        memo->setFocus();
        QTest::keyClicks(memo, QString::fromUtf8(c.typed));
        ASSERT_TRUE(w->Modified()) << c.what;
        TRecovery::instance().WriteAllNow();
        const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        ASSERT_EQ(names.size(), 1) << c.what;
        QFile file(QDir(folder).filePath(names[0]));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains("Tiger2Secret")) << c.what;
        const auto copy = DecodeEntry(bytes);
        ASSERT_TRUE(copy) << c.what;
        EXPECT_EQ(QByteArray(copy->text).replace("\r\n", "\n"), QByteArray(c.copied)) << c.what;
        EXPECT_TRUE(copy->passwordsMasked) << c.what;
        // The window keeps what was typed: only the copy is masked.
        EXPECT_EQ(memo->Text().replace(QLatin1String("\r\n"), QLatin1String("\n")),
                  QString::fromUtf8(c.typed))
            << c.what;
        w->SetModified(false);
        QWidget* frame = w->parentWidget() ? w->parentWidget() : w;
        delete frame;
        TRecovery::instance().Flush();
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty()) << c.what;
    }
}

}  // namespace
