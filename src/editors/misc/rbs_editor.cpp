#include "editors/misc/rbs_editor.h"

#include "app/commit_question.h"
#include "app/db_probes.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/text_services.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/size_edit.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/common/editor_kit.h"
#include "editors/misc/shared_steps.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::editors {

namespace mb = qzo::platform::mb;

}  // namespace qzo::editors
using namespace qzo::controls;

namespace qzo::editors {

namespace {

constexpr int kRBSObjType = 70;  // otRollbackSegment

const QStringList kUnits = {QStringLiteral("TB"), QStringLiteral("GB"), QStringLiteral("MB"),
                            QStringLiteral("KB"), QStringLiteral("B")};

}  // namespace

const TObjectEditorKind& TfrmRBS::RBSKind() {
    static const TObjectEditorKind kind{
        QStringLiteral("ROLLBACK SEGMENT - "),  kRBSObjType, QStringLiteral("RBS"), QString(),
        QStringLiteral("ROLLBACK SEGMENT(&O)"), false};
    return kind;
}

QString TfrmRBS::CaptionOf(TqzDBForm* owner, const QString& objectName) {
    return TfrmObjectEditor::CaptionOf(RBSKind(), owner, QString(), objectName);
}

TfrmRBS* TfrmRBS::Open(TqzDBForm* owner, const QString& objectName, int openMode) {
    return OpenForm<TfrmRBS>(owner, CaptionOf(owner, objectName), objectName, openMode, false);
}

void TfrmRBS::GetScript(TqzDBForm* owner, const QString& objectName, QIODevice* stream) {
    WriteHiddenScript<TfrmRBS>(owner, stream, objectName, omDefine);
}

TfrmRBS::TfrmRBS(const QString& objectName, int openMode, bool scriptMode)
    : TDefineSourceEditor(RBSKind(), QString(), objectName, openMode, scriptMode) {
    setObjectName(QStringLiteral("frmRBS"));
    resize(520, 320);
    BuildPages();
}

TfrmRBS::~TfrmRBS() = default;

void TfrmRBS::BuildPages() {
    actShrink = MakeAction("actShrink", tr("縮小(&S)"), tr("ロールバックセグメントを縮小します。"), 36);
    AddToolAction(actShrink, "btnShrink");
    mnuObject->insertAction(actDelete, actShrink);

    AddDefinePage();
    auto* grid = new QGridLayout(pnlDefine);
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, pnlDefine);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto number = [this](const char* name) {
        auto* e = new TqzNumEdit(pnlDefine);
        e->setObjectName(QString::fromLatin1(name));
        connect(e, &QLineEdit::textChanged, this, [this] { Edited(); });
        return e;
    };
    auto unit = [this](const char* name) {
        auto* c = new TqzComboBox(pnlDefine);
        c->setObjectName(QString::fromLatin1(name));
        c->addItems(kUnits);
        c->setCurrentIndex(-1);
        connect(c, &QComboBox::currentIndexChanged, this, [this] { Edited(); });
        return c;
    };
    auto check = [this](const char* name, const QString& caption) {
        auto* c = new TqzCheckBox(caption, pnlDefine);
        c->setObjectName(QString::fromLatin1(name));
        connect(c, &QCheckBox::clicked, this, [this] { Edited(); });
        return c;
    };
    cmbTBS = new TFillOnDropCombo(pnlDefine);
    cmbTBS->setObjectName(QStringLiteral("cmbTBS"));
    cmbTBS->setEditable(true);
    cmbTBS->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
    cmbTBS->onDropDown = [this] { cmbTBSDropDown(); };
    connect(cmbTBS, &QComboBox::editTextChanged, this, [this] { Edited(); });
    txtInit = number("txtInit");
    cmbInit = unit("cmbInit");
    txtNext = number("txtNext");
    cmbNext = unit("cmbNext");
    txtMin = number("txtMin");
    txtMax = number("txtMax");
    txtOptimal = number("txtOptimal");
    cmbOptimal = unit("cmbOptimal");
    chkPublic = check("chkPublic", tr("パブリック"));
    chkOnline = check("chkOnline", tr("オンライン"));

    grid->addWidget(label("lblTBS", tr("表領域")), 0, 0);
    grid->addWidget(cmbTBS, 0, 1, 1, 3);
    grid->addWidget(label("lblExtentSize", tr("エクステントサイズ")), 1, 0);
    grid->addWidget(label("lblInit", tr("初期")), 1, 1);
    grid->addWidget(txtInit, 1, 2);
    grid->addWidget(cmbInit, 1, 3);
    grid->addWidget(label("lblNext", tr("追加")), 2, 1);
    grid->addWidget(txtNext, 2, 2);
    grid->addWidget(cmbNext, 2, 3);
    grid->addWidget(label("lblExtents", tr("エクステント数")), 3, 0);
    grid->addWidget(label("lblMin", tr("初期")), 3, 1);
    grid->addWidget(txtMin, 3, 2);
    grid->addWidget(label("lblMax", tr("最大")), 4, 1);
    grid->addWidget(txtMax, 4, 2);
    grid->addWidget(label("lblOptimal", tr("最適サイズ")), 5, 0);
    grid->addWidget(txtOptimal, 5, 2);
    grid->addWidget(cmbOptimal, 5, 3);
    grid->addWidget(chkPublic, 6, 1);
    grid->addWidget(chkOnline, 6, 2);
    AddSourcePage();

    qryRBS = std::make_unique<TqzFormQuery>(this);
    qryAny = std::make_unique<TqzFormQuery>(this);

    connect(txtName, &QLineEdit::textEdited, this, [this] { Edited(); });
    connect(actShrink, &QAction::triggered, this, [this] {
        if (actShrinkUpdate())
            platform::Guard([this] { actShrinkExecute(); });
    });
}

void TfrmRBS::Edited() {
    if (!L_bSysPrmUndoAuto)
        OnChange();
}

void TfrmRBS::AfterNames() {
    SetQueryTexts();
}

void TfrmRBS::AfterCreate() {
    TfrmObjectEditor::AfterCreate();
    // Known only once the window stands: an error here ends the opening like a
    // failed first load.
    if (!m_scriptMode)
        L_bSysPrmUndoAuto = IsUndoAuto(*qryAny, false);
    UpdateActions();
}

void TfrmRBS::SetQueryTexts() {
    qryRBS->SetSQL(RBSLoadQuery());
}

void TfrmRBS::cmbTBSDropDown() {
    QStringList names;
    if (TfrmObject* cw = OwnerObjectWindow())
        cw->GetTBS(names);
    names.sort();
    const QString text = cmbTBS->Text();
    const QSignalBlocker block(cmbTBS);
    cmbTBS->clear();
    cmbTBS->addItems(names);
    cmbTBS->setText(text);
}

void TfrmRBS::LoadDefinition() {
    qzo::platform::WaitCursor wait;
    const auto end = qScopeGuard([this] { SetModified(false); });
    if (!IsNew()) {
        qryRBS->Close();
        qryRBS->ParamByName(QStringLiteral("NAME")).SetAsString(NameText());
        qzo::db::QueryCloser closer(*qryRBS);
        OpenDefinition(this, *qryRBS);
        auto text = [this](int field) { return qryRBS->Fields(field).AsString(); };
        chkPublic->setChecked(text(0) == QLatin1String("PUBLIC"));
        cmbTBS->setText(text(1));
        SetSizeEdit(text(2), txtInit, cmbInit);
        SetSizeEdit(text(3), txtNext, cmbNext);
        txtMin->setText(text(5));
        txtMax->setText(text(6));
        chkOnline->setChecked(text(7) == QLatin1String("ONLINE"));
        SetSizeEdit(text(8), txtOptimal, cmbOptimal);
        // No optimal size: the box stays empty (its unit keeps the first item).
        if (txtOptimal->text() == QLatin1String("0"))
            txtOptimal->clear();
    }
    chkPublic->Save();
    chkOnline->Save();
    cmbTBS->Save();
    for (TqzStrEdit* e : {static_cast<TqzStrEdit*>(txtInit), static_cast<TqzStrEdit*>(txtNext),
                          static_cast<TqzStrEdit*>(txtMin), static_cast<TqzStrEdit*>(txtMax),
                          static_cast<TqzStrEdit*>(txtOptimal)})
        e->Save();
    for (TqzComboBox* c : {cmbInit, cmbNext, cmbOptimal})
        c->Save();
    LoadSourceText();
}

TRBSValues TfrmRBS::Values() const {
    TRBSValues v;
    v.isPublic = chkPublic->isChecked();
    v.online = chkOnline->isChecked();
    v.tbs = cmbTBS->Text();
    v.init = txtInit->text();
    v.initUnit = cmbInit->Text();
    v.next = txtNext->text();
    v.nextUnit = cmbNext->Text();
    v.min = txtMin->text();
    v.max = txtMax->text();
    v.optimal = txtOptimal->text();
    v.optimalUnit = cmbOptimal->Text();
    return v;
}

TRBSChanges TfrmRBS::Changes() const {
    TRBSChanges c;
    c.isPublic = chkPublic->IsChanged();
    c.online = chkOnline->IsChanged();
    c.tbs = cmbTBS->IsChanged();
    c.init = txtInit->IsChanged();
    c.initUnit = cmbInit->IsChanged();
    c.next = txtNext->IsChanged();
    c.nextUnit = cmbNext->IsChanged();
    c.min = txtMin->IsChanged();
    c.max = txtMax->IsChanged();
    c.optimal = txtOptimal->IsChanged();
    c.optimalUnit = cmbOptimal->IsChanged();
    return c;
}

bool TfrmRBS::NeedsRebuild() const {
    return IsNew() || SourceMode == TSourceMode::smText || pagObject->currentWidget() == tabSource ||
           RBSChangesNeedRebuild(Changes());
}

void TfrmRBS::MakeCreateSource(QStringList& lines) const {
    const bool shown = SourceMode == TSourceMode::smShow;
    lines << RBSCreateSource(NameText(), Values(), shown || G_ScriptOption.TBS,
                             shown || G_ScriptOption.Storage);
}

void TfrmRBS::MakeAlterSource(QStringList& lines) const {
    lines << RBSAlterSource(NameText(), Values(), Changes());
}

QStringList TfrmRBS::DropStatements() const {
    return qzo::app::SplitDDLLines(RBSDropSource(NameText()));
}

bool TfrmRBS::ObjectExists() {
    return HasRow(RBSLoadQuery(), {{QStringLiteral("NAME"), NameText()}});
}

void TfrmRBS::KeptAfterFailedRebuild() {
    // The drop takes the segment offline first: when the drop is refused, a
    // segment that was online goes back online.
    if (chkOnline->SaveValue() != Qt::Checked ||
        !HasRow(RBSOfflineQuery(), {{QStringLiteral("NAME"), NameText()}}))
        return;
    {
        qzo::platform::WaitCursor wait;
        OwnerForm()->ExecuteSQL(RBSOnlineStatement(NameText()));
    }
    ShowMessageBox(
        tr("削除できなかったため、ロールバックセグメント %1 をオンラインに戻しました。").arg(NameText()),
        mb::OK | mb::ICONWARNING);
}

QString TfrmRBS::DropStatement() const {
    return RBSDropStatement(NameText());
}

void TfrmRBS::CheckCompile() {
    if (L_bSysPrmUndoAuto)
        qzo::platform::Abort();
}

void TfrmRBS::BuildStatements(QStringList& list) {
    AppendPageStatements(list, NeedsRebuild());
    StopWhenNothingChanged(list);
}

bool TfrmRBS::actCompileUpdate() const {
    return TfrmObjectEditor::actCompileUpdate() && !L_bSysPrmUndoAuto;
}

bool TfrmRBS::actDeleteUpdate() const {
    return !IsNew() && !L_bSysPrmUndoAuto;
}

bool TfrmRBS::actShrinkUpdate() const {
    return OwnerForm() && OwnerForm()->DBVer >= app::release::kOracle7_2 && !Modified() && !IsNew() &&
           !L_bSysPrmUndoAuto;
}

void TfrmRBS::UpdateActions() {
    TfrmObjectEditor::UpdateActions();
    actShrink->setEnabled(actShrinkUpdate());
}

void TfrmRBS::actShrinkExecute() {
    if (ShowMessageBox(tr("最適サイズに縮小しますか？"), mb::YESNO | mb::ICONQUESTION) != mb::IDYES ||
        !qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), tr("ロールバックセグメントの縮小")))
        return;
    qzo::platform::WaitCursor wait;
    OwnerForm()->ExecuteSQL(RBSShrinkStatement(NameText()));
}

}  // namespace qzo::editors
