// Renders the in-memory frame and the storage dialogs offscreen (kept in
// QZO_TEST_SHOTS when set), so their look can be checked by eye, and checks that each
// dialog fits a 1280x720 screen with its frame.
#include "inmemory_fixture.h"

#include "editors/storage/blockchain_dialog.h"
#include "editors/storage/external_partition_dialog.h"
#include "editors/storage/hybrid_partition_dialog.h"
#include "editors/storage/inmemory_dialog.h"
#include "support/dialog_responder.h"
#include "support/screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>

using namespace qzo::app;

using namespace qzo::editors;

namespace {

// The size checks read width() and height(), which leave out the window frame, so the frame
// allowance is added before comparing with the limits. They come after show() and processEvents(),
// when the layout has settled. EXPECT rather than ASSERT lets the picture be kept even for a
// dialog that is too large.
void Shoot(QWidget* w, const QString& name) {
    w->show();
    QCoreApplication::processEvents();
    EXPECT_LE(w->width() + kDialogFrameWidth, kDialogMaxWidth) << name.toStdString();
    EXPECT_LE(w->height() + kDialogFrameHeight, kDialogMaxHeight) << name.toStdString();
    qzo::test::KeepShot(w->grab(), name);
}

// The name is captured by value because the returned handler runs later, when the dialog opens. It
// answers Rejected, which is why the ShowWindow calls below are expected to return false.
std::function<int(QDialog*)> ShootBox(const QString& name) {
    return [name](QDialog* box) {
        Shoot(box, name);
        box->hide();
        return int(QDialog::Rejected);
    };
}

}  // namespace

TEST_F(InMemoryFrameTest, Screenshots_FrameAndDialogsRenderAndFit) {
    InMemoryHostForm* h = MakeHost();
    h->SetColumns({{"ID", "NUMBER", "10", "1", "", "key"}, {"NAME", "VARCHAR2", "100", "", "'x'", "name"}});
    TableRow(QStringLiteral("ENABLED"));
    ColumnLevel({{QStringLiteral("ID"), QStringLiteral("FOR DML")},
                 {QStringLiteral("NAME"), QStringLiteral("NO INMEMORY")}});
    // The LL suffix makes the product 64-bit: 3 GB is 3221225472, which is beyond a 32-bit int.
    SegmentSize(3LL * 1073741824);
    Load();
    h->pages->setCurrentWidget(h->tabInMemory);
    Shoot(h, QStringLiteral("inmemory_frame"));
    h->hide();

    server.onFragment("FROM ALL_DIRECTORIES")
        .returns({{"DIRECTORY_NAME", FieldType::Varchar2}}, {{QStringLiteral("DATA_DIR")}});
    qzo::test::ScriptedResponder responder;
    // The handlers are queued in the order in which the ShowWindow calls below open their dialogs.
    // Moving a call without its handler would save a picture under another dialog's name.
    responder.answerDialog(ShootBox(QStringLiteral("inmemory_dialog")))
        .answerDialog(ShootBox(QStringLiteral("external_partition_dialog")))
        .answerDialog(ShootBox(QStringLiteral("hybrid_partition_dialog")))
        .answerDialog(ShootBox(QStringLiteral("blockchain_dialog")));
    GTIMPTInf im;
    im.bUsed = true;
    im.sComp = QStringLiteral("FOR QUERY LOW");
    EXPECT_FALSE(TfrmInmemory::ShowWindow(h, 45, "SCOTT", "EMP", "P1", QString(), false, im));
    qzo::app::GTEXPTInf ex;
    // The directory name matches the single row scripted for ALL_DIRECTORIES above.
    ex.wLocationInf.append({QStringLiteral("DATA_DIR"), QStringLiteral("p1.csv")});
    EXPECT_FALSE(TfrmExternalPartition::ShowWindow(h, "SCOTT", "EMP", ex));
    qzo::app::GTEXPTObjInf hy;
    hy.tEXPTInf.bUsed = true;
    QStringList sql;
    EXPECT_FALSE(TfrmHybridPartition::ShowWindow(h, "SCOTT", "EMP", hy, sql, false));
    BCTInf bct;
    bct.bUsed = true;
    EXPECT_FALSE(TfrmBlockChain::ShowWindow(h, "SCOTT", "EMP", bct, sql));
}
