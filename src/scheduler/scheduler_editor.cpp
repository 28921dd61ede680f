#include "scheduler/scheduler_editor.h"

#include "app/catalog.h"
#include "app/commit_question.h"
#include "app/ddl_services.h"
#include "app/message_boxes.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "db/connection.h"
#include "db/query_closer.h"
#include "editors/ddl/ddl_connection.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/wait_cursor.h"
#include "scheduler/committing_call.h"
#include "scheduler/job_sql.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <utility>
#include <vector>

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::scheduler {

namespace mb = qzo::platform::mb;
using qzo::controls::TqzCheckBox;
using qzo::controls::TqzComboBox;
using qzo::controls::TqzRadioButton;
using qzo::controls::TqzStrEdit;

}  // namespace qzo::scheduler

namespace qzo::scheduler {

QString SchedulerBlock(const QString& builderText) {
    if (TrimBlank(builderText).isEmpty())
        return {};
    // The builder ends every line with CR LF; the pipeline's statements are
    // lines joined by LF.
    QStringList lines = builderText.split(QStringLiteral("\r\n"));
    while (!lines.isEmpty() && TrimBlank(lines.last()).isEmpty())
        lines.removeLast();
    lines.prepend(QStringLiteral("BEGIN"));
    lines.append(QStringLiteral("END;"));
    return lines.join(QLatin1Char('\n'));
}

TfrmSchedulerEditor::TfrmSchedulerEditor(const TSchedulerKind& kind, const QString& schema,
                                         const QString& objectName)
    : TfrmObjectEditor(kind.frame, schema, objectName, 0, false), m_skind(kind) {
    tabDefine = new QWidget;
    tabDefine->setObjectName(QStringLiteral("tabDefine"));
    auto* defLayout = new QVBoxLayout(tabDefine);
    m_form = new QFormLayout;
    defLayout->addLayout(m_form);
    defLayout->addStretch(1);
    AddPage(tabDefine, tr("定義情報"));
    // The source page exists as on every editor but is never offered: the
    // scheduler objects are edited through their attributes only.
    tabSource = new QWidget;
    tabSource->setObjectName(QStringLiteral("tabSource"));
    AddPage(tabSource, tr("ソース"));
    pagObject->setTabVisible(pagObject->indexOf(tabSource), false);
    qryObject = std::make_unique<TqzFormQuery>(this);
    connect(txtName, &QLineEdit::textChanged, this, [this] { OnChange(); });
}

TfrmSchedulerEditor::~TfrmSchedulerEditor() = default;

int TfrmSchedulerEditor::DBVerEx() const {
    return OwnerForm() ? OwnerForm()->DBVerEx : 0;
}

void TfrmSchedulerEditor::AfterNames() {
    // The schema is always the caller's: the scheduler list opens its own
    // user's objects (SYS for job classes).
    if (cmbSchema)
        cmbSchema->setEnabled(false);
}

void TfrmSchedulerEditor::ChangedIsNew() {
    TfrmObjectEditor::ChangedIsNew();
    pagObject->setTabVisible(pagObject->indexOf(tabSource), false);
    if (m_chainName && !IsNew()) {
        setWindowTitle(
            ChainPartCaption(Kind().kindWord, OwnerForm(), SchemaText(), m_chainName->text(), NameText()));
        if (Frame() != this)
            Frame()->setWindowTitle(windowTitle());
    }
}

QString ChainPartCaption(const QString& kindWord, TqzDBForm* owner, const QString& chainOwner,
                         const QString& chainName, const QString& name) {
    return kindWord + chainOwner + u'.' + chainName + u'.' + name + QStringLiteral(" @ ") +
           (owner ? owner->DatabaseName() : QString());
}

TqzStrEdit* TfrmSchedulerEditor::AddChainHeader(const QString& chainName) {
    cmbSchema->setObjectName(QStringLiteral("cmbChainSchema"));
    if (auto* label = pnlName->findChild<QLabel*>(QStringLiteral("lblSchema")))
        label->setText(tr("チェーン所有者"));
    m_chainName = new TqzStrEdit(pnlName);
    m_chainName->setObjectName(QStringLiteral("txtChainName"));
    m_chainName->setEnabled(false);
    m_chainName->setText(chainName);
    auto* label = new QLabel(tr("チェーン名"), pnlName);
    label->setObjectName(QStringLiteral("lblChainName"));
    auto* header = static_cast<QHBoxLayout*>(pnlName->layout());
    header->insertWidget(2, label);
    header->insertWidget(3, m_chainName);
    return m_chainName;
}

void TfrmSchedulerEditor::AddInput(const QString& label, QWidget* input, QFormLayout* layout) {
    auto* lbl = new QLabel(label, input->parentWidget());
    lbl->setObjectName(QStringLiteral("lbl") + input->objectName().mid(3));
    (layout ? layout : m_form)->addRow(lbl, input);
    TrackInput(input);
}

void TfrmSchedulerEditor::TrackInput(QWidget* input) {
    m_inputs << input;
    if (auto* check = qobject_cast<QCheckBox*>(input))
        connect(check, &QCheckBox::clicked, this, [this] { OnChange(); });
    else if (auto* combo = qobject_cast<QComboBox*>(input))
        connect(combo, &QComboBox::currentTextChanged, this, [this] { OnChange(); });
    else if (auto* edit = qobject_cast<QLineEdit*>(input))
        connect(edit, &QLineEdit::textChanged, this, [this] { OnChange(); });
    else if (auto* radio = qobject_cast<TqzRadioButton*>(input))
        connect(radio, &QRadioButton::toggled, this, [this] { OnChange(); });
    else if (auto* memo = qobject_cast<TqzMemo*>(input))
        connect(memo, &TqzMemo::textChanged, this, [this] { OnChange(); });
}

void TfrmSchedulerEditor::QuietPageChanges() {
    disconnect(pagObject, &QTabWidget::currentChanged, this, nullptr);
    connect(pagObject, &QTabWidget::currentChanged, this, [this] {
        if (!m_quietSwitch)
            platform::Guard([this] { pagObjectChange(); });
    });
}

void TfrmSchedulerEditor::ShowPageQuietly(QWidget* page) {
    m_quietSwitch = true;
    SetPage(page);
    m_quietSwitch = false;
}

void TfrmSchedulerEditor::SaveBaselines() {
    for (QWidget* w : m_inputs) {
        if (auto* e = qobject_cast<TqzStrEdit*>(w))
            e->Save();
        else if (auto* c = qobject_cast<TqzComboBox*>(w))
            c->Save();
        else if (auto* b = qobject_cast<TqzCheckBox*>(w))
            b->Save();
        else if (auto* r = qobject_cast<TqzRadioButton*>(w))
            r->Save();
        else if (auto* m = qobject_cast<TqzMemo*>(w))
            m->Save();
    }
}

void TfrmSchedulerEditor::Refuse(const QString& message, QWidget* control) {
    ShowMessageBox(message, mb::OK | mb::ICONWARNING);
    if (control)
        control->setFocus();
    qzo::platform::Abort();
}

qzo::editors::TDropDownCombo* TfrmSchedulerEditor::MakePicker(QWidget* parent, const char* name) {
    auto* combo = new qzo::editors::TDropDownCombo(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    combo->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
    combo->setMaxVisibleItems(20);
    return combo;
}

void TfrmSchedulerEditor::FillUserPicker(qzo::editors::TDropDownCombo* picker) const {
    const QString text = picker->Text();
    const QSignalBlocker block(picker);
    picker->clear();
    picker->addItems(qzo::editors::UsersOf(OwnerForm(), false));
    picker->setText(text);
}

void TfrmSchedulerEditor::FillNamePicker(qzo::editors::TDropDownCombo* picker, const QString& sql,
                                         const QString* owner) {
    qzo::platform::WaitCursor wait;
    const QString text = picker->Text();
    const QSignalBlocker block(picker);
    picker->clear();
    picker->setText(text);
    if (!m_qryPicker)
        m_qryPicker = std::make_unique<TqzFormQuery>(this);
    m_qryPicker->Close();
    m_qryPicker->SetSQL(sql);
    if (owner)
        m_qryPicker->ParamByName(QStringLiteral("OWNER")).SetAsString(*owner);
    qzo::db::QueryCloser closer{*m_qryPicker};
    m_qryPicker->Open();
    QStringList names;
    for (; !m_qryPicker->Eof(); m_qryPicker->Next())
        names << m_qryPicker->Fields(0).AsString();
    picker->addItems(names);
    picker->setText(text);
}

namespace {

// A box under the mouse while the page scrolls takes the wheel only when the
// user has put the focus into it; otherwise the page scrolls on.
class WheelOnlyWhenFocused : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Wheel)
            return false;
        auto* box = static_cast<QWidget*>(watched);
        if (box->hasFocus())
            return false;
        if (QWidget* parent = box->parentWidget())
            QCoreApplication::sendEvent(parent, e);
        return true;
    }
};

}  // namespace

void TfrmSchedulerEditor::GuardWheel() {
    if (m_wheelGuard)
        return;
    m_wheelGuard = new WheelOnlyWhenFocused(this);
    QList<QWidget*> boxes;
    for (QComboBox* c : findChildren<QComboBox*>())
        boxes << c;
    for (QAbstractSpinBox* s : findChildren<QAbstractSpinBox*>())
        boxes << s;
    for (QWidget* box : boxes) {
        // A wheel turn would give it the focus first.
        if (box->focusPolicy() == Qt::WheelFocus)
            box->setFocusPolicy(Qt::StrongFocus);
        box->installEventFilter(m_wheelGuard);
    }
}

void TfrmSchedulerEditor::LoadDefinition() {
    GuardWheel();
    qzo::platform::WaitCursor wait;
    if (IsNew()) {
        ClearDefinition();
        SaveBaselines();
        SetModified(false);
        return;
    }
    qryObject->Close();
    qryObject->SetSQL(BuildJobSQL(m_skind.selectType, TJobStructure{}, DBVerEx()));
    BindObject(*qryObject);
    qzo::db::QueryCloser closer{*qryObject};
    // The row is there before anything is cleared: a read that fails (the
    // re-read after a create, a reload of an object dropped meanwhile) leaves
    // the inputs, their baselines and the modified state as they were.
    qryObject->Open();
    if (qryObject->Eof()) {
        ShowMessageBox(tr("定義情報を読み込めませんでした。"), mb::OK | mb::ICONERROR);
        qzo::platform::Abort();
    }
    // The kind's reset and its copy of the row may still fail after the inputs
    // were cleared (a short answer, a further read refused or stopped by Esc):
    // what was typed, its baselines and the modified state then come back.
    const QList<TShownInput> shown = ShownInputs();
    const std::function<void()> besides = KeptBesideInputs();
    const bool wasModified = Modified();
    try {
        ClearDefinition();
        LoadColumns(*qryObject);
    } catch (...) {
        PutBack(shown, besides);
        SetModified(wasModified);
        throw;
    }
    SaveBaselines();
    SetModified(false);
}

void TfrmSchedulerEditor::BindObject(TqzFormQuery& query) const {
    // Some releases' queries name no owner (job classes are SYS's).
    if (query.FindParam(QStringLiteral("OWNER")))
        query.ParamByName(QStringLiteral("OWNER")).SetAsString(SchemaText());
    query.ParamByName(QStringLiteral("NAME")).SetAsString(NameText());
}

bool TfrmSchedulerEditor::ObjectOnServer() {
    qzo::platform::WaitCursor wait;
    qryObject->Close();
    qryObject->SetSQL(BuildJobSQL(m_skind.selectType, TJobStructure{}, DBVerEx()));
    BindObject(*qryObject);
    qzo::db::QueryCloser closer{*qryObject};
    qryObject->Open();
    return !qryObject->Eof();
}

void TfrmSchedulerEditor::BuildStatements(QStringList& list) {
    m_shownBlock.clear();
    m_binds.clear();
    m_createCanLeaveObject = false;
    m_alterDisablesFirst = false;
    m_alterOfSeveralCalls = false;
    if (!CompilesOnPage(pagObject->currentWidget()))
        return;
    TJobStructure s;
    const int type = IsNew() ? MakeCreateSource(s) : MakeAlterSource(s);
    const TJobSQL bound = BuildJobSQLBound(type, s, DBVerEx());
    const QString run = SchedulerBlock(bound.text);
    if (run.isEmpty())
        return;
    // Every call of the builder ends with a line of its own.
    if (IsNew() && !TrimBlank(NameText()).isEmpty() &&
        bound.text.split(QStringLiteral("\r\n")).count(QStringLiteral(");")) > 1) {
        try {
            m_createCanLeaveObject = !ObjectOnServer();
        } catch (const qzo::Error& e) {
            // Esc stops the compile before anything runs.
            if (qzo::app::TellIfCancelled(e))
                qzo::platform::Abort();
            // Unknown: a failure then drops nothing.
        }
    }
    m_alterDisablesFirst = !IsNew() && AlterDisablesFirst(type, s);
    m_alterOfSeveralCalls =
        !IsNew() && bound.text.split(QStringLiteral("\r\n")).count(QStringLiteral(");")) > 1;
    m_shownBlock = SchedulerBlock(BuildJobSQLShown(type, s, DBVerEx()));
    m_binds = bound.binds;
    list = run.split(QLatin1Char('\n'));
}

void TfrmSchedulerEditor::FillScript(qzo::app::TDDLScript& script, const QStringList& lines) {
    // One block, run as one statement; the preview, its saved file and the log
    // get the masked text.
    if (m_binds.isEmpty())
        script.Append(m_shownBlock, lines.join(QLatin1Char('\n')));
    else
        script.AppendBound(m_shownBlock, lines.join(QLatin1Char('\n')), m_binds);
}

bool TfrmSchedulerEditor::SessionLost() const {
    const qzo::db::Connection* conn = OwnerForm() ? OwnerForm()->dbsMain() : nullptr;
    return !conn || !conn->Connected();
}

bool TfrmSchedulerEditor::AfterFailedRun() {
    const auto tell = qScopeGuard([this] {
        if (std::exchange(m_alterOfSeveralCalls, false) && !IsNew())
            platform::Guard([this] { TellWhatTheAlterLeft(); });
    });
    // A lost session can be neither asked nor put right.
    const bool lost = SessionLost();
    const auto staysDisabled = [this](const QString& reason) {
        QString text = tr("変更に失敗したため無効にしたオブジェクトを、有効に戻せませんでした。"
                          "オブジェクトは無効のままです。");
        if (!reason.isEmpty())
            text += QStringLiteral("\n") + reason;
        ShowMessageBox(text, mb::OK | mb::ICONERROR);
    };
    if (std::exchange(m_alterDisablesFirst, false) && !IsNew()) {
        // Each package call commits: the object was left disabled by the run.
        if (lost) {
            staysDisabled(QString());
            return false;
        }
        TJobStructure s;
        FillDropTarget(s);
        try {
            qzo::platform::WaitCursor wait;
            RunCommittingBlock(OwnerForm(), QStringLiteral("BEGIN ") + BuildJobSQL(sqlEnable, s, DBVerEx()) +
                                                QStringLiteral(" END;"));
        } catch (const qzo::Error& e) {
            staysDisabled(e.message());
        }
        return false;
    }
    if (lost) {
        m_createCanLeaveObject = false;
        return false;
    }
    if (!std::exchange(m_createCanLeaveObject, false) || !IsNew() || !ObjectOnServer())
        return false;
    TJobStructure s;
    FillDropTarget(s);
    try {
        qzo::platform::WaitCursor wait;
        RunCommittingBlock(OwnerForm(), QStringLiteral("BEGIN ") +
                                            BuildJobSQL(m_skind.dropType, s, DBVerEx()) +
                                            QStringLiteral(" END;"));
    } catch (const qzo::Error& e) {
        ShowMessageBox(
            tr("作成の途中で失敗しました。作成されたオブジェクトは、設定の一部が反映されないまま残って"
               "います。") +
                QStringLiteral("\n") + e.message(),
            mb::OK | mb::ICONERROR);
        return false;
    }
    ShowMessageBox(tr("作成の途中で失敗したため、作成されたオブジェクトを削除しました。\n"
                      "入力した内容はそのまま残っています。"),
                   mb::OK | mb::ICONWARNING);
    return false;
}

namespace {

// A tracked input's value as text, as it stands or as its baseline.
QString TrackedValue(const QWidget* w, bool baseline) {
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    if (auto* e = qobject_cast<const TqzStrEdit*>(w))
        return baseline ? e->SaveValue() : e->text();
    if (auto* c = qobject_cast<const TqzComboBox*>(w))
        return baseline ? c->SaveValue() : c->Text();
    if (auto* b = qobject_cast<const TqzCheckBox*>(w))
        return QString::number(baseline ? b->SaveValue() : b->checkState());
    if (auto* r = qobject_cast<const TqzRadioButton*>(w))
        return flag(baseline ? r->SaveValue() : r->isChecked());
    if (auto* m = qobject_cast<const TqzMemo*>(w))
        return baseline ? m->SaveValue() : m->Text();
    return {};
}

void SetTrackedValue(QWidget* w, const QString& value) {
    if (auto* e = qobject_cast<TqzStrEdit*>(w))
        e->setText(value);
    else if (auto* c = qobject_cast<TqzComboBox*>(w))
        c->setText(value);
    else if (auto* b = qobject_cast<TqzCheckBox*>(w))
        b->setCheckState(Qt::CheckState(value.toInt()));
    else if (auto* r = qobject_cast<TqzRadioButton*>(w))
        r->setChecked(value == QLatin1String("1"));
    else if (auto* m = qobject_cast<TqzMemo*>(w))
        m->SetText(value);
}

// What the user knows an input by: its row's label, else a box's own text,
// after the title of the group it sits in.
QString InputLabel(const QWidget* window, const QWidget* w) {
    QString text;
    if (auto* label = window->findChild<QLabel*>(QStringLiteral("lbl") + w->objectName().mid(3)))
        text = label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w); button && text.isEmpty())
        text = QString(button->text()).remove(QLatin1Char('&'));
    if (auto* group = qobject_cast<const QGroupBox*>(w->parentWidget()); group && !group->title().isEmpty())
        text = text.isEmpty() ? group->title() : QStringLiteral("%1 - %2").arg(group->title(), text);
    return text.isEmpty() ? w->objectName() : text;
}

}  // namespace

QList<TfrmSchedulerEditor::TShownInput> TfrmSchedulerEditor::ShownInputs() const {
    QList<TShownInput> shown;
    for (QWidget* w : std::as_const(m_inputs))
        shown << TShownInput{w, TrackedValue(w, false), TrackedValue(w, true)};
    return shown;
}

void TfrmSchedulerEditor::PutBack(const QList<TShownInput>& shown, const std::function<void()>& besides) {
    {
        // A kind's handlers would read the server again (the session's time
        // after a change of timing) or reset the inputs after a changed one.
        std::vector<QSignalBlocker> quiet;
        quiet.reserve(size_t(shown.size()));
        for (const TShownInput& in : shown)
            quiet.emplace_back(in.input);
        for (const TShownInput& in : shown)
            SetTrackedValue(in.input, in.loaded);
        SaveBaselines();
        for (const TShownInput& in : shown)
            SetTrackedValue(in.input, in.typed);
    }
    if (besides)
        besides();
}

bool TfrmSchedulerEditor::RereadAfterFailedAlter() {
    LoadDefinition();
    return true;
}

void TfrmSchedulerEditor::TellWhatTheAlterLeft() {
    // A lost session has nothing to read again; its loss is told once.
    if (SessionLost())
        return;
    // Edits outside the tracked inputs (an argument grid) stay pending too.
    const bool wasModified = Modified();
    const QList<TShownInput> inputs = ShownInputs();
    try {
        if (!RereadAfterFailedAlter())
            return;
    } catch (const qzo::Error& e) {
        // The inputs keep what was typed (a failed read clears nothing). A
        // read the user stopped with Esc is no failure of its own, yet the
        // calls before the refused one stay done all the same.
        if (qzo::app::TellIfCancelled(e)) {
            ShowMessageBox(tr("変更の途中で失敗しました。失敗した呼び出しより前の変更は反映されていますが、"
                              "オブジェクトの現在の定義の読み込みは中断されました。"),
                           mb::OK | mb::ICONWARNING);
            return;
        }
        ShowMessageBox(tr("変更の途中で失敗しました。失敗した呼び出しより前の変更は反映されていますが、"
                          "オブジェクトの現在の定義を読み込めませんでした。") +
                           QStringLiteral("\n") + e.message(),
                       mb::OK | mb::ICONERROR);
        return;
    }
    // Applied: the server holds what was typed. Refused: it holds something
    // else. Changed: not edited, yet the failed run changed it (an old timing
    // cleared before the new one was refused).
    QStringList applied, refused, changed;
    const auto shown = [this](const TShownInput& in, const QString& now) {
        return tr("%1（サーバーの値: %2）").arg(InputLabel(this, in.input), now.isEmpty() ? tr("なし") : now);
    };
    for (const TShownInput& in : std::as_const(inputs)) {
        // The server never gives a password back: whether it went through is not known.
        if (auto* edit = qobject_cast<const QLineEdit*>(in.input);
            edit && edit->echoMode() != QLineEdit::Normal)
            continue;
        const QString now = TrackedValue(in.input, false);
        if (in.typed == in.loaded) {
            if (now != in.loaded)
                changed << shown(in, now);
        } else if (now == in.typed) {
            applied << InputLabel(this, in.input);
        } else {
            refused << (now == in.loaded ? InputLabel(this, in.input) : shown(in, now));
        }
    }
    // The server's definition is the baseline now; the edits that did not
    // reach it are typed again. A second round puts back what an input's
    // change of kind reset in the edits that follow it (the dates after the
    // timing).
    for (int round = 0; round < 2; ++round)
        for (const TShownInput& in : std::as_const(inputs))
            if (in.typed != in.loaded && TrackedValue(in.input, false) != in.typed)
                SetTrackedValue(in.input, in.typed);
    SetModified(wasModified || !refused.isEmpty());
    // Nothing changed on the server: its error says it all.
    if (applied.isEmpty() && changed.isEmpty())
        return;
    QString text = tr("変更の一部だけが反映されました。スケジューラの呼び出しはそれぞれコミットされるため、"
                      "拒否された呼び出しより前の変更はサーバーに残っています。");
    if (!applied.isEmpty())
        text += tr("\n反映された項目: %1").arg(applied.join(tr("、")));
    if (!changed.isEmpty())
        text += tr("\n変更された項目: %1").arg(changed.join(tr("、")));
    if (!refused.isEmpty())
        text += tr("\n反映されなかった項目: %1\n反映されなかった項目は入力した値のまま残っています。")
                    .arg(refused.join(tr("、")));
    ShowMessageBox(text, mb::OK | mb::ICONWARNING);
}

bool TfrmSchedulerEditor::ContinueAfterRun() {
    if (qzo::db::Connection* conn = OwnerForm() ? OwnerForm()->dbsMain() : nullptr)
        conn->CommittedByCall();
    return true;
}

void TfrmSchedulerEditor::actDeleteExecute() {
    if (!actDeleteUpdate())
        return;
    bool force = false, defer = false;
    QList<MessageCheck> checks;
    if (m_skind.forceBox)
        checks << MessageCheck{tr("FORCE オプション"), &force};
    if (m_skind.deferBox)
        checks << MessageCheck{tr("DEFER オプション"), &defer};
    const QString question = tr(m_skind.deleteQuestion);
    const unsigned flags = mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2;
    const int answer =
        checks.isEmpty() ? ShowMessageBox(question, flags) : ShowMessageDlgCheck(question, flags, checks);
    if (answer != mb::IDYES || !qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), tr("オブジェクトの削除")))
        return;
    {
        qzo::platform::WaitCursor wait;
        TJobStructure s;
        FillDropTarget(s);
        s.DropOption.bForce = force;
        s.DropOption.bDefer = defer;
        RunCommittingBlock(OwnerForm(), QStringLiteral("BEGIN ") +
                                            BuildJobSQL(m_skind.dropType, s, DBVerEx()) +
                                            QStringLiteral(" END;"));
    }
    ShowMessageBox(tr(m_skind.deletedMessage), mb::OK | mb::ICONINFORMATION);
    SetModified(false);
    Frame()->close();
}

}  // namespace qzo::scheduler
