// What the user typed into the logon dialog before a refused logon comes back in
// the dialog of the next round, and the logon that then succeeds saves it.

#include "connection/logon_dialog.h"

#include "app/scramble.h"
#include "connection/connection_list.h"
#include "controls/input_controls.h"
#include "logon_fixture.h"
#include "platform/application.h"
#include "support/dialog_responder.h"

#include <QPushButton>
#include <QTest>

using namespace qzo::app;
using namespace qzo::connection;
using qzo::controls::TqzCheckBox;
using qzo::controls::TqzComboBox;
using qzo::controls::TqzStrEdit;
namespace mb = qzo::platform::mb;

namespace {

using LogonRetry = LogonDialogTest;

// A mistyped password must not cost the comment typed or the tick that asks for
// the entry to be saved: the next round's logon would otherwise succeed and
// leave the saved entry as it was, its old password and comment in place.
TEST_F(LogonRetry, TheCommentAndTheSaveTickTypedComeBackAndTheSucceedingLogonSavesThem) {
    TSavedConnection saved;
    saved.UserID = "scott";
    saved.Database = "PDB1";
    saved.Password = "old";
    saved.Comment = "saved scott";
    CreateEntry(saved, ScramblePassword(saved.Password));

    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmLogon>([](TfrmLogon* d) {
        child<TqzStrEdit>(d, "txtUserID")->setText("scott");
        child<TqzComboBox>(d, "cmbDatabase")->setText("PDB1");
        child<TqzStrEdit>(d, "txtPassword")->setText("wrong");
        child<TqzStrEdit>(d, "txtComment")->setText(QStringLiteral("月次バッチ用"));
        child<TqzCheckBox>(d, "chkSave")->setChecked(true);
        return pressOk(d);
    });
    responder.answer(mb::IDOK);  // the refusal
    responder.answerDialogOf<TfrmLogon>([](TfrmLogon* d) {
        EXPECT_EQ(child<TqzStrEdit>(d, "txtComment")->text(), QStringLiteral("月次バッチ用"));
        EXPECT_TRUE(child<TqzCheckBox>(d, "chkSave")->isChecked());
        child<TqzStrEdit>(d, "txtPassword")->setText("tiger");
        return pressOk(d);
    });
    const auto result = TfrmLogon::ShowWindow(TLogonRequest{}, [](const TLogonValues& v) {
        if (v.Password == QLatin1String("wrong"))
            throw qzo::platform::Exception(
                QStringLiteral("ORA-01017: invalid username/password; logon denied"));
    });
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(responder.messages().size(), 1);

    const QList<TSavedConnection> list = ReadSavedConnections();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].Password, QStringLiteral("tiger"));
    EXPECT_EQ(list[0].Comment, QStringLiteral("月次バッチ用"));
}

}  // namespace
