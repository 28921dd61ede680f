#include "connection/logon_dialog.h"

#include "connection/client_discovery.h"
#include "connection/connection_import.h"

#include "app/scramble.h"
#include "connection/connection_list.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "db/connection.h"
#include "logon_fixture.h"
#include "platform/application.h"
#include "support/dialog_responder.h"
#include "support/scripted_server.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace qzo::app;

using namespace qzo::connection;
using qzo::controls::TqzCheckBox;
using qzo::controls::TqzComboBox;
using qzo::controls::TqzListView;
using qzo::controls::TqzStrEdit;
namespace mb = qzo::platform::mb;

namespace {

class LogonDialog : public LogonDialogTest {
protected:
    static void fill(QDialog* d, const QString& user, const QString& password, const QString& db) {
        child<TqzStrEdit>(d, "txtUserID")->setText(user);
        child<TqzStrEdit>(d, "txtPassword")->setText(password);
        child<TqzComboBox>(d, "cmbDatabase")->setText(db);
    }
    static int logonDialogs() {
        int n = 0;
        for (QWidget* w : QApplication::allWidgets())
            if (qobject_cast<TfrmLogon*>(w))
                ++n;
        return n;
    }
    static void saveEntry(const QString& user, const QString& db, const QString& password, int mode = 0,
                          const QString& os = "0") {
        TSavedConnection c;
        c.UserID = user;
        c.Database = db;
        c.Password = password;
        c.Comment = "saved " + user;
        c.Mode = mode;
        c.OS = os;
        c.CharSet = "JA16SJIS";
        c.Background = 14474460;
        CreateEntry(c, ScramblePassword(password));
    }
};

TEST_F(LogonDialog, SuccessRecordsTheConnectionAndTheLastValues) {
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmLogon>([](TfrmLogon* d) {
        EXPECT_EQ(child<TqzComboBox>(d, "cmbDatabase")->count(), 2);
        fill(d, "  scott ", "tiger", "orcl");
        EXPECT_EQ(child<TqzComboBox>(d, "cmbDatabase")->Text(),
                  QStringLiteral("orcl"));  // as typed: the client gets the text unchanged
        child<TqzComboBox>(d, "cmbCharacterSet")->setCurrentText("JA16SJIS");
        child<TColorBoxEx>(d, "cbxPersonalColor")->SetSelected(12180223);
        child<TqzCheckBox>(d, "chkSave")->setChecked(true);
        return pressOk(d);
    });
    std::vector<TLogonValues> connected;
    const auto result =
        TfrmLogon::ShowWindow(TLogonRequest{}, [&](const TLogonValues& v) { connected.push_back(v); });
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(connected.size(), 1u);
    EXPECT_EQ(connected[0].UserID, QStringLiteral("scott"));  // blanks removed before the connect
    EXPECT_EQ(connected[0].DBName, QStringLiteral("orcl"));
    EXPECT_EQ(connected[0].CharSet, QStringLiteral("JA16SJIS"));
    EXPECT_EQ(connected[0].Color, 12180223);

    const QList<TSavedConnection> saved = ReadSavedConnections();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].Key, QStringLiteral("DB000"));
    EXPECT_EQ(saved[0].Password, QStringLiteral("tiger"));
    EXPECT_EQ(saved[0].Background, 12180223);
    EXPECT_EQ(saved[0].Foreground, ForegroundOf(12180223));
    const auto last = ReadLastUsed();
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->UserID, QStringLiteral("scott"));
    EXPECT_EQ(last->CharSet, QStringLiteral("JA16SJIS"));

    // The next opening shows the last values and the saved entry's password.
    responder.answerDialogOf<TfrmLogon>([](TfrmLogon* d) {
        EXPECT_EQ(child<TqzStrEdit>(d, "txtUserID")->text(), QStringLiteral("scott"));
        EXPECT_EQ(child<TqzStrEdit>(d, "txtPassword")->text(), QStringLiteral("tiger"));
        EXPECT_EQ(child<TqzStrEdit>(d, "txtComment")->text(), QString());
        EXPECT_EQ(child<TColorBoxEx>(d, "cbxPersonalColor")->Selected(), 12180223);
        EXPECT_EQ(child<TqzListView>(d, "lstUserID")->ItemCount(), 1);
        QTest::keyClick(d, Qt::Key_Escape);
        return d->result();
    });
    EXPECT_FALSE(TfrmLogon::ShowWindow(TLogonRequest{}, [](const TLogonValues&) { FAIL(); }).has_value());
}

// A password the ANSI code page cannot hold whole is saved so that it logs on
// again, and the settings never hold it, or a part of it, in the clear.
TEST_F(LogonDialog, ASavedPasswordComesBackWholeAndIsNeverWrittenInTheClear) {
    const QString password = QStringLiteral("Pässw0rd;日本");
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmLogon>([&](TfrmLogon* d) {
        fill(d, "scott", password, "db1:1521/orclpdb");
        child<TqzCheckBox>(d, "chkSave")->setChecked(true);
        return pressOk(d);
    });
    ASSERT_TRUE(TfrmLogon::ShowWindow(TLogonRequest{}, [](const TLogonValues&) {}).has_value());
    qzo::app::qzRegistry().CloseKey();
    ASSERT_TRUE(qzo::platform::RegistryStore::instance().flush());

    ASSERT_EQ(ReadSavedConnections().size(), 1);
    EXPECT_EQ(ReadSavedConnections()[0].Password, password);
    QDirIterator files(path(QStringLiteral("config")), QDir::Files, QDirIterator::Subdirectories);
    int read = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QByteArray bytes = file.readAll();
        for (const QString& part : {password, QStringLiteral("Pässw0rd"), QStringLiteral("w0rd;日本")})
            EXPECT_FALSE(bytes.contains(part.toUtf8())) << file.fileName().toStdString();
        EXPECT_EQ(file.permissions() &
                      (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                  QFile::Permissions())
            << file.fileName().toStdString();
        ++read;
    }
    EXPECT_GT(read, 0);

    responder.answerDialogOf<TfrmLogon>([&](TfrmLogon* d) {
        EXPECT_EQ(child<TqzStrEdit>(d, "txtPassword")->text(), password);
        QTest::keyClick(d, Qt::Key_Escape);
        return d->result();
    });
    EXPECT_FALSE(TfrmLogon::ShowWindow(TLogonRequest{}, [](const TLogonValues&) { FAIL(); }).has_value());
}

TEST_F(LogonDialog, MissingInputKeepsTheDialogOpen) {
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmLogon>([&](TfrmLogon* d) {
        auto* ok = d->findChild<QAction*>("actOk");
        fill(d, "", "pw", "ORCL");
        EXPECT_FALSE(ok->isEnabled());  // no user name, no OS authentication
        fill(d, "   ", "pw", "ORCL");
        EXPECT_TRUE(ok->isEnabled());
        ok->trigger();
        EXPECT_EQ(d->result(), 0);
        fill(d, "scott", "pw", "  ");
        ok->trigger();
        EXPECT_EQ(d->result(), 0);
        d->findChild<QAction*>("actCancel")->trigger();
        return d->result();
    });
    responder.answer(mb::IDOK).answer(mb::IDOK);
    EXPECT_FALSE(TfrmLogon::ShowWindow(TLogonRequest{}, [](const TLogonValues&) { FAIL(); }).has_value());
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("ユーザー名を入力して下さい。"));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
    EXPECT_EQ(responder.messages()[1].text, QStringLiteral("データベースを入力して下さい。"));
}

// The typed values come back, also over those of a saved entry of the logon.
TEST_F(LogonDialog, FailedLogonReopensWithTheTypedValuesWithoutNesting) {
    saveEntry("scott", "PDB1", "saved");
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmLogon>([](TfrmLogon* d) {
        fill(d, "scott", "wrong", "PDB1");
        child<TqzComboBox>(d, "cmbMode")->setCurrentIndex(2);
        child<TColorBoxEx>(d, "cbxPersonalColor")->SetSelected(12180223);
        return pressOk(d);
    });
    responder.answer(mb::IDOK);  // the error box
    responder.answerDialogOf<TfrmLogon>([](TfrmLogon* d) {
        EXPECT_EQ(logonDialogs(), 1);  // the failed round's dialog is gone
        EXPECT_EQ(child<TqzStrEdit>(d, "txtUserID")->text(), QStringLiteral("scott"));
        EXPECT_EQ(child<TqzStrEdit>(d, "txtPassword")->text(), QStringLiteral("wrong"));
        EXPECT_EQ(child<TqzComboBox>(d, "cmbDatabase")->Text(), QStringLiteral("PDB1"));
        EXPECT_EQ(child<TqzComboBox>(d, "cmbMode")->currentIndex(), 2);
        EXPECT_EQ(child<TColorBoxEx>(d, "cbxPersonalColor")->Selected(), 12180223);
        // Now with OS authentication, which fails too.
        child<TqzCheckBox>(d, "chkOS")->setChecked(true);
        EXPECT_FALSE(child<TqzStrEdit>(d, "txtUserID")->isEnabled());
        EXPECT_TRUE(child<TqzStrEdit>(d, "txtPassword")->text().isEmpty());
        return pressOk(d);
    });
    responder.answer(mb::IDOK);
    responder.answerDialogOf<TfrmLogon>([](TfrmLogon* d) {
        // The typed values again, not the registry's last ones.
        EXPECT_TRUE(child<TqzCheckBox>(d, "chkOS")->isChecked());
        EXPECT_EQ(child<TqzComboBox>(d, "cmbDatabase")->Text(), QStringLiteral("PDB1"));
        return pressOk(d);
    });
    int calls = 0;
    const auto result = TfrmLogon::ShowWindow(TLogonRequest{}, [&](const TLogonValues&) {
        if (++calls < 3)
            throw qzo::platform::Exception(
                QStringLiteral("ORA-01017: invalid username/password; logon denied"));
    });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(result->OS);
    EXPECT_TRUE(result->UserID.isEmpty());
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("ORA-01017")));
    EXPECT_EQ(logonDialogs(), 0);

    // The silent abort ends the logon without a message.
    responder.answerDialogOf<TfrmLogon>([](TfrmLogon* d) { return pressOk(d); });
    EXPECT_FALSE(TfrmLogon::ShowWindow(TLogonRequest{}, [](const TLogonValues&) {
                     qzo::platform::Abort();
                 }).has_value());
}

TEST_F(LogonDialog, AutoPassWithAndWithoutASavedEntry) {
    saveEntry("scott", "orcl", "saved", 0);
    TLogonRequest request;
    request.UserID = "scott";
    request.DBName = "ORCL";
    request.Password = "passed";
    request.Mode = 1;
    request.AcsPoint = 1;
    request.AutoPass = true;
    std::optional<TLogonValues> got;
    qzo::test::ScriptedResponder responder;  // no dialog is shown
    TfrmLogon::ShowWindow(request, [&](const TLogonValues& v) { got = v; });
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->Password, QStringLiteral("passed"));  // the passed password wins
    EXPECT_EQ(got->Mode, 1);
    EXPECT_EQ(got->AcsPoint, 1);
    EXPECT_EQ(got->CharSet, QStringLiteral("JA16SJIS"));  // from the saved entry
    EXPECT_EQ(got->Color, 14474460);

    // No password passed: the saved one; a passed character set wins.
    request.Password.clear();
    request.CharSet = "ZHT32EUC";
    got.reset();
    TfrmLogon::ShowWindow(request, [&](const TLogonValues& v) { got = v; });
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->Password, QStringLiteral("saved"));
    EXPECT_EQ(got->CharSet, QStringLiteral("ZHT32EUC"));

    // No saved entry: the values passed and the defaults.
    request.UserID = "hr";
    request.Password = "x";
    request.CharSet.clear();
    got.reset();
    TfrmLogon::ShowWindow(request, [&](const TLogonValues& v) { got = v; });
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->UserID, QStringLiteral("hr"));
    EXPECT_EQ(got->CharSet, QStringLiteral("UTF8"));
    EXPECT_EQ(got->Color, qzo::colors::clBtnFace);
    EXPECT_EQ(responder.dialogs().size(), 0);
}

TEST_F(LogonDialog, ListSelectMoveDeleteAndOsEntry) {
    saveEntry("a", "DB1", "pa");
    saveEntry("b", "DB2", "pb", 2);
    saveEntry("", "DB3", "", 0, "-1");
    TfrmLogon d;
    d.LoadConnectionList();
    auto* list = child<TqzListView>(&d, "lstUserID");
    ASSERT_EQ(list->ItemCount(), 3);

    list->Items(1)->setSelected(true);
    EXPECT_EQ(child<TqzStrEdit>(&d, "txtUserID")->text(), QStringLiteral("b"));
    EXPECT_EQ(child<TqzStrEdit>(&d, "txtPassword")->text(), QStringLiteral("pb"));
    EXPECT_EQ(child<TqzComboBox>(&d, "cmbMode")->currentIndex(), 2);
    EXPECT_EQ(child<TqzStrEdit>(&d, "txtComment")->text(), QStringLiteral("saved b"));

    d.actUpExecute();
    EXPECT_EQ(list->Items(0)->text(0), QStringLiteral("b"));
    EXPECT_TRUE(list->Items(0)->isSelected());
    EXPECT_FALSE(d.findChild<QAction*>("actUp")->isEnabled());
    d.SaveConnectionList(false);
    EXPECT_EQ(ReadSavedConnections()[0].UserID, QStringLiteral("b"));

    // An OS-authentication entry empties and disables user name and password.
    list->clearSelection();
    list->Items(2)->setSelected(true);
    EXPECT_TRUE(child<TqzCheckBox>(&d, "chkOS")->isChecked());
    EXPECT_TRUE(child<TqzStrEdit>(&d, "txtUserID")->text().isEmpty());
    EXPECT_FALSE(child<TqzStrEdit>(&d, "txtPassword")->isEnabled());

    // Delete key: the key goes at once.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(list->ItemCount(), 2);
    EXPECT_EQ(ReadSavedConnections().size(), 2);
    list->clearSelection();
    QTest::keyClick(list, Qt::Key_Delete);  // nothing selected: nothing happens
    EXPECT_EQ(list->ItemCount(), 2);
}

// Two entries that match the same logon (the import of an earlier version
// compares the database with its case, the logon without): the values a
// logon saves are those the next opening shows, not the other entry's.
TEST_F(LogonDialog, ASavedLogonComesBackWhenTwoEntriesMatchIt) {
    saveEntry("scott", "ORCL", "old1");
    saveEntry("scott", "orcl", "old2");
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmLogon>([](TfrmLogon* d) {
        fill(d, "scott", "new", "Orcl");
        child<TqzStrEdit>(d, "txtComment")->setText("changed");
        child<TqzCheckBox>(d, "chkSave")->setChecked(true);
        return pressOk(d);
    });
    ASSERT_TRUE(TfrmLogon::ShowWindow(TLogonRequest{}, [](const TLogonValues&) {}));
    responder.answerDialogOf<TfrmLogon>([](TfrmLogon* d) {
        EXPECT_EQ(child<TqzStrEdit>(d, "txtPassword")->text(), QStringLiteral("new"));
        EXPECT_EQ(child<TqzStrEdit>(d, "txtComment")->text(), QStringLiteral("changed"));
        QTest::keyClick(d, Qt::Key_Escape);
        return d->result();
    });
    EXPECT_FALSE(TfrmLogon::ShowWindow(TLogonRequest{}, [](const TLogonValues&) { FAIL(); }).has_value());
}

TEST_F(LogonDialog, ImportButtonSavesTheFieldsThenAddsTheChosenEntries) {
    saveEntry("a", "DB1", "old");
    makeMachineKey("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Zentrove");
    qzRegistry().OpenKey("\\Software\\Quillmere\\DATABASE\\X", true);
    qzRegistry().WriteString("UserID", "SYSTEM");
    qzRegistry().WriteString("Database", "OLD");
    qzRegistry().CloseKey();

    TfrmLogon d;
    d.LoadConnectionList();
    auto* list = child<TqzListView>(&d, "lstUserID");
    list->Items(0)->setSelected(true);
    child<TqzStrEdit>(&d, "txtComment")->setText("changed");
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmConnection>([](TfrmConnection* c) {
        c->List()->Items(0)->setSelected(true);
        c->ImportAction()->trigger();
        return c->result();
    });
    responder.answer(mb::IDOK);
    d.findChild<QAction*>("actImport")->trigger();
    EXPECT_FALSE(child<TqzCheckBox>(&d, "chkSave")->isChecked());  // the tick is restored
    ASSERT_EQ(list->ItemCount(), 2);
    EXPECT_EQ(list->Items(1)->text(0), QStringLiteral("SYSTEM"));
    const QList<TSavedConnection> saved = ReadSavedConnections();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].Comment, QStringLiteral("changed"));  // the fields were saved first
    EXPECT_EQ(saved[1].Mode, 1);
}

TEST_F(LogonDialog, CustomColourCancelKeepsTheColour) {
    TfrmLogon d;
    auto* box = child<TColorBoxEx>(&d, "cbxPersonalColor");
    box->AddNamedColors();
    box->SetSelected(9498256);
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(int(QDialog::Rejected));
    EXPECT_FALSE(box->PickCustomColor());
    EXPECT_EQ(box->Selected(), 9498256);
    box->SetSelected(0x123456);  // not a named colour: shown on the custom entry
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(box->Selected(), 0x123456);
    EXPECT_EQ(box->count(), 11);
}

TEST_F(LogonDialog, SecondFormLogsOnAsSysdbaAndRetries) {
    qzo::test::ScriptedServer server;
    server.onLogon("BAD").fails(1017, "ORA-01017: invalid username/password; logon denied");
    saveEntry("SYS", "ORCL", "pw", 0);
    saveEntry("BAD", "ORCL", "stale");  // the session's own password wins over it
    qzo::db::Connection conn{QStringLiteral("dbsTrace")};
    conn.Params().SetUserName("BAD");
    conn.Params().SetDatabase("ORCL");
    conn.Params().SetPassword("x");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);  // the refused logon
    responder.answerDialogOf<TfrmLogon>([](TfrmLogon* d) {
        EXPECT_EQ(child<TqzStrEdit>(d, "txtUserID")->text(), QStringLiteral("BAD"));
        EXPECT_EQ(child<TqzStrEdit>(d, "txtPassword")->text(), QStringLiteral("x"));
        EXPECT_FALSE(child<TqzComboBox>(d, "cmbMode")->isEnabled());
        EXPECT_EQ(child<TqzComboBox>(d, "cmbMode")->currentIndex(), 1);
        EXPECT_EQ(child<TColorBoxEx>(d, "cbxPersonalColor")->count(), 1);
        fill(d, "SYS", "pw", "ORCL");
        child<TqzCheckBox>(d, "chkSave")->setChecked(true);
        return pressOk(d);
    });
    EXPECT_TRUE(TfrmLogon::ShowWindow(conn, true, 0));
    EXPECT_TRUE(conn.Connected());
    EXPECT_EQ(conn.Params().GetAuthMode(), qzo::db::AuthMode::SysDba);
    EXPECT_EQ(ReadSavedConnections()[0].Mode, 1);  // the updated entry gets SYSDBA
}

TEST_F(LogonDialog, FitsTheScreenTakesJapaneseInputAndLooksRight) {
    saveEntry("scott", "ORCL", "tiger");
    saveEntry("hr", "PDB1", "x");
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmLogon>([this](TfrmLogon* d) {
        d->show();
        QApplication::processEvents();
        EXPECT_LE(d->frameGeometry().width(), 1280);
        EXPECT_LE(d->frameGeometry().height(), 720);
        EXPECT_GE(d->width(), d->minimumSizeHint().width());
        EXPECT_GE(d->height(), d->minimumSizeHint().height());
        EXPECT_EQ(child<TColorBoxEx>(d, "cbxPersonalColor")->currentText(), QStringLiteral("デフォルト"));
        // The host, port and service rows make it taller: it stays on the screen.
        auto* kind = child<TqzComboBox>(d, "cmbConnectKind");
        kind->setCurrentIndex(1);
        QApplication::processEvents();
        EXPECT_TRUE(d->screen()->availableGeometry().contains(d->frameGeometry())) << d->frameGeometry().y();
        EXPECT_TRUE(child<QPushButton>(d, "btnOk")->isVisible());
        kind->setCurrentIndex(0);

        for (const char* name : {"txtUserID", "txtComment"}) {
            auto* edit = child<TqzStrEdit>(d, name);
            edit->setFocus();
            QInputMethodEvent preedit(QStringLiteral("にほんご"), {});
            QApplication::sendEvent(edit, &preedit);
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("日本語"));
            QApplication::sendEvent(edit, &commit);
            EXPECT_EQ(edit->text(), QStringLiteral("日本語")) << name;
        }
        auto* db = child<TqzComboBox>(d, "cmbDatabase");
        db->setText(QString());
        db->setFocus();
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("ｏｒｃｌ"));
        QApplication::sendEvent(db->lineEdit(), &commit);
        EXPECT_EQ(db->Text(), QStringLiteral("ｏｒｃｌ"));
        child<TqzListView>(d, "lstUserID")->Items(0)->setSelected(true);
        QApplication::processEvents();

        EXPECT_TRUE(d->grab().save(path(QStringLiteral("logon.png"))));
        d->findChild<QAction*>("actCancel")->trigger();
        return d->result();
    });
    EXPECT_FALSE(TfrmLogon::ShowWindow(TLogonRequest{}, [](const TLogonValues&) { FAIL(); }).has_value());
}

// The marks are set by clicks in the dialog: 読み取り専用 only on top of 本番 (it
// is cleared with it), handed to the logon, saved with the entry, and a click
// on a saved entry brings them back.
TEST_F(LogonDialog, MarksAreClickedHandedToTheLogonSavedAndFilledFromTheList) {
    saveEntry("dev", "DEV", "p");
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmLogon>([](TfrmLogon* d) {
        fill(d, "scott", "tiger", "PROD");
        d->show();  // clicks reach only a shown dialog
        auto* production = child<TqzCheckBox>(d, "chkProduction");
        auto* readOnly = child<TqzCheckBox>(d, "chkReadOnly");
        EXPECT_FALSE(readOnly->isEnabled());
        QTest::mouseClick(production, Qt::LeftButton);
        EXPECT_TRUE(readOnly->isEnabled());
        QTest::mouseClick(readOnly, Qt::LeftButton);
        EXPECT_TRUE(readOnly->isChecked());
        // taking 本番 away takes 読み取り専用 with it
        QTest::mouseClick(production, Qt::LeftButton);
        EXPECT_FALSE(readOnly->isChecked());
        EXPECT_FALSE(readOnly->isEnabled());
        QTest::mouseClick(production, Qt::LeftButton);
        QTest::mouseClick(readOnly, Qt::LeftButton);
        child<TqzCheckBox>(d, "chkSave")->setChecked(true);
        return pressOk(d);
    });
    std::vector<TLogonValues> connected;
    ASSERT_TRUE(
        TfrmLogon::ShowWindow(TLogonRequest{}, [&](const TLogonValues& v) { connected.push_back(v); }));
    ASSERT_EQ(connected.size(), 1u);
    EXPECT_TRUE(connected[0].Production);
    EXPECT_TRUE(connected[0].ReadOnly);

    const QList<TSavedConnection> saved = ReadSavedConnections();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_FALSE(saved[0].Production);
    EXPECT_TRUE(saved[1].Production && saved[1].ReadOnly);

    TfrmLogon d;
    d.LoadConnectionList();
    auto* list = child<TqzListView>(&d, "lstUserID");
    list->Items(1)->setSelected(true);
    EXPECT_TRUE(child<TqzCheckBox>(&d, "chkProduction")->isChecked());
    EXPECT_TRUE(child<TqzCheckBox>(&d, "chkReadOnly")->isChecked());
    list->clearSelection();
    list->Items(0)->setSelected(true);
    EXPECT_FALSE(child<TqzCheckBox>(&d, "chkProduction")->isChecked());
    EXPECT_FALSE(child<TqzCheckBox>(&d, "chkReadOnly")->isChecked());
}

}  // namespace

namespace {

// The client release the dialog sees, for one test.
class ClientRelease {
public:
    explicit ClientRelease(qint64 version) : m_saved(ClientInfo().OCIVersion) {
        ClientInfo().OCIVersion = version;
    }
    ~ClientRelease() { ClientInfo().OCIVersion = m_saved; }

private:
    qint64 m_saved;
};

void useForm(QDialog* d, const QString& host, const QString& port, const QString& service) {
    auto* kind = d->findChild<TqzComboBox*>("cmbConnectKind");
    ASSERT_NE(kind, nullptr);
    kind->setCurrentIndex(1);
    d->findChild<TqzStrEdit*>("txtHost")->setText(host);
    d->findChild<TqzStrEdit*>("txtPort")->setText(port);
    d->findChild<TqzStrEdit*>("txtService")->setText(service);
}

}  // namespace

// The host, port and service form: the database box shows the connect text
// before the logon, in the form the installed client parses; a form with a
// fault keeps the dialog open and says why; the saved entry brings the form
// back.
TEST_F(LogonDialog, ConnectFormShowsTheTextTheClientParsesAndIsSaved) {
    const ClientRelease client(1903000000);
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmLogon>([](TfrmLogon* d) {
        fill(d, "scott", "tiger", "ORCL");
        auto* db = child<TqzComboBox>(d, "cmbDatabase");
        useForm(d, "Db1.Example.com", "1522", "Sales.Example.com");
        EXPECT_TRUE(child<QWidget>(d, "txtHost")->isVisibleTo(d));
        EXPECT_TRUE(db->lineEdit()->isReadOnly());
        EXPECT_EQ(db->Text(), QStringLiteral("Db1.Example.com:1522/Sales.Example.com"));
        child<TqzComboBox>(d, "cmbProtocol")->setCurrentIndex(1);
        child<TqzStrEdit>(d, "txtWallet")->setText("/home/u/Wallet_ABC");
        EXPECT_EQ(db->Text(), QStringLiteral("tcps://Db1.Example.com:1522/Sales.Example.com"
                                             "?wallet_location=/home/u/Wallet_ABC"));
        child<TqzComboBox>(d, "cmbServiceKind")->setCurrentIndex(1);
        EXPECT_EQ(db->Text(),
                  QStringLiteral("(DESCRIPTION=(ADDRESS=(PROTOCOL=TCPS)(HOST=Db1.Example.com)(PORT=1522))"
                                 "(CONNECT_DATA=(SID=Sales.Example.com))"
                                 "(SECURITY=(MY_WALLET_DIRECTORY=\"/home/u/Wallet_ABC\")))"));
        child<TqzComboBox>(d, "cmbServiceKind")->setCurrentIndex(0);
        child<TqzStrEdit>(d, "txtHost")->setText("db1)(HOST=other");
        EXPECT_EQ(db->Text(), QString());
        EXPECT_EQ(pressOk(d), 0);  // refused with the reason
        child<TqzStrEdit>(d, "txtHost")->setText("Db1.Example.com");
        child<TqzCheckBox>(d, "chkSave")->setChecked(true);
        return pressOk(d);
    });
    responder.answer(mb::IDOK);
    std::vector<TLogonValues> connected;
    ASSERT_TRUE(
        TfrmLogon::ShowWindow(TLogonRequest{}, [&](const TLogonValues& v) { connected.push_back(v); }));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("ホスト db1)(HOST=other に使用できない文字が含まれています。"));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
    ASSERT_EQ(connected.size(), 1u);
    const QString text =
        QStringLiteral("tcps://Db1.Example.com:1522/Sales.Example.com?wallet_location=/home/u/Wallet_ABC");
    EXPECT_EQ(connected[0].DBName, text);
    EXPECT_TRUE(connected[0].UseForm);

    const QList<TSavedConnection> saved = ReadSavedConnections();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].Database, text);
    EXPECT_TRUE(saved[0].UseForm);
    EXPECT_EQ(saved[0].Form.Host, QStringLiteral("Db1.Example.com"));
    EXPECT_EQ(saved[0].Form.Port, 1522);
    EXPECT_TRUE(saved[0].Form.Tcps);

    // A click on the entry brings the form back; a free text afterwards is the
    // user's own again.
    TfrmLogon d;
    d.LoadConnectionList();
    child<TqzListView>(&d, "lstUserID")->Items(0)->setSelected(true);
    EXPECT_EQ(child<TqzComboBox>(&d, "cmbConnectKind")->currentIndex(), 1);
    EXPECT_EQ(child<TqzStrEdit>(&d, "txtWallet")->text(), QStringLiteral("/home/u/Wallet_ABC"));
    EXPECT_EQ(child<TqzComboBox>(&d, "cmbDatabase")->Text(), text);
    child<TqzComboBox>(&d, "cmbConnectKind")->setCurrentIndex(0);
    EXPECT_FALSE(child<TqzComboBox>(&d, "cmbDatabase")->lineEdit()->isReadOnly());
    EXPECT_FALSE(child<QWidget>(&d, "txtHost")->isVisibleTo(&d));
    EXPECT_FALSE(child<QWidget>(&d, "pnlWallet")->isVisibleTo(&d));
}

// A client before 19c parses no Easy Connect Plus: TLS and the wallet go into
// a descriptor. A free text of mixed case is handed on as typed. Neither is cut
// short: a cloud service's descriptor pasted whole, line breaks and all, and
// the descriptor of a long wallet folder reach the client whole.
TEST_F(LogonDialog, AnOlderClientGetsADescriptorAndFreeTextStaysAsTyped) {
    const ClientRelease client(1202000100);
    const QString pasted = QStringLiteral(
        "(description= (retry_count=20)(retry_delay=3)\n"
        "  (address=(protocol=tcps)(port=1522)(host=adb.eu-frankfurt-1.oraclecloud.com))\n"
        "  (connect_data=(service_name=g2a1b3c4d5e6f7_salesdb_high.adb.oraclecloud.com))\n"
        "  (security=(ssl_server_dn_match=yes)(ssl_server_cert_dn=\"CN=adwc.eucom-central-1.oraclecloud.com, "
        "OU=Oracle BMCS FRANKFURT, O=Oracle Corporation, L=Redwood City, ST=California, C=US\")))");
    const QString wallet = QStringLiteral(
        "/home/tanaka/oracle/client/network/admin/wallets/Wallet_SalesDB_Production_2026_rotated");
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmLogon>([](TfrmLogon* d) {
        fill(d, "scott", "tiger", "");
        useForm(d, "adb.example.com", "1522", "abc_high");
        child<TqzComboBox>(d, "cmbProtocol")->setCurrentIndex(1);
        child<TqzStrEdit>(d, "txtWallet")->setText("/w");
        return pressOk(d);
    });
    responder.answerDialogOf<TfrmLogon>([](TfrmLogon* d) {
        fill(d, "scott", "tiger", "  Db-Host.Example.COM:1521/MixedCase_Svc ");
        return pressOk(d);
    });
    responder.answerDialogOf<TfrmLogon>([&](TfrmLogon* d) {
        fill(d, "scott", "tiger", "");
        QLineEdit* edit = child<TqzComboBox>(d, "cmbDatabase")->lineEdit();
        QApplication::clipboard()->setText(pasted + u'\n');
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QApplication::clipboard()->clear();
        return pressOk(d);
    });
    responder.answerDialogOf<TfrmLogon>([&](TfrmLogon* d) {
        fill(d, "scott", "tiger", "");
        useForm(d, "adb.eu-frankfurt-1.oraclecloud.com", "1522", "g2a1b3c4d5e6f7_salesdb_high");
        child<TqzComboBox>(d, "cmbServiceKind")->setCurrentIndex(1);
        child<TqzStrEdit>(d, "txtWallet")->setText(wallet);
        return pressOk(d);
    });
    std::vector<TLogonValues> connected;
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(
            TfrmLogon::ShowWindow(TLogonRequest{}, [&](const TLogonValues& v) { connected.push_back(v); }));
    ASSERT_EQ(connected.size(), 4u);
    EXPECT_EQ(connected[2].DBName, pasted);
    EXPECT_EQ(connected[3].DBName,
              QStringLiteral("(DESCRIPTION=(ADDRESS=(PROTOCOL=TCP)(HOST=adb.eu-frankfurt-1.oraclecloud.com)"
                             "(PORT=1522))(CONNECT_DATA=(SID=g2a1b3c4d5e6f7_salesdb_high))"
                             "(SECURITY=(MY_WALLET_DIRECTORY=\"%1\")))")
                  .arg(wallet));
    EXPECT_EQ(connected[0].DBName,
              QStringLiteral("(DESCRIPTION=(ADDRESS=(PROTOCOL=TCPS)(HOST=adb.example.com)"
                             "(PORT=1522))(CONNECT_DATA=(SERVICE_NAME=abc_high))"
                             "(SECURITY=(MY_WALLET_DIRECTORY=\"/w\")))"));
    EXPECT_EQ(connected[1].DBName, QStringLiteral("Db-Host.Example.COM:1521/MixedCase_Svc"));
    EXPECT_FALSE(connected[1].UseForm);
}

// "Connect as Scott through appproxy": the connection gets "appproxy[Scott]",
// the entry keeps both names apart from an entry of the account alone, and a
// failed logon comes back with the proxy client and the form.
TEST_F(LogonDialog, ProxyClientIsHandedOnInTheClientsNotationAndSavedApart) {
    saveEntry("appproxy", "ORCL", "alone");
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmLogon>([](TfrmLogon* d) {
        fill(d, "appproxy", "Prx#1", "ORCL");
        child<TqzStrEdit>(d, "txtProxyClient")->setText(" Scott ");
        useForm(d, "db1", "1521", "orclpdb");
        child<TqzCheckBox>(d, "chkSave")->setChecked(true);
        return pressOk(d);
    });
    responder.answer(mb::IDOK);  // the refused logon
    responder.answerDialogOf<TfrmLogon>([](TfrmLogon* d) {
        EXPECT_EQ(child<TqzStrEdit>(d, "txtProxyClient")->text(), QStringLiteral("Scott"));
        EXPECT_EQ(child<TqzComboBox>(d, "cmbConnectKind")->currentIndex(), 1);
        EXPECT_EQ(child<TqzStrEdit>(d, "txtService")->text(), QStringLiteral("orclpdb"));
        EXPECT_EQ(child<TqzStrEdit>(d, "txtPassword")->text(), QStringLiteral("Prx#1"));
        child<TqzCheckBox>(d, "chkSave")->setChecked(true);
        return pressOk(d);
    });
    std::vector<TLogonValues> connected;
    ASSERT_TRUE(TfrmLogon::ShowWindow(TLogonRequest{}, [&](const TLogonValues& v) {
        connected.push_back(v);
        if (connected.size() == 1)
            throw qzo::platform::Exception(
                QStringLiteral("ORA-28150: proxy not authorized to connect as client"));
    }));
    ASSERT_EQ(connected.size(), 2u);
    EXPECT_EQ(connected[1].LogonUser(), QStringLiteral("appproxy[Scott]"));
    EXPECT_EQ(connected[1].DBName, QStringLiteral("db1:1521/orclpdb"));

    const QList<TSavedConnection> saved = ReadSavedConnections();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].Password, QStringLiteral("alone"));  // the account alone is another entry
    EXPECT_TRUE(saved[0].ProxyClient.isEmpty());
    EXPECT_EQ(saved[1].UserID, QStringLiteral("appproxy"));
    EXPECT_EQ(saved[1].ProxyClient, QStringLiteral("Scott"));
    EXPECT_EQ(saved[1].Password, QStringLiteral("Prx#1"));

    // The trace session of a proxy logon shows and keeps both names.
    qzo::test::ScriptedServer server;
    qzo::db::Connection trace{QStringLiteral("dbsTrace")};
    trace.Params().SetUserName("Scott");
    trace.Params().SetProxyUser("appproxy");
    trace.Params().SetPassword("Prx#1");
    trace.Params().SetDatabase("db1:1521/orclpdb");
    responder.answerDialogOf<TfrmLogon>([](TfrmLogon* d) {
        EXPECT_EQ(child<TqzStrEdit>(d, "txtUserID")->text(), QStringLiteral("appproxy"));
        EXPECT_EQ(child<TqzStrEdit>(d, "txtProxyClient")->text(), QStringLiteral("Scott"));
        return pressOk(d);
    });
    ASSERT_TRUE(TfrmLogon::ShowWindow(trace, false, 0));
    EXPECT_EQ(server.sessions().back().params.userName, QStringLiteral("Scott"));
    EXPECT_EQ(server.sessions().back().params.proxyUser, QStringLiteral("appproxy"));
    EXPECT_EQ(server.sessions().back().params.authMode, qzo::db::AuthMode::SysDba);
}

// The roles are those the installed client offers; the one chosen reaches the
// logon, and the server's refusal is shown as the server gave it.
TEST_F(LogonDialog, RolesFollowTheClientReleaseAndARefusalIsShownAsGiven) {
    {
        const ClientRelease client(1201000200);
        TfrmLogon d;
        EXPECT_EQ(child<TqzComboBox>(&d, "cmbMode")->count(), 7);  // no SYSRAC before 12.2
        saveEntry("rac", "ORCL", "p", 7);
        d.LoadConnectionList();
        child<TqzListView>(&d, "lstUserID")->Items(0)->setSelected(true);
        EXPECT_EQ(child<TqzComboBox>(&d, "cmbMode")->currentIndex(), 0);  // not SYSKM in its place
        DeleteEntry(ReadSavedConnections()[0].Key);
    }
    const ClientRelease client(1903000000);
    qzo::test::ScriptedServer server;
    server.onLogon("SCOTT")
        .forAuthMode(qzo::db::AuthMode::SysBackup)
        .fails(1031, "ORA-01031: insufficient privileges");
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmLogon>([](TfrmLogon* d) {
        auto* mode = child<TqzComboBox>(d, "cmbMode");
        EXPECT_EQ(mode->count(), 8);
        EXPECT_EQ(mode->itemText(7), QStringLiteral("SYSRAC"));
        fill(d, "SCOTT", "tiger", "ORCL");
        mode->setCurrentIndex(4);
        return pressOk(d);
    });
    responder.answer(mb::IDOK);
    responder.answerDialogOf<TfrmLogon>([](TfrmLogon* d) {
        EXPECT_EQ(child<TqzComboBox>(d, "cmbMode")->currentText(), QStringLiteral("SYSBACKUP"));
        child<TqzComboBox>(d, "cmbMode")->setCurrentIndex(7);
        return pressOk(d);
    });
    EXPECT_TRUE(TfrmLogon::ShowWindow(TLogonRequest{}, [](const TLogonValues& v) {
                    qzo::db::Connection c{QStringLiteral("dbsMain")};
                    c.Params().SetUserName(v.UserID);
                    c.Params().SetPassword(v.Password);
                    c.Params().SetDatabase(v.DBName);
                    c.Params().SetValue(QStringLiteral("AuthMode"), LogonRoleAuthMode(v.Mode));
                    c.Open();
                }).has_value());
    ASSERT_EQ(server.sessions().size(), 1u);
    EXPECT_EQ(server.sessions()[0].params.authMode, qzo::db::AuthMode::SysRac);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("ORA-01031: insufficient privileges"));
}

// With a wallet and neither user name nor password (OS authentication ticked),
// the logon goes on with the wallet's credentials: the connection gets an
// empty user and password, which the client driver logs on externally.
TEST_F(LogonDialog, AWalletWithoutUserAndPasswordLogsOnExternally) {
    const ClientRelease client(1903000000);
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmLogon>([](TfrmLogon* d) {
        fill(d, "scott", "tiger", "");
        child<TqzStrEdit>(d, "txtProxyClient")->setText("HR");
        child<TqzCheckBox>(d, "chkOS")->setChecked(true);
        EXPECT_FALSE(child<TqzStrEdit>(d, "txtProxyClient")->isEnabled());
        useForm(d, "db1", "2484", "sales");
        child<TqzComboBox>(d, "cmbProtocol")->setCurrentIndex(1);
        child<TqzStrEdit>(d, "txtWallet")->setText("/home/u/wallet");
        EXPECT_TRUE(d->findChild<QAction*>("actOk")->isEnabled());
        return pressOk(d);
    });
    std::optional<TLogonValues> got;
    ASSERT_TRUE(TfrmLogon::ShowWindow(TLogonRequest{}, [&](const TLogonValues& v) { got = v; }));
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->OS);
    EXPECT_TRUE(got->UserID.isEmpty());
    EXPECT_TRUE(got->Password.isEmpty());
    EXPECT_TRUE(got->ProxyClient.isEmpty());  // no session opened for a user never authenticated
    EXPECT_TRUE(got->LogonUser().isEmpty());
    EXPECT_EQ(got->DBName, QStringLiteral("tcps://db1:2484/sales?wallet_location=/home/u/wallet"));
}
