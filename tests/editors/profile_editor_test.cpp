// The profile editor: its limits and their version gates, the loaded values as
// shown, CREATE, ALTER of the changed limits, the checks of typed limits, the
// source page's drop and create, and the delete with its CASCADE box.
#include "app/server_release.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "editors/misc/profile_editor.h"
#include "editors/misc/profile_source.h"
#include "misc_editor_fixture.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QTabWidget>
#include <QTest>

using namespace qzo::app;

using namespace qzo::editors;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

QMap<QString, QString> AllDefault(int dbVer) {
    QMap<QString, QString> limits;
    for (const QString& r : ProfileLimitOrder(dbVer))
        limits.insert(r, "DEFAULT");
    return limits;
}

}  // namespace

TEST(ProfileSource, CreateFollowsTheVersionGatesInStatementOrder) {
    EXPECT_EQ(ProfileCreateSource("APP", AllDefault(73000), 73000),
              QStringList({"CREATE PROFILE APP LIMIT", "SESSIONS_PER_USER DEFAULT", "CPU_PER_SESSION DEFAULT",
                           "CONNECT_TIME DEFAULT", "IDLE_TIME DEFAULT", "LOGICAL_READS_PER_SESSION DEFAULT",
                           "PRIVATE_SGA DEFAULT", "COMPOSITE_LIMIT DEFAULT", "CPU_PER_CALL DEFAULT",
                           "LOGICAL_READS_PER_CALL DEFAULT", "/"}));
    const QStringList at8 =
        ProfileCreateSource("app", AllDefault(qzo::app::release::kOracle21), qzo::app::release::kOracle8);
    EXPECT_EQ(at8.first(), "CREATE PROFILE \"app\" LIMIT");
    EXPECT_EQ(at8.mid(10), QStringList({"FAILED_LOGIN_ATTEMPTS DEFAULT", "PASSWORD_LOCK_TIME DEFAULT",
                                        "PASSWORD_LIFE_TIME DEFAULT", "PASSWORD_REUSE_TIME DEFAULT",
                                        "PASSWORD_REUSE_MAX DEFAULT", "PASSWORD_GRACE_TIME DEFAULT",
                                        "PASSWORD_VERIFY_FUNCTION DEFAULT", "/"}));
    const QStringList at21 =
        ProfileCreateSource("APP", AllDefault(qzo::app::release::kOracle21), qzo::app::release::kOracle21);
    EXPECT_EQ(at21.mid(at21.size() - 2), QStringList({"PASSWORD_ROLLOVER_TIME DEFAULT", "/"}));

    // An empty box is left out of CREATE.
    QMap<QString, QString> some = AllDefault(73000);
    some["IDLE_TIME"] = "  ";
    EXPECT_FALSE(ProfileCreateSource("APP", some, 73000).join('|').contains("IDLE_TIME"));

    // Every box emptied: CREATE PROFILE needs one limit after LIMIT, and a
    // limit left out is DEFAULT, so the first one is written as such.
    QMap<QString, QString> none = AllDefault(qzo::app::release::kOracle19);
    for (QString& limit : none)
        limit = " ";
    EXPECT_EQ(ProfileCreateSource("APP", none, qzo::app::release::kOracle19),
              QStringList({"CREATE PROFILE APP LIMIT", "SESSIONS_PER_USER DEFAULT", "/"}));
}

TEST(ProfileSource, LimitValuesLoadedAndWritten) {
    const struct {
        const char* resource;
        const char* loaded;
        const char* shown;
        const char* written;
    } cases[] = {
        {"PRIVATE_SGA", "1048576", "1024", "PRIVATE_SGA 1024K"},
        {"PRIVATE_SGA", "1000", "0.9765625", "PRIVATE_SGA 1000"},
        {"PRIVATE_SGA", "123456789", "120563.2705078125", "PRIVATE_SGA 123456789"},
        {"PRIVATE_SGA", "UNLIMITED", "UNLIMITED", "PRIVATE_SGA UNLIMITED"},
        {"PRIVATE_SGA", "DEFAULT", "DEFAULT", "PRIVATE_SGA DEFAULT"},
        {"PASSWORD_VERIFY_FUNCTION", "UNLIMITED", "NULL", "PASSWORD_VERIFY_FUNCTION NULL"},
        {"PASSWORD_VERIFY_FUNCTION", "ORA12C_VERIFY_FUNCTION", "ORA12C_VERIFY_FUNCTION",
         "PASSWORD_VERIFY_FUNCTION ORA12C_VERIFY_FUNCTION"},
        {"PASSWORD_ROLLOVER_TIME", ".5", "0.5", "PASSWORD_ROLLOVER_TIME 0.5"},
        {"PASSWORD_LOCK_TIME", ".0416", ".0416", "PASSWORD_LOCK_TIME .0416"},
    };
    for (const auto& c : cases) {
        const QString shown = ProfileLoadedLimit(c.resource, c.loaded);
        EXPECT_EQ(shown, c.shown) << c.resource << " " << c.loaded;
        EXPECT_EQ(ProfileLimitLine(c.resource, shown), c.written) << c.resource << " " << c.loaded;
    }
    // Typed values: a whole number of KB gets K, a size with its unit stays,
    // an emptied box is DEFAULT, a function name is quoted as a name.
    EXPECT_EQ(ProfileLimitLine("PRIVATE_SGA", "512"), "PRIVATE_SGA 512K");
    EXPECT_EQ(ProfileLimitLine("PRIVATE_SGA", "2M"), "PRIVATE_SGA 2M");
    EXPECT_EQ(ProfileLimitLine("PRIVATE_SGA", "0.5"), "PRIVATE_SGA 512");
    EXPECT_EQ(ProfileLimitLine("CONNECT_TIME", ""), "CONNECT_TIME DEFAULT");
    // A plain name typed in lower case names the server's upper-case function.
    EXPECT_EQ(ProfileLimitLine("PASSWORD_VERIFY_FUNCTION", "my_check"), "PASSWORD_VERIFY_FUNCTION MY_CHECK");
    EXPECT_EQ(ProfileLimitLine("PASSWORD_VERIFY_FUNCTION", "my check"),
              "PASSWORD_VERIFY_FUNCTION \"my check\"");
    EXPECT_EQ(ProfileDropStatement("APP", true), "DROP PROFILE APP CASCADE");
}

TEST(ProfileSource, TypedLimitsAreChecked) {
    const struct {
        const char* resource;
        const char* text;
        bool ok;
    } cases[] = {
        {"CONNECT_TIME", "30", true},
        {"CONNECT_TIME", "unlimited", true},
        // Resource limits are whole counts the server can hold.
        {"CONNECT_TIME", "1.5", false},
        {"SESSIONS_PER_USER", "0.5", false},
        {"SESSIONS_PER_USER", "2147483647", true},
        {"SESSIONS_PER_USER", "2147483648", false},
        {"SESSIONS_PER_USER", "12345678901234567890", false},
        {"FAILED_LOGIN_ATTEMPTS", "1/24", false},
        // Password times are days, fractions and quotients too.
        {"PASSWORD_LOCK_TIME", "1/24", true},
        {"PASSWORD_LIFE_TIME", "0.5", true},
        {"PASSWORD_GRACE_TIME", "1/0", false},
        {"PASSWORD_ROLLOVER_TIME", "1 / 24", true},
        {"CONNECT_TIME", "30 MIN", false},
        {"CONNECT_TIME", "1; DROP", false},
        {"PRIVATE_SGA", "10K", true},
        {"PRIVATE_SGA", "2m", true},
        {"PRIVATE_SGA", "1G", false},
        {"PASSWORD_VERIFY_FUNCTION", "NULL", true},
        {"PASSWORD_VERIFY_FUNCTION", "VERIFY_FN", true},
        {"PASSWORD_VERIFY_FUNCTION", "A\"B", false},
        {"PASSWORD_ROLLOVER_TIME", "1", true},
        {"PASSWORD_ROLLOVER_TIME", "UNLIMITED", false},
        {"IDLE_TIME", "", true},
    };
    for (const auto& c : cases) {
        const QString error = ProfileLimitError(c.resource, c.text);
        EXPECT_EQ(error.isEmpty(), c.ok) << c.resource << " " << c.text;
        if (!c.ok) {
            EXPECT_TRUE(error.startsWith(QString::fromLatin1(c.resource) + " ")) << error.toStdString();
        }
    }
}

namespace {

class ProfileEditorTest : public qzo::test::MiscEditorTest {
protected:
    void SetUp() override {
        MiscEditorTest::SetUp();
        form->DBVer = qzo::app::release::kOracle21;
        std::vector<qzo::test::Row> rows;
        for (const QString& r : ProfileLimitOrder(qzo::app::release::kOracle21))
            rows.push_back({r, "DEFAULT"});
        // Each loaded limit by its name: a change of the server's order cannot
        // put a value on another limit's row.
        const QMap<QString, const char*> loaded = {{"CONNECT_TIME", "60"},
                                                   {"PRIVATE_SGA", "1048576"},
                                                   {"PASSWORD_VERIFY_FUNCTION", "UNLIMITED"},
                                                   {"PASSWORD_ROLLOVER_TIME", ".5"}};
        for (auto it = loaded.begin(); it != loaded.end(); ++it) {
            auto row = std::find_if(rows.begin(), rows.end(), [&](const qzo::test::Row& r) {
                return r.at(0) == qzo::db::Value(it.key());
            });
            ASSERT_NE(row, rows.end()) << it.key().toStdString();
            *row = {it.key(), it.value()};
        }
        rows.push_back({"INACTIVE_ACCOUNT_TIME", "DEFAULT"});
        server.on(ProfileLoadQuery())
            .when([](const qzo::test::Call& c) { return qzo::test::BoundText(c, "NAME") == "APP"; })
            .returns({{"RESOURCE_NAME", FieldType::Varchar2}, {"LIMIT", FieldType::Varchar2}}, rows);
    }
    TfrmProfile* OpenApp(int openMode = omDefine) { return TfrmProfile::Open(form.get(), "APP", openMode); }
};

}  // namespace

TEST_F(ProfileEditorTest, NewProfileWritesEveryLimitTheServerKnows) {
    form->DBVer = qzo::app::release::kOracle19;
    TfrmProfile* w = TfrmProfile::Open(form.get(), QString(), omDefine);
    EXPECT_EQ(w->windowTitle(), "PROFILE - 新規");
    EXPECT_TRUE(w->Box("PASSWORD_ROLLOVER_TIME")->isHidden());
    EXPECT_TRUE(w->lblPasswordRolloverTime->isHidden());
    EXPECT_FALSE(w->grpPassword->isHidden());
    w->txtName->setText("APP");
    w->Compile();
    QStringList expected =
        ProfileCreateSource("APP", AllDefault(qzo::app::release::kOracle19), qzo::app::release::kOracle19);
    expected.removeLast();
    EXPECT_EQ(Changes(), QStringList({expected.join('\n')}));
    EXPECT_EQ(previewSchemas, QStringList({""}));
    EXPECT_EQ(w->windowTitle(), "PROFILE - APP @ ORCL");

    form->DBVer = 73000;
    TfrmProfile* old = TfrmProfile::Open(form.get(), QString(), omDefine);
    EXPECT_TRUE(old->grpPassword->isHidden());
}

TEST_F(ProfileEditorTest, LoadShowsKilobytesNullAndALeadingZero) {
    TfrmProfile* w = OpenApp();
    EXPECT_EQ(w->Box("CONNECT_TIME")->Text(), "60");
    EXPECT_EQ(w->Box("PRIVATE_SGA")->Text(), "1024");
    EXPECT_EQ(w->Box("PASSWORD_VERIFY_FUNCTION")->Text(), "NULL");
    EXPECT_EQ(w->Box("PASSWORD_ROLLOVER_TIME")->Text(), "0.5");
    EXPECT_FALSE(w->Box("PASSWORD_ROLLOVER_TIME")->isHidden());
    EXPECT_FALSE(w->Modified());
}

TEST_F(ProfileEditorTest, AlterWritesTheChangedLimitsOnlyAndNothingChangedKeepsTheWindow) {
    TfrmProfile* w = OpenApp();
    w->Box("CONNECT_TIME")->setText("90");
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER PROFILE APP LIMIT\nCONNECT_TIME 90"}));

    // Changed and changed back: nothing runs, nothing is reloaded.
    server.clearLog();
    w->Box("IDLE_TIME")->setText("5");
    w->Box("IDLE_TIME")->setText("DEFAULT");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text, "変更箇所が見つかりませんでした。");
    EXPECT_TRUE(server.statements().isEmpty());
    EXPECT_TRUE(w->Modified());
    EXPECT_FALSE(w->IsNew());

    // An emptied box is set back to the default; PRIVATE_SGA is written in K.
    w->Box("IDLE_TIME")->setText("");
    w->Box("PRIVATE_SGA")->setText("2048");
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER PROFILE APP LIMIT\nIDLE_TIME DEFAULT\nPRIVATE_SGA 2048K"}));
}

TEST_F(ProfileEditorTest, BadLimitIsNamedFocusedAndNothingRuns) {
    TfrmProfile* w = OpenApp();
    w->window()->show();
    QApplication::setActiveWindow(w->window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
    w->Box("CPU_PER_CALL")->setText("3000; DROP USER X");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text,
              "CPU_PER_CALL には UNLIMITED、DEFAULT または 0 から 2147483647 までの整数を入力して下さい。");
    EXPECT_EQ(responder.messages().at(0).icon(), mb::ICONWARNING);
    EXPECT_TRUE(w->Box("CPU_PER_CALL")->hasFocus());
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_TRUE(Changes().isEmpty());
}

TEST_F(ProfileEditorTest, SourcePageDropsFirstAndDeleteCascades) {
    TfrmProfile* w = OpenApp(omSource);
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabSource);
    const QString text = w->fraMemo->txtSQL->Text();
    EXPECT_TRUE(text.contains("PRIVATE_SGA 1024K\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("PASSWORD_ROLLOVER_TIME 0.5\n")) << text.toStdString();
    // An edited text: the loaded one as it is changes nothing.
    w->fraMemo->txtSQL->SetText(QString(text).replace("PRIVATE_SGA 1024K", "PRIVATE_SGA 2048K"));
    w->Compile();
    ASSERT_EQ(Changes().size(), 2);
    EXPECT_EQ(Changes().at(0), "DROP PROFILE APP");
    EXPECT_TRUE(Changes().at(1).startsWith("CREATE PROFILE APP LIMIT\nSESSIONS_PER_USER DEFAULT"));

    server.clearLog();
    qzo::test::ScriptedResponder responder;
    QString asked, box;
    responder.answerDialog([&](QDialog* d) {
        asked = d->findChild<QLabel*>("Message")->text().trimmed();
        auto* check = d->findChild<QCheckBox*>("Check0");
        box = check->text();
        EXPECT_FALSE(check->isChecked());
        check->setChecked(true);
        return int(mb::IDYES);
    });
    responder.answer(mb::IDOK);
    w->actDeleteExecute();
    EXPECT_EQ(asked, "オブジェクトを削除しますか？");
    EXPECT_EQ(box, "CASCADE オプション");
    EXPECT_EQ(Changes(), QStringList({"DROP PROFILE APP CASCADE"}));
    EXPECT_EQ(responder.messages().at(0).text, "オブジェクトが削除されました。");
}

TEST_F(ProfileEditorTest, ScriptIsTheCreateStatement) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TfrmProfile::GetScript(form.get(), "APP", &buffer);
    const QString text = BufferText(buffer);
    EXPECT_TRUE(text.startsWith("CREATE PROFILE APP LIMIT\r\nSESSIONS_PER_USER DEFAULT\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("PASSWORD_VERIFY_FUNCTION NULL\r\nPASSWORD_ROLLOVER_TIME 0.5\r\n/\r\n"))
        << text.toStdString();
    EXPECT_TRUE(main.area.subWindowList().isEmpty());
}

// A limit of the server that no box shows is written as loaded, so that the
// script and a profile made again from the source page keep it; a value the
// statement cannot take is left to the server.
TEST_F(ProfileEditorTest, LimitWithoutABoxIsKeptInTheScriptAndTheSourcePage) {
    std::vector<qzo::test::Row> rows;
    for (const QString& r : ProfileLimitOrder(qzo::app::release::kOracle21))
        rows.push_back({r, "DEFAULT"});
    rows.push_back({"INACTIVE_ACCOUNT_TIME", "30"});
    rows.push_back({"SOME_LATER_LIMIT", "FROM ROOT"});
    server.on(ProfileLoadQuery())
        .returns({{"RESOURCE_NAME", FieldType::Varchar2}, {"LIMIT", FieldType::Varchar2}}, rows);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TfrmProfile::GetScript(form.get(), "APP", &buffer);
    const QString text = BufferText(buffer);
    EXPECT_TRUE(text.endsWith("PASSWORD_ROLLOVER_TIME DEFAULT\r\nINACTIVE_ACCOUNT_TIME 30\r\n/\r\n"))
        << text.toStdString();

    TfrmProfile* w = OpenApp(omSource);
    const QString source = w->fraMemo->txtSQL->Text();
    w->fraMemo->txtSQL->SetText(QString(source).replace("IDLE_TIME DEFAULT", "IDLE_TIME 30"));
    w->Compile();
    ASSERT_EQ(Changes().size(), 2);
    EXPECT_EQ(Changes().at(0), "DROP PROFILE APP");
    EXPECT_TRUE(Changes().at(1).endsWith("\nINACTIVE_ACCOUNT_TIME 30")) << Changes().at(1).toStdString();
}

TEST_F(ProfileEditorTest, RefusedAlterKeepsTheEdits) {
    server.onRegex("^ALTER PROFILE").fails(2377, "ORA-02377: invalid profile limit CONNECT_TIME");
    TfrmProfile* w = OpenApp();
    w->Box("CONNECT_TIME")->setText("0");
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER PROFILE APP LIMIT\nCONNECT_TIME 0"}));
    EXPECT_EQ(w->Box("CONNECT_TIME")->Text(), "0");
    EXPECT_TRUE(w->Modified());
}

TEST_F(ProfileEditorTest, LimitBoxesKeepTheirHeightAtTheFirstOpenSize) {
    // The workspace of a 1366 x 768 screen.
    main.area.resize(1366, 600);
    main.area.show();
    TfrmProfile* w = OpenApp();
    QWidget* frame = w->parentWidget();
    while (frame && !frame->inherits("QMdiSubWindow"))
        frame = frame->parentWidget();
    ASSERT_NE(frame, nullptr);
    frame->show();
    QCoreApplication::processEvents();
    int boxes = 0;
    for (auto* box : w->findChildren<qzo::controls::TqzComboBox*>()) {
        if (!box->isVisible())
            continue;
        ++boxes;
        EXPECT_GE(box->height(), box->minimumSizeHint().height()) << box->objectName().toStdString();
    }
    EXPECT_EQ(boxes, 17);
    EXPECT_TRUE(QRect(QPoint(), main.area.viewport()->size()).contains(frame->geometry()));
}
