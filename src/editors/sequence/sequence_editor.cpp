/*
 * Edits one sequence through a definition page, a source page, a grant page and a cross page, and
 * turns the edits into SQL. LoadDefinition fills the controls from the dictionary and then records
 * them twice as the baseline: through Save on each control and as m_loaded. BuildStatements
 * compares against that baseline, the definition page by control and the source page by parsed
 * values, and prefers ALTER to a DROP and CREATE. When it does choose the drop it sets m_drops,
 * which ConfirmStatements then reads to warn the user. Scalable sequences and restarting in place
 * depend on ScaleKnown.
 */
#include "editors/sequence/sequence_editor.h"

#include "app/commit_question.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/common/editor_kit.h"
#include "editors/ddl/cross_frame.h"
#include "editors/ddl/grant_frame.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace qzo::app;

namespace qzo::editors {

namespace mb = qzo::platform::mb;

}  // namespace qzo::editors
using namespace qzo::controls;

namespace qzo::editors {

namespace {

constexpr int kSeqObjType = 58;  // otSequence

QString Trimmed(qzo::db::Query& q, int field) {
    return q.Fields(field).AsString().trimmed();
}

}  // namespace

const TObjectEditorKind& TfrmSeq::SeqKind() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid for every form.
    static const TObjectEditorKind kind{QStringLiteral("SEQUENCE - "), kSeqObjType, QStringLiteral("SEQ"),
                                        QString(), QStringLiteral("SEQUENCE(&O)")};
    return kind;
}

QString TfrmSeq::CaptionOf(TqzDBForm* owner, const QString& schema, const QString& objectName) {
    return TfrmObjectEditor::CaptionOf(SeqKind(), owner, schema, objectName);
}

TfrmSeq* TfrmSeq::Open(TqzDBForm* owner, const QString& schema, const QString& objectName, int openMode) {
    // The last four arguments are those of the constructor, with scriptMode false for a real
    // window.
    return OpenForm<TfrmSeq>(owner, CaptionOf(owner, schema, objectName), schema, objectName, openMode,
                             false);
}

void TfrmSeq::GetScript(TqzDBForm* owner, const QString& schema, const QString& objectName,
                        QIODevice* stream) {
    // The script comes from a form in script mode: Initialize loads it and the finished CREATE
    // text is read out of the source memo. The unique_ptr frees the form even when Initialize
    // throws.
    std::unique_ptr<TfrmSeq> form(new TfrmSeq(schema, objectName, omDefine, true));
    form->Initialize(owner);
    WriteScript(MemoLines(form->fraMemo->txtSQL), stream);
}

TfrmSeq::TfrmSeq(const QString& schema, const QString& objectName, int openMode, bool scriptMode)
    : TfrmObjectEditor(SeqKind(), schema, objectName, openMode, scriptMode) {
    setObjectName(QStringLiteral("frmSeq"));
    resize(520, 360);
    BuildPages();
}

TfrmSeq::~TfrmSeq() = default;

// The controls get their start values before their signals are connected, so building the form
// does not report a change.
void TfrmSeq::BuildPages() {
    actInc = MakeAction("actInc", tr("加算(&I)"), tr("SEQUENCEの現在値に増分値を加算します。"), 32);
    actReset = MakeAction("actReset", tr("リセット(&S)"), QString(), 16);
    mnuObject->addSeparator();
    mnuObject->addAction(actInc);

    tabDefine = new QWidget;
    tabDefine->setObjectName(QStringLiteral("tabDefine"));
    auto* defineLayout = new QVBoxLayout(tabDefine);
    pnlDefine = new QWidget(tabDefine);
    pnlDefine->setObjectName(QStringLiteral("pnlDefine"));
    auto* grid = new QGridLayout(pnlDefine);
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, pnlDefine);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    // A maxLength of 0 leaves the control's own limit in place. The signal is connected after
    // setText for the start value, but from then on setText from code reports a change too, which
    // LoadDefinition has to undo.
    auto number = [this](const char* name, bool minus, int maxLength, const QString& value) {
        auto* e = new TqzNumEdit(pnlDefine);
        e->setObjectName(QString::fromLatin1(name));
        e->setAllowMinus(minus);
        if (maxLength > 0)
            e->setMaxLength(maxLength);
        e->setText(value);
        connect(e, &QLineEdit::textChanged, this, [this] { OnChange(); });
        return e;
    };
    auto check = [this](const char* name, const QString& caption, bool on) {
        auto* c = new TqzCheckBox(caption, pnlDefine);
        c->setObjectName(QString::fromLatin1(name));
        c->setChecked(on);
        return c;
    };
    lblLastNo = label("lblLastNo", tr("初 期 値"));
    txtLastNo = number("txtLastNo", true, 0, QStringLiteral("1"));
    txtMin = number("txtMin", true, 28, QStringLiteral("1"));
    chkNoMin = check("chkNoMin", QStringLiteral("NoMinValue"), true);
    txtMax = number("txtMax", true, 28, QString::fromLatin1(kSequenceNoMax));
    chkNomax = check("chkNomax", QStringLiteral("NoMaxValue"), true);
    txtInc = number("txtInc", true, 28, QStringLiteral("1"));
    chkCycle = check("chkCycle", tr("繰り返し"), false);
    chkOrder = check("chkOrder", tr("順序保証"), false);
    txtCache = number("txtCache", false, 0, QStringLiteral("20"));
    lblCurrent = label("lblCurrent", tr("現 在 値"));
    pnlCurrent = label("pnlCurrent", QString());
    pnlCurrent->setFrameShape(QFrame::Panel);
    pnlCurrent->setFrameShadow(QFrame::Sunken);
    chkScalable = check("chkScalable", tr("スケーラブル"), false);
    chkExtend = check("chkExtend", QStringLiteral("EXTEND"), false);
    // EXTEND is an option of SCALE, so it stays disabled until chkScalable is ticked.
    chkExtend->setEnabled(false);
    auto button = [this](QAction* action, const char* name) {
        auto* b = new QToolButton(pnlDefine);
        b->setObjectName(QString::fromLatin1(name));
        b->setDefaultAction(action);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    btnInc = button(actInc, "btnInc");
    btnReset = button(actReset, "btnReset");
    // Both no-limit boxes start ticked, so the limits they replace start disabled.
    txtMin->setEnabled(false);
    txtMax->setEnabled(false);

    grid->addWidget(lblLastNo, 0, 0);
    grid->addWidget(txtLastNo, 0, 1, 1, 2);
    grid->addWidget(label("lblRange", tr("範囲(最小)")), 1, 0);
    grid->addWidget(txtMin, 1, 1);
    grid->addWidget(chkNoMin, 1, 2);
    grid->addWidget(label("Label1", tr("(最大)")), 2, 0);
    grid->addWidget(txtMax, 2, 1);
    grid->addWidget(chkNomax, 2, 2);
    grid->addWidget(label("lblInc", tr("増 分 値")), 3, 0);
    grid->addWidget(txtInc, 3, 1, 1, 2);
    grid->addWidget(chkCycle, 4, 1);
    grid->addWidget(chkOrder, 4, 2);
    grid->addWidget(label("lblCache", tr("キャッシュサイズ")), 5, 0);
    grid->addWidget(txtCache, 5, 1, 1, 2);
    grid->addWidget(chkScalable, 6, 1);
    grid->addWidget(chkExtend, 6, 2);
    grid->addWidget(lblCurrent, 7, 0);
    grid->addWidget(pnlCurrent, 7, 1);
    grid->addWidget(btnInc, 7, 2);
    grid->addWidget(btnReset, 8, 2);
    defineLayout->addWidget(pnlDefine);
    defineLayout->addStretch(1);
    AddPage(tabDefine, tr("定義情報"));

    fraMemo = new qzo::sql::TfraMemo;
    fraMemo->setObjectName(QStringLiteral("fraMemo"));
    tabSource = AddFramePage("tabSource", tr("ソース"), fraMemo);
    fraGrant = new TfraGrant;
    tabGrant = AddFramePage("tabGrant", tr("権限"), fraGrant);
    fraCross = new TfraCross;
    tabCross = AddFramePage("tabCross", tr("相関"), fraCross);

    qrySeq = std::make_unique<TqzFormQuery>(this);

    // The boxes are connected by clicked, which Qt emits for the user's click and not for
    // setChecked. Loading therefore runs none of these handlers and has to set the dependent
    // states itself.
    connect(chkNoMin, &QCheckBox::clicked, this, [this] { chkNoMinClick(); });
    connect(chkNomax, &QCheckBox::clicked, this, [this] { chkNomaxClick(); });
    connect(chkScalable, &QCheckBox::clicked, this, [this] { chkScalableClick(); });
    connect(chkCycle, &QCheckBox::clicked, this, [this] { OnChange(); });
    connect(chkOrder, &QCheckBox::clicked, this, [this] { OnChange(); });
    connect(chkExtend, &QCheckBox::clicked, this, [this] { OnChange(); });
    // textEdited fires only for typing, so a name set from code does not mark the form as changed.
    connect(txtName, &QLineEdit::textEdited, this, [this] { OnChange(); });
    connect(cmbSchema, &QComboBox::editTextChanged, this, [this] { OnChange(); });
    connect(fraMemo->txtSQL, &TqzMemo::textChanged, this, [this] { OnChange(); });
    // The condition is asked again when the action fires, because the enabled state may be older
    // than the last edit.
    connect(actInc, &QAction::triggered, this, [this] {
        if (actIncUpdate())
            platform::Guard([this] { actIncExecute(); });
    });
    connect(actReset, &QAction::triggered, this, [this] {
        if (actResetUpdate())
            platform::Guard([this] { actResetExecute(); });
    });
}

// Stands for two abilities that came with the same server release: the SCALE and EXTEND options,
// and restarting a sequence in place. Without an owner form the answer is false.
bool TfrmSeq::ScaleKnown() const {
    return OwnerForm() && OwnerForm()->DBVer >= app::release::kOracle18;
}

// The text must be made for the same server version that ScaleKnown looks at, since LoadDefinition
// reads the scale and extend columns only when that returns true. Without an owner form version 0
// is passed.
void TfrmSeq::SetQueryTexts() {
    qrySeq->SetSQL(SequenceLoadQuery(OwnerForm() ? OwnerForm()->DBVer : 0));
}

void TfrmSeq::AfterNames() {
    SetQueryTexts();
}

QWidget* TfrmSeq::FirstPage(int openMode) const {
    // A sequence has no data page: omData opens the definition.
    return PageOfOpenMode(openMode, tabDefine, tabSource, tabDefine, tabCross, tabGrant);
}

void TfrmSeq::ChangedIsNew() {
    TfrmObjectEditor::ChangedIsNew();
    // The same field holds the start value of a new sequence and the dictionary's last number of
    // an existing one, so its label has to follow the state.
    lblLastNo->setText(IsNew() ? tr("初 期 値") : tr("最終番号"));
    for (QWidget* w : {static_cast<QWidget*>(lblCurrent), static_cast<QWidget*>(pnlCurrent), btnInc})
        w->setVisible(!IsNew());
    btnReset->setVisible(!IsNew() && ScaleKnown());
    chkScalable->setVisible(ScaleKnown());
    chkExtend->setVisible(ScaleKnown());
}

// The definition is loaded whichever page is shown, because the other pages and the source text
// build on it. ShowData comes second, once LoadDefinition has filled the memo.
void TfrmSeq::LoadPage() {
    LoadDefinition();
    if (!m_scriptMode && pagObject->currentWidget() == tabSource)
        fraMemo->ShowData();
}

void TfrmSeq::LoadDefinition() {
    qzo::platform::WaitCursor wait;
    // Filling the number fields fires OnChange, so the modified mark is taken back on leaving. As
    // a scope guard it also runs when the load is aborted halfway.
    const auto end = qScopeGuard([this] { SetModified(false); });
    // A new sequence has no row to read: the controls keep what they hold and only the baseline
    // below is taken.
    if (!IsNew()) {
        qrySeq->Close();
        qrySeq->ParamByName(QStringLiteral("OWNER")).SetAsString(SchemaText());
        qrySeq->ParamByName(QStringLiteral("NAME")).SetAsString(NameText());
        // Closes the query on every way out of this block, the abort below included.
        qzo::db::QueryCloser closer{*qrySeq};
        qrySeq->Open();
        if (qrySeq->Eof()) {
            if (SourceMode == TSourceMode::smShow)
                ShowMessageBox(tr("定義情報を読み込めませんでした。"), mb::OK | mb::ICONERROR);
            // Abort leaves the whole load, so the lines below can count on a row. Outside smShow
            // it does so without a message.
            qzo::platform::Abort();
        }
        txtLastNo->setText(Trimmed(*qrySeq, sqcLastNumber));
        txtMin->setText(Trimmed(*qrySeq, sqcMinValue));
        txtMax->setText(Trimmed(*qrySeq, sqcMaxValue));
        txtInc->setText(Trimmed(*qrySeq, sqcIncrementBy));
        chkCycle->setChecked(qrySeq->Fields(sqcCycle).AsString() == QLatin1String("Y"));
        chkOrder->setChecked(qrySeq->Fields(sqcOrder).AsString() == QLatin1String("Y"));
        const QString cache = Trimmed(*qrySeq, sqcCacheSize);
        // The dictionary reports a sequence without a cache as 0, which is shown as an empty
        // field: 20 stays 20, 0 becomes blank.
        txtCache->setText(cache == QLatin1String("0") ? QString() : cache);
        // Both tests read the text fields, so increment and limits have to be filled in before
        // this. The increment takes part because the default limits of a descending sequence
        // differ from those of an ascending one.
        chkNomax->setChecked(SequenceHasNoMax(txtInc->text(), txtMax->text()));
        chkNoMin->setChecked(SequenceHasNoMin(txtInc->text(), txtMin->text()));
        if (ScaleKnown()) {
            chkScalable->setChecked(qrySeq->Fields(sqcScale).AsString() == QLatin1String("Y"));
            // Extend counts only together with scalable, which keeps the pair consistent with
            // chkScalableClick.
            chkExtend->setChecked(chkScalable->isChecked() &&
                                  qrySeq->Fields(sqcExtend).AsString() == QLatin1String("Y"));
        }
    }
    // The CREATE text does not use the current value, so script mode is spared the extra query.
    if (!IsNew() && !m_scriptMode)
        ShowCurrentValue();
    // setChecked emits no clicked signal, so the states the click handlers would set are derived
    // again here.
    txtMin->setEnabled(!chkNoMin->isChecked());
    txtMax->setEnabled(!chkNomax->isChecked());
    chkExtend->setEnabled(chkScalable->isChecked());
    // Save marks the present content as the unchanged one that IsChanged compares with. It must
    // follow the last assignment above, or loaded values would later be sent as edits.
    for (TqzStrEdit* e : {static_cast<TqzStrEdit*>(txtLastNo), static_cast<TqzStrEdit*>(txtMin),
                          static_cast<TqzStrEdit*>(txtMax), static_cast<TqzStrEdit*>(txtInc)})
        e->Save();
    chkCycle->Save();
    chkOrder->Save();
    txtCache->Save();
    chkNomax->Save();
    chkNoMin->Save();
    chkScalable->Save();
    chkExtend->Save();
    // The same baseline as one value, for the source page, where the edited text is compared as a
    // whole and not control by control.
    m_loaded = Values();
    QWidget* page = pagObject->currentWidget();
    // The memo is rewritten only when its page is in front or the form works on text, and always
    // from the controls just loaded.
    if (page == tabSource || SourceMode == TSourceMode::smText) {
        QStringList lines;
        MakeCreateSource(lines);
        LoadMemo(fraMemo->txtSQL, lines);
    }
    if (page == tabGrant)
        fraGrant->ShowData(SchemaText(), NameText());
    if (page == tabCross)
        fraCross->ShowData(SchemaText(), NameText());
}

void TfrmSeq::ShowCurrentValue() {
    // The server knows a current value only after NEXTVAL in this session: an
    // error here is the usual answer, not a fault. Esc leaves the value shown.
    QString value = tr("(不明)");
    try {
        // A query of its own, so the expected error cannot disturb qrySeq.
        qzo::db::Query q(OwnerForm()->dbsMain());
        q.SetSQL(SequenceCurrvalQuery(SchemaText(), NameText()));
        q.Open();
        if (!q.Eof())
            value = q.Fields(0).AsString();
        q.Close();
    } catch (const qzo::Error& e) {
        if (qzo::app::TellIfCancelled(e))
            return;
    }
    pnlCurrent->setText(value);
}

TSequenceValues TfrmSeq::Values() const {
    TSequenceValues v;
    v.lastNo = txtLastNo->text();
    v.minValue = txtMin->text();
    v.maxValue = txtMax->text();
    v.increment = txtInc->text();
    v.cache = txtCache->text();
    v.cycle = chkCycle->isChecked();
    v.order = chkOrder->isChecked();
    v.noMax = chkNomax->isChecked();
    v.noMin = chkNoMin->isChecked();
    v.scalable = chkScalable->isChecked();
    v.extend = chkExtend->isChecked();
    return v;
}

// The limit keeps its text while disabled, so unticking the box brings the earlier number back for
// editing.
void TfrmSeq::chkNoMinClick() {
    txtMin->setEnabled(!chkNoMin->isChecked());
    OnChange();
}

void TfrmSeq::chkNomaxClick() {
    txtMax->setEnabled(!chkNomax->isChecked());
    OnChange();
}

void TfrmSeq::chkScalableClick() {
    chkExtend->setEnabled(chkScalable->isChecked());
    // Unticking scalable drops extend with it, since a disabled box that stayed ticked would still
    // be read by Values.
    if (!chkScalable->isChecked())
        chkExtend->setChecked(false);
    OnChange();
}

// Tells whether the sequence has to be created and not altered. Changing the last number from 100
// to 500 forces a rebuild before release 18 and is an ordinary ALTER from then on; any other
// changed setting alone stays an ALTER.
bool TfrmSeq::NeedsRebuild() const {
    // From 18c a new start value is a restart in place.
    return IsNew() || SourceMode == TSourceMode::smText || (txtLastNo->IsChanged() && !ScaleKnown());
}

void TfrmSeq::MakeCreateSource(QStringList& lines) const {
    lines << SequenceCreateSource(GetSchemaPrefix(SchemaText()), NameText(), Values(), ScaleKnown());
}

// Flags say which settings differ from the saved baseline, while Values carries the whole new
// state, so SequenceAlterSource can tell a changed setting from one that merely has a value.
void TfrmSeq::MakeAlterSource(QStringList& lines) const {
    TSequenceChanges c;
    c.increment = txtInc->IsChanged();
    c.maxValue = txtMax->IsChanged();
    c.minValue = txtMin->IsChanged();
    c.cycle = chkCycle->IsChanged();
    c.cache = txtCache->IsChanged();
    c.order = chkOrder->IsChanged();
    // A ticked "no limit" of the other direction is another limit: the
    // server's NOMAXVALUE and NOMINVALUE follow the sign of the increment.
    const auto descending = [](const QString& increment) {
        return increment.trimmed().startsWith(QLatin1Char('-'));
    };
    // Going from 1 to -1 with NoMaxValue ticked throughout leaves the box unchanged, yet the limit
    // is sent again because it now means another number. Going from 1 to 5 keeps the sign and
    // sends nothing extra.
    const bool turned = descending(m_loaded.increment) != descending(txtInc->text());
    c.noMax = chkNomax->IsChanged() || (turned && chkNomax->isChecked());
    c.noMin = chkNoMin->IsChanged() || (turned && chkNoMin->isChecked());
    c.scalable = chkScalable->IsChanged();
    c.extend = chkExtend->IsChanged();
    c.start = txtLastNo->IsChanged();
    lines << SequenceAlterSource(SchemaText(), NameText(), Values(), c, ScaleKnown());
}

QString TfrmSeq::DropStatement() const {
    return SequenceDropStatement(SchemaText(), NameText());
}

// Only the page in front decides what is built, so edits on one page are not mixed with those of
// another. The cross page adds nothing.
void TfrmSeq::BuildStatements(QStringList& list) {
    QWidget* page = pagObject->currentWidget();
    // Cleared on each run, or a drop chosen earlier would make ConfirmStatements warn about a
    // plain ALTER.
    m_drops = false;
    if (page == tabDefine) {
        const bool rebuild = NeedsRebuild();
        // A new sequence also takes the CREATE branch, but has nothing to drop and so needs no
        // warning.
        if (rebuild && !IsNew()) {
            m_drops = true;
            DropFirst();
        }
        if (rebuild)
            MakeCreateSource(list);
        else
            MakeAlterSource(list);
    } else if (page == tabGrant) {
        fraGrant->GetSource(list);
    } else if (page == tabSource) {
        const QStringList edited = MemoLines(fraMemo->txtSQL);
        if (!IsNew()) {
            // Between a DROP and its CREATE other sessions get ORA-02289, the
            // PL/SQL that uses the sequence goes invalid and cached numbers are
            // lost: what ALTER can change goes as ALTER, and nothing goes when
            // nothing changed.
            const auto edit = SequenceSourceValues(edited, SchemaText(), NameText(), ScaleKnown());
            // Without a result the text could not be taken as values of this sequence; it then
            // runs as typed, after a drop.
            if (edit) {
                // The comparison is with m_loaded and not with the controls, because the edit was
                // made in the text.
                const TSequenceChanges changes = SequenceChangesOf(m_loaded, *edit);
                // A changed start value on a server that cannot restart in place falls through to
                // the drop below; every other change returns here with an ALTER.
                if (!changes.start || ScaleKnown()) {
                    list << SequenceAlterSource(SchemaText(), NameText(), *edit, changes, ScaleKnown());
                    return;
                }
            }
            m_drops = true;
            DropFirst();
        }
        // Reached by a new sequence directly and by an existing one only after DropFirst.
        list << edited;
    }
}

// Depends on m_drops, so it is meaningful only after BuildStatements has run for the same request.
// The second button, No, is the default, so pressing Enter does not drop anything.
bool TfrmSeq::ConfirmStatements(const QStringList&) {
    if (!m_drops)
        return true;
    return ShowMessageBox(tr("シーケンス %1 を削除してから作成し直します。\n"
                             "作成し直すまでの間、他のセッションはこのシーケンスを使えず、"
                             "これを使うPL/SQLは無効になり、キャッシュされた番号は失われます。\n"
                             "実行しますか？")
                              .arg(NameText()),
                          mb::YESNO | mb::ICONWARNING | mb::DEFBUTTON2) == mb::IDYES;
}

// Made from the controls by the same builder as the memo text, so the two agree as long as nothing
// has been edited since the load.
QStringList TfrmSeq::LoadedSource() {
    QStringList lines;
    MakeCreateSource(lines);
    return lines;
}

bool TfrmSeq::ObjectExists() {
    return HasRow(SequenceExistsQuery(),
                  {{QStringLiteral("OWNER"), SchemaText()}, {QStringLiteral("NAME"), NameText()}});
}

TqzMemo* TfrmSeq::CodeAssistMemo() const {
    return fraMemo->txtSQL;
}

void TfrmSeq::UpdateActions() {
    TfrmObjectEditor::UpdateActions();
    actInc->setEnabled(actIncUpdate());
    actReset->setEnabled(actResetUpdate());
}

// A sequence that is not created yet has no next value, and pending edits have to be applied or
// discarded first.
bool TfrmSeq::actIncUpdate() const {
    return !IsNew() && !Modified();
}

// Pending edits block the reset because actResetExecute ends in LoadDefinition, which would
// overwrite them.
bool TfrmSeq::actResetUpdate() const {
    return !IsNew() && !Modified() && ScaleKnown();
}

void TfrmSeq::actIncExecute() {
    {
        qzo::platform::WaitCursor wait;
        qzo::db::Query q(OwnerForm()->dbsMain());
        q.SetSQL(SequenceNextvalQuery(SchemaText(), NameText()));
        // Running the NEXTVAL query is what advances the sequence, so its result is not read. A
        // rollback does not take the step back. It also gives this session a current value, which
        // ShowCurrentValue could not get before.
        q.Open();
        q.Close();
    }
    // Called after the inner block, so the query and the wait cursor are gone before the page is
    // refreshed.
    pagObjectChange();
}

void TfrmSeq::actResetExecute() {
    // The suggested value is the end from which the sequence counts: an increment of 1 offers the
    // minimum, one of -1 the maximum.
    QString value = txtInc->ValueInt() < 1 ? txtMax->text() : txtMin->text();
    if (!InputQueryEx(tr("シーケンスのリセット"), tr("再開値"), value, {}, true, true))
        return;
    value = value.trimmed();
    // An empty answer skips the check and is handed to SequenceResetStatement as it is.
    if (!value.isEmpty()) {
        bool ok = false;
        // The conversion is only a test; the statement receives the text and not the number.
        value.toLongLong(&ok);
        if (!ok) {
            ShowMessageBox(tr("再開値は整数で入力して下さい。"), mb::OK | mb::ICONWARNING);
            qzo::platform::Abort();
        }
    }
    // Oracle commits the open transaction when it runs DDL such as this reset, so the user is
    // asked while refusing still changes nothing.
    if (!qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), tr("シーケンスのリセット")))
        return;
    {
        qzo::platform::WaitCursor wait;
        OwnerForm()->ExecuteSQL(SequenceResetStatement(SchemaText(), NameText(), value));
        // The controls and the saved baseline are read again, because the reset changes the last
        // number behind them. The closing message waits until the block has ended and the wait
        // cursor is gone.
        LoadDefinition();
    }
    ShowMessageBox(tr("シーケンスをリセットしました。\r\n※「現在値」は、次に加算されるまで更新されません。"),
                   mb::OK | mb::ICONINFORMATION);
}

}  // namespace qzo::editors
