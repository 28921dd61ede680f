// The credential editor: the password kept, cleared or replaced, its mask in
// everything shown while the server gets it as a bind value, never in the text,
// and the release gates.
#include "controls/input_controls.h"
#include "platform/application.h"
#include "scheduler/credential_editor.h"
#include "scheduler_editor_fixture.h"

#include <QCheckBox>
#include <QDialog>
#include <QRegularExpression>
#include <QTest>

using namespace qzo::scheduler;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

class CredentialEditorTest : public test::SchedulerEditorTest {
protected:
    void SetUp() override {
        SchedulerEditorTest::SetUp();
        server.onFragment(QStringLiteral("ALL_SCHEDULER_CREDENTIALS"))
            .when([](const qzo::test::Call& c) {
                for (const auto& b : c.binds)
                    if (b.name == QLatin1String("NAME") && !b.values.empty() &&
                        b.values.front().toString() == QLatin1String("OSUSER"))
                        return true;
                return false;
            })
            .returns({{"OWNER", FieldType::Varchar2},
                      {"CREDENTIAL_NAME", FieldType::Varchar2},
                      {"USERNAME", FieldType::Varchar2},
                      {"DATABASE_ROLE", FieldType::Varchar2},
                      {"WINDOWS_DOMAIN", FieldType::Varchar2},
                      {"ENABLED", FieldType::Varchar2},
                      {"COMMENTS", FieldType::Varchar2}},
                     {{"SCOTT", "OSUSER", "oracle", "SYSDBA", "DOM", "TRUE", "batch"}});
    }
    TfrmJobCredentials* Open(const QString& name) {
        return TfrmJobCredentials::Open(form.get(), QStringLiteral("SCOTT"), name);
    }
    static QString Block(const QStringList& lines) {
        return (QStringList{"BEGIN"} + lines + QStringList{"END;"}).join(QLatin1Char('\n'));
    }
    // The password the last credential call bound; the call's text must not hold it.
    QString BoundPassword(const QString& password) const {
        const auto call = server.lastStatement(QStringLiteral(":PASSWORD"));
        if (!call)
            return QStringLiteral("<no call>");
        EXPECT_FALSE(call->sql.contains(password)) << call->sql.toStdString();
        return call->bind(QStringLiteral("PASSWORD")).toString();
    }
    static QStringList Update(const char* attribute, const QString& value) {
        return {"DBMS_CREDENTIAL.UPDATE_CREDENTIAL(", " CREDENTIAL_NAME =>  'SCOTT.OSUSER'",
                QStringLiteral(",ATTRIBUTE       =>  '%1'").arg(QLatin1String(attribute)),
                QStringLiteral(",VALUE           =>  ") + value, ");"};
    }
};

}  // namespace

TEST_F(CredentialEditorTest, EachChangeOfALoadedCredentialIsItsOwnCall) {
    TfrmJobCredentials* w = Open(QStringLiteral("OSUSER"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("CREDENTIAL - SCOTT.OSUSER @ ORCL"));
    EXPECT_EQ(w->txtUserName->text(), QStringLiteral("oracle"));
    EXPECT_EQ(w->txtPassword->text(), QStringLiteral("****"));
    EXPECT_EQ(w->txtPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w->cmbDBRole->Text(), QStringLiteral("SYSDBA"));
    EXPECT_TRUE(w->chkEnabled->isChecked());
    EXPECT_FALSE(w->chkEnabled->isHidden());

    struct Case {
        const char* name;
        std::function<void()> edit;
        QStringList calls;
        QString shownPart;  // what the preview shows in place of the password
    };
    const std::vector<Case> cases = {
        {"password kept",
         [&] { w->txtComment->setText(QStringLiteral("x")); },
         Update("COMMENTS", "'x'"),
         {}},
        {"typed mask is no change",
         [&] {
             w->txtPassword->setText(QStringLiteral("****"));
             w->txtWinDomain->clear();
         },
         Update("WINDOWS_DOMAIN", "''"),
         {}},
        {"password cleared", [&] { w->txtPassword->clear(); }, Update("PASSWORD", "NULL"), {}},
        {"new password", [&] { w->txtPassword->setText(QStringLiteral("n3w'pw")); },
         Update("PASSWORD", ":PASSWORD"), QStringLiteral(",VALUE           =>  '********'")},
        {"role cleared",
         [&] { w->cmbDBRole->setCurrentIndex(0); },
         {"DBMS_SCHEDULER.SET_ATTRIBUTE_NULL(", " NAME      =>  'SCOTT.OSUSER'",
          ",ATTRIBUTE =>  'DATABASE_ROLE'", ");"},
         {}},
        {"disabled alone",
         [&] { QTest::mouseClick(w->chkEnabled, Qt::LeftButton); },
         {"DBMS_CREDENTIAL.DISABLE_CREDENTIAL(", " credential_name => 'SCOTT.OSUSER'", ");"},
         {}},
    };
    for (const Case& c : cases) {
        server.clearLog();
        previews.clear();
        c.edit();
        EXPECT_TRUE(w->Modified()) << c.name;
        w->Compile();
        ASSERT_EQ(Changes().size(), 1) << c.name;
        EXPECT_EQ(Changes().at(0).split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("\\S"))),
                  Block(c.calls).split(QLatin1Char('\n')))
            << c.name;
        ASSERT_EQ(previews.size(), 1) << c.name;
        if (!c.shownPart.isEmpty()) {
            EXPECT_TRUE(previews.at(0).contains(c.shownPart)) << c.name;
            EXPECT_FALSE(previews.at(0).contains(QLatin1String("n3w"))) << c.name;
            EXPECT_EQ(BoundPassword(QStringLiteral("n3w")), QStringLiteral("n3w'pw")) << c.name;
        }
        EXPECT_FALSE(w->Modified()) << c.name;
        EXPECT_EQ(w->txtPassword->text(), QStringLiteral("****")) << c.name;
    }
}

TEST_F(CredentialEditorTest, NewCredentialShowsItsPasswordMaskedAndBindsIt) {
    TfrmJobCredentials* w = Open(QString());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("CREDENTIAL - 新規"));
    EXPECT_FALSE(w->chkEnabled->isChecked());
    w->txtName->setText(QStringLiteral("OSUSER"));
    w->txtUserName->setText(QStringLiteral("oracle"));
    w->txtPassword->setText(QStringLiteral("s3cr'et"));
    w->Compile();
    EXPECT_EQ(Changes(),
              QStringList{Block({"DBMS_CREDENTIAL.CREATE_CREDENTIAL(", " credential_name => 'SCOTT.OSUSER'",
                                 ",username        => 'oracle'", ",password        => :PASSWORD",
                                 ",enabled         => FALSE", ");"})});
    EXPECT_EQ(BoundPassword(QStringLiteral("s3cr")), QStringLiteral("s3cr'et"));
    EXPECT_EQ(previews,
              QStringList{Block({"DBMS_CREDENTIAL.CREATE_CREDENTIAL(", " credential_name => 'SCOTT.OSUSER'",
                                 ",username        => 'oracle'", ",password        => '********'",
                                 ",enabled         => FALSE", ");"}) +
                          QStringLiteral("\n/")});
    EXPECT_FALSE(w->IsNew());
    EXPECT_EQ(w->txtPassword->text(), QStringLiteral("****"));
}

TEST_F(CredentialEditorTest, OlderServersNeedAPasswordAndUseTheSchedulerPackage) {
    form->DBVerEx = 11020004;
    TfrmJobCredentials* w = Open(QString());
    EXPECT_TRUE(w->chkEnabled->isHidden());
    qzo::test::ScriptedResponder responder;
    w->txtName->setText(QStringLiteral("OSUSER"));
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("ユーザー名を入力して下さい。"));
    w->txtUserName->setText(QStringLiteral("oracle"));
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("パスワードを入力して下さい。"));
    EXPECT_TRUE(Changes().isEmpty());
    w->txtPassword->setText(QStringLiteral("pw"));
    w->Compile();
    EXPECT_EQ(Changes(),
              QStringList{Block({"DBMS_SCHEDULER.CREATE_CREDENTIAL(", " credential_name => 'SCOTT.OSUSER'",
                                 ",username        => 'oracle'", ",password        => :PASSWORD", ");"})});
    EXPECT_EQ(BoundPassword(QStringLiteral("'pw'")), QStringLiteral("pw"));

    // The loaded credential is read by owner and name from the scheduler view.
    const auto select = server.lastStatement(QStringLiteral("ALL_SCHEDULER_CREDENTIALS"));
    ASSERT_TRUE(select);
    EXPECT_FALSE(select->sql.contains(QLatin1String("ALL_CREDENTIALS ")));
    EXPECT_EQ(select->bind(QStringLiteral("OWNER")), qzo::db::Value(QStringLiteral("SCOTT")));

    // Delete goes through the scheduler package too.
    server.clearLog();
    responder.answerDialog([](QDialog* d) {
        d->findChild<QCheckBox*>(QStringLiteral("Check0"))->setChecked(true);
        return int(mb::IDYES);
    });
    responder.answer(mb::IDOK);
    w->actDeleteExecute();
    EXPECT_EQ(Changes(),
              QStringList{QStringLiteral("BEGIN DBMS_SCHEDULER.DROP_CREDENTIAL(\r\n credential_name => "
                                         "'SCOTT.OSUSER'\r\n,force           => TRUE\r\n);\r\n END;")});
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("資格証明が削除されました。"));
}
