// The in-memory settings of one partition: what OK hands back, Cancel, the
// subpartition kind and the remembered size.
#include "inmemory_fixture.h"

#include "editors/storage/inmemory_dialog.h"
#include "support/dialog_responder.h"

#include <QPushButton>
#include <QTest>

using namespace qzo::app;

using namespace qzo::editors;

namespace {

void Select(qzo::controls::TqzComboBox* box, const QString& text) {
    box->setCurrentIndex(box->findText(text));
}

}  // namespace

TEST_F(InMemoryFrameTest, PartitionDialog_OkHandsBackTheClauseText) {
    InMemoryHostForm* h = MakeHost();
    struct Case {
        const char* name;
        bool newTable;
        QString priority;
        QString sql;
    };
    const std::vector<Case> cases = {
        {"existing table", false, "HIGH", "\r\nINMEMORY\r\nMEMCOMPRESS FOR QUERY HIGH\r\nPRIORITY HIGH\r\n"},
        {"new table", true, "HIGH", "INMEMORY\r\nMEMCOMPRESS FOR QUERY HIGH\r\nPRIORITY HIGH\r\n"},
        {"existing table, nothing chosen", false, kNotSpecified,
         "\r\nINMEMORY\r\nMEMCOMPRESS FOR QUERY HIGH\r\n"},
    };
    for (const Case& c : cases) {
        qzo::test::ScriptedResponder responder;
        responder.answerDialog([&](QDialog* box) {
            auto* d = box->findChild<TfrmInmemory*>();
            EXPECT_EQ(box->windowTitle(), QStringLiteral("IM列ストアの設定"));
            EXPECT_EQ(d->fraInMemory->ObjType(), TInMemoryObjectType::PARTITION);
            EXPECT_FALSE(d->fraInMemory->chkTBLUse->isChecked());
            EXPECT_TRUE(d->fraInMemory->grpSize->isHidden());
            EXPECT_TRUE(d->fraInMemory->grpColumn->isHidden());
            d->fraInMemory->chkTBLUse->setChecked(true);
            Select(d->fraInMemory->cmbTBLComp, "FOR QUERY HIGH");
            Select(d->fraInMemory->cmbTBLPriority, c.priority);
            EXPECT_TRUE(d->Modified());
            d->btnOk->click();
            EXPECT_FALSE(d->Modified());
            return box->result();
        });
        GTIMPTInf inf;
        EXPECT_TRUE(TfrmInmemory::ShowWindow(h, 45, "SCOTT", "EMP", "P1", QString(), c.newTable, inf))
            << c.name;
        EXPECT_TRUE(inf.bUsed) << c.name;
        EXPECT_EQ(inf.sComp, QStringLiteral("FOR QUERY HIGH")) << c.name;
        EXPECT_EQ(inf.sPri, c.priority) << c.name;
        EXPECT_EQ(inf.sDis, kNotSpecified) << c.name;
        EXPECT_EQ(inf.sSQL, c.sql) << c.name;
    }
    // The dialog reads nothing from the dictionary.
    EXPECT_TRUE(server.statements().isEmpty());
}

TEST_F(InMemoryFrameTest, PartitionDialog_CancelAndUntickedOk) {
    InMemoryHostForm* h = MakeHost();
    GTIMPTInf inf;
    inf.bUsed = true;
    inf.sComp = QStringLiteral("FOR DML");
    inf.sPri = QStringLiteral("LOW");
    inf.sDis = kNotSpecified;
    inf.sDup = QStringLiteral("DUPLICATE");
    inf.sSQL = QStringLiteral("x");
    const GTIMPTInf before = inf;

    qzo::test::ScriptedResponder responder;
    responder.answerDialog([](QDialog* box) {
        auto* d = box->findChild<TfrmInmemory*>();
        EXPECT_TRUE(d->fraInMemory->chkTBLUse->isChecked());
        EXPECT_EQ(d->fraInMemory->cmbTBLComp->Text(), QStringLiteral("FOR DML"));
        EXPECT_EQ(d->fraInMemory->cmbTBLDuplicate->Text(), QStringLiteral("DUPLICATE"));
        EXPECT_EQ(d->fraInMemory->ObjType(), TInMemoryObjectType::SUBPARTITION);
        d->fraInMemory->chkTBLUse->setChecked(false);
        d->btnCancel->click();
        return box->result();
    });
    EXPECT_FALSE(TfrmInmemory::ShowWindow(h, 45, "SCOTT", "EMP", "P1", "SP1", false, inf));
    EXPECT_EQ(inf.sComp, before.sComp);
    // Esc cancels as well.
    responder.answerDialog([](QDialog* box) {
        box->findChild<TfrmInmemory*>()->fraInMemory->chkTBLUse->setChecked(false);
        box->setResult(QDialog::Accepted);
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_EQ(box->result(), int(QDialog::Rejected));
        return box->result();
    });
    EXPECT_FALSE(TfrmInmemory::ShowWindow(h, 45, "SCOTT", "EMP", "P1", "SP1", false, inf));
    EXPECT_TRUE(inf.bUsed);
    EXPECT_EQ(inf.sSQL, before.sSQL);
    EXPECT_TRUE(inf.bUsed);

    responder.answerDialog([](QDialog* box) {
        auto* d = box->findChild<TfrmInmemory*>();
        d->fraInMemory->chkTBLUse->setChecked(false);
        box->resize(640, 400);
        d->btnOk->click();
        return box->result();
    });
    EXPECT_TRUE(TfrmInmemory::ShowWindow(h, 45, "SCOTT", "EMP", "P1", "SP1", false, inf));
    EXPECT_FALSE(inf.bUsed);
    EXPECT_TRUE(inf.sComp.isEmpty() && inf.sPri.isEmpty() && inf.sDis.isEmpty() && inf.sDup.isEmpty());
    EXPECT_TRUE(inf.sSQL.isEmpty());

    // The size comes back with the next dialog.
    responder.answerDialog([](QDialog* box) {
        EXPECT_EQ(box->size(), QSize(640, 400));
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(TfrmInmemory::ShowWindow(h, 45, "SCOTT", "EMP", "P1", QString(), false, inf));
}

TEST_F(InMemoryFrameTest, PartitionDialog_BelowTwelveOneStoresNothing) {
    db->DBVerEx = 12010000;
    InMemoryHostForm* h = MakeHost();
    GTIMPTInf inf;
    inf.bUsed = true;
    inf.sComp = QStringLiteral("FOR DML");
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(int(QDialog::Accepted));
    EXPECT_TRUE(TfrmInmemory::ShowWindow(h, 45, "SCOTT", "EMP", "P1", QString(), false, inf));
    EXPECT_FALSE(inf.bUsed);
    EXPECT_TRUE(inf.sComp.isEmpty());
    EXPECT_TRUE(inf.sSQL.isEmpty());
}
