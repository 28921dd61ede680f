// The table editor's constraint menu and its window actions.
#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "controls/input_controls.h"
#include "controls/tree_view.h"
#include "editors/table/table_editor.h"
#include "editors/table/table_menu.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

namespace mb = qzo::platform::mb;
using namespace qzo::controls;
using namespace qzo::editors::table;

void TfrmTable::BuildConstMenu() {
    auto make = [this](const char* name, const QString& caption, int image) {
        auto* a = new QAction(qzMain() ? qzMain()->Image(image) : QIcon(), caption, popConst);
        a->setObjectName(QString::fromLatin1(name));
        popConst->addAction(a);
        return a;
    };
    mnuConstOpen = make("mnuConstOpen", QStringLiteral("開く(&O)"), 17);
    mnuConstDelete = make("mnuConstDelete", QStringLiteral("削除(&D)"), 41);
    mnuConstNew = make("mnuConstNew", QStringLiteral("新規作成(&N)"), -1);
    mnuConstEnable = make("mnuConstEnable", QStringLiteral("有効にする(&E)"), -1);
    mnuConstDisable = make("mnuConstDisable", QStringLiteral("無効にする(&S)"), -1);
    connect(mnuConstOpen, &QAction::triggered, this, [this] { Guard([this] { mnuConstOpenClick(); }); });
    connect(mnuConstNew, &QAction::triggered, this, [this] { Guard([this] { mnuConstNewClick(); }); });
    connect(mnuConstDelete, &QAction::triggered, this, [this] { Guard([this] { mnuConstRun(0); }); });
    connect(mnuConstEnable, &QAction::triggered, this, [this] { Guard([this] { mnuConstRun(1); }); });
    connect(mnuConstDisable, &QAction::triggered, this, [this] { Guard([this] { mnuConstRun(2); }); });
    connect(lstConst, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        popConstPopup();
        popConst->popup(lstConst->viewport()->mapToGlobal(at));
    });
    connect(lstConst, &QTreeWidget::itemDoubleClicked, this,
            [this] { Guard([this] { mnuConstOpenClick(); }); });
}

void TfrmTable::popConstPopup() {
    TqzTreeNode* node = lstConst->Selected();
    const int level = node ? (node->Parent() ? 1 : 0) : -1;
    const TConstPopupState s = ConstPopupState(IsNew(), level, NodeImage(node),
                                               node ? node->SubItems().value(2) : QString(), DBVer());
    mnuConstOpen->setEnabled(s.open);
    mnuConstDelete->setEnabled(s.drop);
    mnuConstNew->setEnabled(s.create);
    mnuConstEnable->setEnabled(s.enable);
    mnuConstDisable->setEnabled(s.disable);
    mnuConstNew->setIcon(s.newImage >= 0 && qzMain() ? qzMain()->Image(s.newImage) : QIcon());
}

void TfrmTable::mnuConstOpenClick() {
    TqzTreeNode* node = lstConst->Selected();
    if (IsNew() || !node || !node->Parent())
        return;
    const int image = NodeImage(node);
    qzo::app::TOpenRequest r;
    r.objectType = image == kImgInvisibleIndex ? kImgIndex : image;
    r.schema = image == kImgConstraint ? cmbSchema->Text() : node->SubItems().value(3);
    r.objectName = node->Text();
    r.openMode = G_Option.OpenMode;
    qzo::app::catalog().OpenObject(OwnerForm(), r);
}

void TfrmTable::mnuConstNewClick() {
    TqzTreeNode* node = lstConst->Selected();
    if (IsNew() || !node)
        return;
    const int image = NodeImage(node);
    qzo::app::TOpenRequest r;
    r.objectType = image == kImgInvisibleIndex ? kImgIndex : image;
    r.schema = cmbSchema->Text();
    r.newObject = true;
    r.objectName = txtName->text();  // the table the new object is made for
    qzo::app::catalog().OpenObject(OwnerForm(), r);
}

void TfrmTable::mnuConstRun(int which) {
    const auto action = which == 0   ? TConstAction::Drop
                        : which == 1 ? TConstAction::Enable
                                     : TConstAction::Disable;
    TqzTreeNode* node = lstConst->Selected();
    struct AfterDrop {
        TfrmTable* self;
        bool on;
        ~AfterDrop() {
            if (on)
                self->Guard([this] { self->Reload(); });
        }
    } after{this, action == TConstAction::Drop};
    if (IsNew() || !node || !node->Parent())
        return;
    const TConstStatement s = ConstMenuStatement(action, NodeImage(node), node->SubItems().value(3),
                                                 node->Text(), cmbSchema->Text(), txtName->text());
    if (s.statement.isEmpty())
        return;
    const unsigned def = action == TConstAction::Drop ? mb::DEFBUTTON2 : 0;
    if (ShowMessageBox(s.question, mb::YESNO | mb::ICONQUESTION | def) != mb::IDYES)
        return;
    {
        qzo::platform::WaitCursor wait;
        OwnerForm()->ExecuteSQL(s.statement);
    }
    if (!s.done.isEmpty())
        ShowMessageBox(s.done, mb::OK | mb::ICONINFORMATION);
    ShowConstraints();
}

void TfrmTable::actDeleteExecute() {
    if (IsNew())
        return;
    bool cascade = false, purge = false;
    QList<MessageCheck> checks{{QStringLiteral("CASCADE CONSTRAINTS オプション"), &cascade}};
    if (DBVer() > 99999)
        checks << MessageCheck{QStringLiteral("PURGE オプション"), &purge};
    if (ShowMessageDlgCheck(QStringLiteral("オブジェクトを削除しますか？"),
                            mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2, checks) != mb::IDYES)
        return;
    {
        qzo::platform::WaitCursor wait;
        OwnerForm()->ExecuteSQL(DropTableStatement(cmbSchema->Text(), txtName->text(), cascade, purge));
    }
    ShowMessageBox(QStringLiteral("オブジェクトが削除されました。"), mb::OK | mb::ICONINFORMATION);
    SetModified(false);
    Frame()->close();
}
