// The table editor's constraint menu and its window actions.
#include "app/catalog.h"
#include "app/commit_question.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/server_release.h"
#include "controls/input_controls.h"
#include "controls/print_dialog.h"
#include "controls/tree_view.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/table/table_editor.h"
#include "editors/table/table_menu.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include "app/ddl_services.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "editors/common/editor_kit.h"
#include "editors/ddl/ddl_preview.h"
#include "platform/text_file.h"

#include "editors/storage/storage_frame.h"
#include <QFileInfo>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::editors {

namespace mb = qzo::platform::mb;

}  // namespace qzo::editors
using namespace qzo::controls;
using namespace qzo::editors::table;

namespace qzo::editors {

void TfrmTable::BuildConstMenu() {
    auto make = [this](const char* name, const QString& caption, int image) {
        auto* a = new QAction(qzMain() ? qzMain()->Image(image) : QIcon(), caption, popConst);
        a->setObjectName(QString::fromLatin1(name));
        popConst->addAction(a);
        return a;
    };
    mnuConstOpen = make("mnuConstOpen", tr("開く(&O)"), 17);
    mnuConstDelete = make("mnuConstDelete", tr("削除(&D)"), 41);
    mnuConstNew = make("mnuConstNew", tr("新規作成(&N)"), -1);
    mnuConstEnable = make("mnuConstEnable", tr("有効にする(&E)"), -1);
    mnuConstDisable = make("mnuConstDisable", tr("無効にする(&S)"), -1);
    connect(mnuConstOpen, &QAction::triggered, this,
            [this] { platform::Guard([this] { mnuConstOpenClick(); }); });
    connect(mnuConstNew, &QAction::triggered, this,
            [this] { platform::Guard([this] { mnuConstNewClick(); }); });
    connect(mnuConstDelete, &QAction::triggered, this,
            [this] { platform::Guard([this] { mnuConstRun(0); }); });
    connect(mnuConstEnable, &QAction::triggered, this,
            [this] { platform::Guard([this] { mnuConstRun(1); }); });
    connect(mnuConstDisable, &QAction::triggered, this,
            [this] { platform::Guard([this] { mnuConstRun(2); }); });
    connect(lstConst, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        popConstPopup();
        popConst->popup(lstConst->viewport()->mapToGlobal(at));
    });
    lstConst->installEventFilter(this);
    connect(lstConst, &QTreeWidget::itemDoubleClicked, this,
            [this] { platform::Guard([this] { mnuConstOpenClick(); }); });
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
    r.tableName = txtName->text();
    qzo::app::catalog().OpenObject(OwnerForm(), r);
}

void TfrmTable::mnuConstRun(int which) {
    const auto action = which == 0   ? TConstAction::Drop
                        : which == 1 ? TConstAction::Enable
                                     : TConstAction::Disable;
    TqzTreeNode* node = lstConst->Selected();
    const auto after = qScopeGuard([this, on = action == TConstAction::Drop] {
        if (on)
            platform::Guard([this] { Reload(); });
    });
    if (IsNew() || !node || !node->Parent())
        return;
    const TConstStatement s = ConstMenuStatement(action, NodeImage(node), node->SubItems().value(3),
                                                 node->Text(), cmbSchema->Text(), txtName->text());
    if (s.statement.isEmpty())
        return;
    const unsigned def = action == TConstAction::Drop ? mb::DEFBUTTON2 : 0;
    if (ShowMessageBox(s.question, mb::YESNO | mb::ICONQUESTION | def) != mb::IDYES ||
        !qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), tr("制約の変更")))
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
    QList<MessageCheck> checks{{tr("CASCADE CONSTRAINTS オプション"), &cascade}};
    if (DBVer() >= qzo::app::release::kOracle10)
        checks << MessageCheck{tr("PURGE オプション"), &purge};
    if (ShowMessageDlgCheck(tr("オブジェクトを削除しますか？"), mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2,
                            checks) != mb::IDYES ||
        !qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), tr("オブジェクトの削除")))
        return;
    {
        qzo::platform::WaitCursor wait;
        OwnerForm()->ExecuteSQL(DropTableStatement(cmbSchema->Text(), txtName->text(), cascade, purge));
    }
    ShowMessageBox(tr("オブジェクトが削除されました。"), mb::OK | mb::ICONINFORMATION);
    SetModified(false);
    Frame()->close();
}

bool TfrmTable::actMoveUpdate() const {
    if (!Modified() || pagObject->currentWidget() != tabStorage || fraStorage->cmbStorageType->IsChanged() ||
        fraStorage->L_bBlockChain)
        return false;
    if (QWidget* sub = fraStorage->ActivePage()) {
        const QString n = sub->objectName().toLower();
        if (n.contains(QLatin1String("cluster")) || n.contains(QLatin1String("temp")) ||
            n.contains(QLatin1String("external")))
            return false;
    }
    const TStorageType type = fraStorage->ActiveStorageType();
    return !((type == TStorageType::ptRange || type == TStorageType::ptList) && fraStorage->IsChangeHybrid());
}

// A partitioned index is refused a rebuild as a whole: it is rebuilt by its
// partitions, or by its subpartitions when it has them. What a node holds is
// read before anything runs, so a failed read runs nothing.
QHash<QString, TIndexSegments> TfrmTable::ReadIndexSegments(const QVector<TIndexRef>& nodes) {
    qzo::platform::WaitCursor wait;
    QHash<QString, TIndexSegments> out;
    for (const TIndexRef& n : nodes) {
        if (n.image != kImgIndex && n.image != kImgInvisibleIndex)
            continue;
        qryWork->Close();
        qryWork->SetSQL(IndexSegmentQuery());
        qryWork->Params(0).SetAsString(n.owner);
        qryWork->Params(1).SetAsString(n.name);
        qzo::db::QueryCloser closer{*qryWork};
        TIndexSegments& held = out[IndexKey(n)];
        for (qryWork->Open(); !qryWork->Eof(); qryWork->Next()) {
            const QString sub = qryWork->Fields(1).AsString();
            held.subpartitions = held.subpartitions || !sub.isEmpty();
            held.names << (sub.isEmpty() ? qryWork->Fields(0).AsString() : sub);
        }
    }
    return out;
}

void TfrmTable::actMoveExecute() {
    if (!actMoveUpdate())
        return;
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgMove"));
    dialog.setWindowTitle(QStringLiteral("Zentrove for Oracle"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(tr("移動オプションを選択してください"), &dialog));
    auto* online = new QCheckBox(tr("オンラインで移動する"), &dialog);
    online->setObjectName(QStringLiteral("chkMoveOnline"));
    online->setVisible(fraStorage->cmbStorageType->Text() ==
                       StorageTypeCaption(TStorageType::ptIndexOrganized));
    layout->addWidget(online);
    auto* label = new QLabel(tr("インデックスの再構築"), &dialog);
    label->setObjectName(QStringLiteral("lblIndexMove"));
    layout->addWidget(label);
    const QStringList captions = {tr("移動する(非オンライン)"), tr("移動する(オンライン)"), tr("移動しない")};
    QList<QRadioButton*> choices;
    for (int i = 0; i < captions.size(); ++i) {
        auto* r = new QRadioButton(captions.at(i), &dialog);
        r->setObjectName(QStringLiteral("CmbIndexMove%1").arg(i));
        layout->addWidget(r);
        choices << r;
    }
    choices.last()->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (qzo::platform::execModal(&dialog) != QDialog::Accepted)
        return;
    QStringList lines;
    fraStorage->GetSourceAlterM(lines, online->isVisible() && online->isChecked());
    if (lines.isEmpty()) {
        ShowMessageBox(tr("移動と同時に変更できる箇所が見つかりませんでした。"),
                       mb::OK | mb::ICONINFORMATION);
        return;
    }
    if (lines.last() != QLatin1String("/"))
        lines << QStringLiteral("/");
    if (!choices.last()->isChecked()) {
        QVector<TIndexRef> nodes;
        // The level-1 nodes only: the category node "INDEX" carries the index
        // image too and is no index to rebuild.
        for (const TConstGroup& group : m_constTree)
            for (const TTreeNodeInfo& n : group.items)
                nodes << TIndexRef{n.image, n.subItems.value(3), n.text};
        lines << MoveIndexLines(nodes, choices.at(1)->isChecked(), ReadIndexSegments(nodes));
    }
    qzo::app::TDDLScript script;
    script.AppendLines(lines);
    if (!qzo::app::catalog().Get<qzo::app::SvcShowDDL>()(script, cmbSchema->Text(), txtName->text()) ||
        !qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), tr("テーブルの移動")))
        return;
    qzo::app::catalog().Get<qzo::app::SvcRunDDL>()(OwnerForm(), script);
    SetModified(false);
    pagObjectChange();
}

bool TfrmTable::actSaveUpdate() const {
    return !IsNew() && !Modified();
}

void TfrmTable::actSaveExecute() {
    if (!actSaveUpdate())
        return;
    const QString path = AskScriptFileName(this, cmbSchema->Text() + QLatin1Char('.') + txtName->text() +
                                                     QStringLiteral(".sql"));
    if (path.isEmpty())
        return;
    QStringList lines;
    MakeCreateSource(lines);
    const auto result = qzo::platform::writeTextFile(
        path, lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), GetFileEncoding());
    if (!result.ok) {
        ShowMessageBox(QStringLiteral("%1\r\n%2\r\n%3")
                           .arg(tr("ファイルを書き込めませんでした。"), path,
                                result.unencodable.isEmpty() ? result.error : result.unencodable),
                       mb::OK | mb::ICONERROR);
        return;
    }
    ShowMessageBox(tr("スクリプトが出力されました。"), mb::OK | mb::ICONINFORMATION);
    G_Option.FileDir = QFileInfo(path).absolutePath();
}

void TfrmTable::actDataGenerateExecute() {
    if (IsNew())
        return;
    qzo::editors::OpenDataGenerator(OwnerForm(), cmbSchema->Text(), txtName->text());
}

void TfrmTable::PrintCreateText() {
    TfrmPrint::BeginPrint();
    const auto end = qScopeGuard([] { TfrmPrint::EndPrint(); });
    QStringList lines;
    MakeCreateSource(lines);
    TfrmPrint::PrintSource(cmbSchema->Text() + QLatin1Char('.') + txtName->text(), lines, true);
}

void TfrmTable::actPrintExecute() {
    if (!actSaveUpdate())
        return;
    TfrmPrint::ShowWindow(cmbSchema->Text() + QLatin1Char('.') + txtName->text(),
                          [this] { PrintCreateText(); });
}

}  // namespace qzo::editors
