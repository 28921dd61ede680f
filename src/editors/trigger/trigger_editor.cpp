#include "editors/trigger/trigger_editor.h"

#include "app/catalog.h"
#include "app/commit_question.h"
#include "app/ddl_services.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/services.h"
#include "app/text_services.h"
#include "connection/object_window.h"
#include "controls/list_search.h"
#include "controls/memo.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/common/field_list.h"
#include "editors/common/statement_lines.h"
#include "editors/ddl/cross_frame.h"
#include "editors/ddl/ddl_connection.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::editors {

namespace mb = qzo::platform::mb;
using qzo::controls::TqzCheckBox;
using qzo::controls::TqzComboBox;
using qzo::controls::TqzRadioButton;
using qzo::controls::TqzStrEdit;

}  // namespace qzo::editors

namespace qzo::editors {

namespace {

// The statements of a statement list: the runs of lines up to a line that is
// "/" once blanks are trimmed, outside the body's literals and comments.
QStringList SplitStatements(const QStringList& lines) {
    QStringList out;
    QStringList current;
    auto flush = [&] {
        if (!TrimBlank(current.join(QLatin1Char('\n'))).isEmpty())
            out << current.join(QLatin1Char('\n'));
        current.clear();
    };
    const QList<bool> code = LinesStartingInCode(lines);
    for (int i = 0; i < lines.size(); ++i) {
        if (code.at(i) && lines.at(i).trimmed() == QLatin1String("/"))
            flush();
        else
            current << lines.at(i);
    }
    flush();
    return out;
}

}  // namespace

const TObjectEditorKind& TfrmTrigger::TriggerKind() {
    static const TObjectEditorKind kind{QStringLiteral("TRIGGER - "),
                                        57,
                                        QStringLiteral("TRIGGER"),
                                        QStringLiteral("DROP TRIGGER "),
                                        QStringLiteral("TRIGGER(&O)"),
                                        true,
                                        false};
    return kind;
}

QString TfrmTrigger::CaptionOf(TqzDBForm* owner, const QString& schema, const QString& objectName) {
    return TfrmObjectEditor::CaptionOf(TriggerKind(), owner, schema, objectName);
}

TfrmTrigger* TfrmTrigger::Open(TqzDBForm* owner, const QString& schema, const QString& objectName,
                               int openMode, const QString& tableName) {
    return OpenForm<TfrmTrigger>(owner, CaptionOf(owner, schema, objectName), schema, objectName, openMode,
                                 tableName, false);
}

void TfrmTrigger::GetScript(TqzDBForm* owner, const QString& schema, const QString& objectName,
                            QIODevice* stream) {
    std::unique_ptr<TfrmTrigger> form(new TfrmTrigger(schema, objectName, omDefine, QString(), true));
    form->Initialize(owner);
    WriteScript(MemoLines(form->fraSourceMemo->txtSQL), stream);
}

TfrmTrigger::TfrmTrigger(const QString& schema, const QString& objectName, int openMode,
                         const QString& tableName, bool scriptMode)
    : TfrmObjectEditor(TriggerKind(), schema, objectName, openMode, scriptMode), m_tableName(tableName) {
    setObjectName(QStringLiteral("frmTrigger"));
    resize(760, 560);
    BuildPages();
    SetQueryTexts();
}

TfrmTrigger::~TfrmTrigger() = default;

void TfrmTrigger::BuildPages() {
    actExec = MakeAction("actExec", tr("実行(&E)"), tr("トリガーを実行します。"), 28);
    AddToolAction(actExec, "btnExec");
    connect(actExec, &QAction::triggered, this, [this] {
        if (actExecUpdate())
            platform::Guard([this] { actExecExecute(); });
    });
    const bool upper = !G_Option.UseLowerName;
    // What is typed or pasted turns upper case, and only that: a literal the
    // box holds (a condition's 'value') keeps its case.
    auto upperEdit = [this, upper](TqzStrEdit* edit) {
        auto shown = std::make_shared<QString>();
        connect(edit, &QLineEdit::textEdited, edit, [edit, upper, shown](const QString& text) {
            if (!upper || text == text.toUpper())
                return;
            const QString& before = *shown;
            qsizetype head = 0;
            while (head < text.size() && head < before.size() && text.at(head) == before.at(head))
                ++head;
            qsizetype tail = 0;
            while (tail < text.size() - head && tail < before.size() - head &&
                   text.at(text.size() - 1 - tail) == before.at(before.size() - 1 - tail))
                ++tail;
            const QString upperText =
                text.left(head) + text.mid(head, text.size() - head - tail).toUpper() + text.right(tail);
            if (upperText == text)
                return;
            const int pos = edit->cursorPosition();
            edit->setText(upperText);
            edit->setCursorPosition(pos);
        });
        connect(edit, &QLineEdit::textChanged, this, [this, edit, shown] {
            *shown = edit->text();
            OnChange();
        });
    };

    tabDefine = new QWidget;
    tabDefine->setObjectName(QStringLiteral("tabDefine"));
    auto* defLayout = new QVBoxLayout(tabDefine);
    defLayout->setContentsMargins(0, 0, 0, 0);
    grpHead = new QGroupBox(tr("起動条件"), tabDefine);
    grpHead->setObjectName(QStringLiteral("grpHead"));
    auto* head = new QGridLayout(grpHead);
    auto label = [this](const QString& text, const char* name) {
        auto* l = new QLabel(text, grpHead);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto combo = [this, upper](const char* name) {
        auto* c = new TDropDownCombo(grpHead);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(true);
        c->setMaxVisibleItems(20);
        if (upper)
            c->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
        connect(c, &QComboBox::currentTextChanged, this, [this] { OnChange(); });
        return c;
    };
    cmbTableOwner = combo("cmbTableOwner");
    cmbTableName = combo("cmbTableName");
    head->addWidget(label(tr("スキーマ"), "lblTableOwner"), 0, 0);
    head->addWidget(cmbTableOwner, 0, 1);
    head->addWidget(label(tr("テーブル"), "lblTableName"), 0, 2);
    head->addWidget(cmbTableName, 0, 3);

    auto* timing = new QWidget(grpHead);
    auto* timingLayout = new QHBoxLayout(timing);
    timingLayout->setContentsMargins(0, 0, 0, 0);
    auto radio = [this, timing, timingLayout](const QString& text, const char* name) {
        auto* r = new TqzRadioButton(timing);
        r->setText(text);
        r->setObjectName(QString::fromLatin1(name));
        r->setAutoExclusive(false);
        timingLayout->addWidget(r);
        connect(r, &QRadioButton::toggled, this, [this] { OnChange(); });
        return r;
    };
    rdoBefore = radio(tr("前"), "rdoBefore");
    rdoAfter = radio(tr("後"), "rdoAfter");
    rdoInstead = radio(tr("代替"), "rdoInstead");
    // One timing at a time, as a radio group; a load may leave none.
    for (TqzRadioButton* r : {rdoBefore, rdoAfter, rdoInstead})
        connect(r, &QRadioButton::clicked, this, [this, r] {
            for (TqzRadioButton* other : {rdoBefore, rdoAfter, rdoInstead})
                other->setChecked(other == r);
        });
    head->addWidget(label(tr("タイミング"), "lblTiming"), 1, 0);
    head->addWidget(timing, 1, 1);

    auto* events = new QWidget(grpHead);
    auto* eventLayout = new QHBoxLayout(events);
    eventLayout->setContentsMargins(0, 0, 0, 0);
    auto check = [this](QWidget* parent, const QString& text, const char* name) {
        auto* c = new TqzCheckBox(parent);
        c->setText(text);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    chkInsert = check(events, QStringLiteral("INSERT"), "chkInsert");
    chkDelete = check(events, QStringLiteral("DELETE"), "chkDelete");
    chkUpdate = check(events, QStringLiteral("UPDATE"), "chkUpdate");
    eventLayout->addWidget(chkInsert);
    eventLayout->addWidget(chkDelete);
    eventLayout->addWidget(chkUpdate);
    head->addWidget(events, 1, 2, 1, 2);

    lblUpdCol = label(tr("変更列"), "lblUpdCol");
    txtUpdCol = new TqzStrEdit(grpHead);
    txtUpdCol->setObjectName(QStringLiteral("txtUpdCol"));
    upperEdit(txtUpdCol);
    auto* fieldBar = new QToolBar(grpHead);
    fieldBar->setObjectName(QStringLiteral("tolField"));
    btnField = new QToolButton(fieldBar);
    btnField->setObjectName(QStringLiteral("btnField"));
    btnField->setToolTip(tr("項目一覧"));
    btnField->setIcon(MainImage(12));
    fieldBar->addWidget(btnField);
    head->addWidget(lblUpdCol, 2, 0);
    head->addWidget(txtUpdCol, 2, 1, 1, 2);
    head->addWidget(fieldBar, 2, 3);

    auto* corr = new QWidget(grpHead);
    auto* corrLayout = new QHBoxLayout(corr);
    corrLayout->setContentsMargins(0, 0, 0, 0);
    txtOld = new TqzStrEdit(corr);
    txtOld->setObjectName(QStringLiteral("txtOld"));
    upperEdit(txtOld);
    txtNew = new TqzStrEdit(corr);
    txtNew->setObjectName(QStringLiteral("txtNew"));
    upperEdit(txtNew);
    chkRow = check(corr, tr("行トリガー"), "chkRow");
    corrLayout->addWidget(new QLabel(tr("旧"), corr));
    corrLayout->addWidget(txtOld);
    corrLayout->addWidget(new QLabel(tr("新"), corr));
    corrLayout->addWidget(txtNew);
    corrLayout->addWidget(chkRow);
    head->addWidget(label(tr("\u3000相関名"), "lblCorrelation"), 3, 0);
    head->addWidget(corr, 3, 1, 1, 3);

    lblWhen = label(tr("\u3000制限"), "lblWhen");
    txtWhen = new TqzStrEdit(grpHead);
    txtWhen->setObjectName(QStringLiteral("txtWhen"));
    upperEdit(txtWhen);
    head->addWidget(lblWhen, 4, 0);
    head->addWidget(txtWhen, 4, 1, 1, 3);
    defLayout->addWidget(grpHead);

    fraBodyMemo = new qzo::sql::TfraMemo(tabDefine);
    fraBodyMemo->setObjectName(QStringLiteral("fraBodyMemo"));
    defLayout->addWidget(fraBodyMemo, 1);
    TrackTextForRecovery(fraBodyMemo->txtSQL);
    AddPage(tabDefine, tr("定義情報"));

    tabSource = new QWidget;
    tabSource->setObjectName(QStringLiteral("tabSource"));
    auto* srcLayout = new QVBoxLayout(tabSource);
    srcLayout->setContentsMargins(0, 0, 0, 0);
    fraSourceMemo = new qzo::sql::TfraMemo(tabSource);
    fraSourceMemo->setObjectName(QStringLiteral("fraSourceMemo"));
    srcLayout->addWidget(fraSourceMemo, 1);
    AddPage(tabSource, tr("ソース"));

    tabCross = new QWidget;
    tabCross->setObjectName(QStringLiteral("tabCross"));
    auto* crossLayout = new QVBoxLayout(tabCross);
    crossLayout->setContentsMargins(0, 0, 0, 0);
    fraCross = new TfraCross(tabCross);
    crossLayout->addWidget(fraCross);
    AddPage(tabCross, tr("相関"));

    lstError = new QListWidget(tabDefine);
    lstError->setObjectName(QStringLiteral("lstError"));
    defLayout->addWidget(lstError);
    m_errorHost = tabDefine;
    SetErrorListHeight(0);

    qryTrigger = std::make_unique<TqzFormQuery>(this);
    qryTriggerColumns = std::make_unique<TqzFormQuery>(this);
    qryError = std::make_unique<TqzFormQuery>(this);
    qryExist = std::make_unique<TqzFormQuery>(this);
    qryOrdering = std::make_unique<TqzFormQuery>(this);

    // The enabling follows the boxes' state, so a load that ticks them enables
    // their inputs too.
    connect(chkRow, &QCheckBox::stateChanged, this, [this] {
        OnChange();
        txtWhen->setEnabled(chkRow->isChecked());
        lblWhen->setEnabled(chkRow->isChecked());
    });
    connect(chkUpdate, &QCheckBox::stateChanged, this, [this] {
        OnChange();
        txtUpdCol->setEnabled(chkUpdate->isChecked());
        lblUpdCol->setEnabled(chkUpdate->isChecked());
        btnField->setEnabled(chkUpdate->isChecked());
    });
    connect(chkInsert, &QCheckBox::stateChanged, this, [this] { OnChange(); });
    connect(chkDelete, &QCheckBox::stateChanged, this, [this] { OnChange(); });
    txtWhen->setEnabled(false);
    lblWhen->setEnabled(false);
    txtUpdCol->setEnabled(false);
    lblUpdCol->setEnabled(false);
    btnField->setEnabled(false);
    connect(fraBodyMemo->txtSQL, &TqzMemo::textChanged, this, [this] { OnChange(); });
    connect(fraSourceMemo->txtSQL, &TqzMemo::textChanged, this, [this] { OnChange(); });
    connect(btnField, &QToolButton::clicked, this, [this] { platform::Guard([this] { btnFieldClick(); }); });
    connect(lstError, &QListWidget::itemDoubleClicked, this, [this] { lstErrorDblClick(); });
    connect(cmbTableOwner, &TDropDownCombo::dropDown, this, [this] {
        platform::Guard([this] {
            const QString text = cmbTableOwner->Text();
            cmbTableOwner->clear();
            cmbTableOwner->addItems(UsersOf(OwnerForm(), false));
            cmbTableOwner->setText(text);
        });
    });
    connect(cmbTableName, &TDropDownCombo::dropDown, this, [this] {
        platform::Guard([this] {
            const QString text = cmbTableName->Text();
            QStringList items;
            if (TfrmObject* cw = OwnerObjectWindow())
                cw->GetObject(items, cmbTableOwner->Text(),
                              rdoInstead->isChecked() ? QStringLiteral("VIEW") : QStringLiteral("TABLE"));
            cmbTableName->clear();
            cmbTableName->addItems(items);
            cmbTableName->setText(text);
        });
    });
}

void TfrmTrigger::SetQueryTexts() {
    qryTrigger->SetSQL(kTriggerQuery);
    qryTriggerColumns->SetSQL(kTriggerColumnsQuery);
    qryError->SetSQL(kTriggerErrorQuery);
    qryExist->SetSQL(kTriggerExistsQuery);
    qryOrdering->SetSQL(kTriggerOrderingQuery);
}

QWidget* TfrmTrigger::FirstPage(int openMode) const {
    switch (openMode) {
    case omSource: return tabSource;
    case omCross: return tabCross;
    default: return tabDefine;
    }
}

QList<QWidget*> TfrmTrigger::PagesHiddenWhileNew() const {
    return {tabSource, tabCross};
}

void TfrmTrigger::AfterIsNew() {
    if (!IsNew())
        return;
    rdoBefore->setChecked(true);
    cmbTableOwner->setText(m_schema);
    cmbTableName->setText(m_tableName);
    fraBodyMemo->txtSQL->SetText(QStringLiteral("BEGIN\n  NULL;\nEND;"));
}

TqzMemo* TfrmTrigger::CodeAssistMemo() const {
    return pagObject->currentWidget() == tabDefine ? fraBodyMemo->txtSQL : fraSourceMemo->txtSQL;
}

bool TfrmTrigger::actCompileUpdate() const {
    return Modified() || pagObject->currentWidget() == tabSource;
}

bool TfrmTrigger::actExecUpdate() const {
    return !Modified() && !IsNew() && CompileErrorCount(lstError) == 0;
}

void TfrmTrigger::UpdateActions() {
    TfrmObjectEditor::UpdateActions();
    actExec->setEnabled(actExecUpdate());
}

void TfrmTrigger::BindNames(qzo::db::Query& q) {
    q.ParamByName(QStringLiteral("OWNER")).SetAsString(SchemaText());
    q.ParamByName(QStringLiteral("NAME")).SetAsString(NameText());
}

void TfrmTrigger::LoadPage() {
    GetDefine();
    if (!m_scriptMode) {
        if (pagObject->currentWidget() == tabDefine)
            fraBodyMemo->ShowData();
        else if (pagObject->currentWidget() == tabSource)
            fraSourceMemo->ShowData();
    }
    MoveErrorList();
}

void TfrmTrigger::GetDefine() {
    qzo::platform::WaitCursor wait;
    FHeaderCount = 0;
    if (!IsNew()) {
        qryTrigger->Close();
        qryTrigger->SetSQL(TriggerQuery(OwnerForm()->DBVer, OwnerForm()->DBVerEx));
        qzo::db::QueryCloser closer{*qryTrigger};
        BindNames(*qryTrigger);
        qryTrigger->Open();
        if (qryTrigger->Eof()) {
            if (SourceMode == TSourceMode::smShow)
                ShowMessageBox(tr("定義情報を読み込めませんでした。"), mb::OK | mb::ICONERROR);
            qzo::platform::Abort();
        }
        auto text = [this](int i) { return qryTrigger->Fields(i).AsString(); };
        const QString type = text(2);
        const QString event = text(3);
        auto named = [this](const char* name) {
            qzo::db::Field* f = qryTrigger->FindField(QString::fromLatin1(name));
            return f ? f->AsString().trimmed() : QString();
        };
        m_compound = type.trimmed() == QLatin1String("COMPOUND");
        m_target = TriggerTarget(named("BASE_OBJECT_TYPE"), named("COLUMN_NAME"));
        m_nestedColumn =
            m_target == TTriggerTarget::NestedTable ? QuoteName(named("COLUMN_NAME")) : QString();
        m_systemEvents = IsSystemTrigger() ? event.simplified() : QString();
        const QString crossedition = named("CROSSEDITION");
        m_crossedition = crossedition == QLatin1String("FORWARD") || crossedition == QLatin1String("REVERSE")
                             ? crossedition
                             : QString();
        m_nonEditionable = named("EDITIONABLE") == QLatin1String("N");
        m_disabled = text(8).trimmed() == QLatin1String("DISABLED");
        m_orderingKind.clear();
        m_orderingTriggers.clear();
        if (OwnerForm()->DBVer >= app::release::kOracle11_1) {
            qryOrdering->Close();
            qzo::db::QueryCloser orderingCloser{*qryOrdering};
            BindNames(*qryOrdering);
            qryOrdering->Open();
            // One statement holds one ordering clause: the first kind read.
            while (!qryOrdering->Eof()) {
                const QString kind = qryOrdering->Fields(2).AsString().trimmed();
                if (m_orderingKind.isEmpty())
                    m_orderingKind = kind;
                if (kind == m_orderingKind)
                    m_orderingTriggers << QuoteName(qryOrdering->Fields(0).AsString()) + QLatin1Char('.') +
                                              QuoteName(qryOrdering->Fields(1).AsString());
                qryOrdering->Next();
            }
        }
        rdoBefore->setChecked(type.contains(QLatin1String("BEFORE")));
        rdoAfter->setChecked(type.contains(QLatin1String("AFTER")));
        rdoInstead->setChecked(type.contains(QLatin1String("INSTEAD")));
        const bool dml = !IsSystemTrigger();
        chkInsert->setChecked(dml && event.contains(QLatin1String("INSERT")));
        chkDelete->setChecked(dml && event.contains(QLatin1String("DELETE")));
        chkUpdate->setChecked(dml && event.contains(QLatin1String("UPDATE")));
        if (chkUpdate->isChecked()) {
            QStringList names;
            qryTriggerColumns->Close();
            qzo::db::QueryCloser closer2{*qryTriggerColumns};
            BindNames(*qryTriggerColumns);
            qryTriggerColumns->Open();
            while (!qryTriggerColumns->Eof()) {
                names << qryTriggerColumns->Fields(4).AsString();
                qryTriggerColumns->Next();
            }
            txtUpdCol->setText(TriggerUpdateColumns(text(9), names));
        }
        cmbTableOwner->setText(text(4));
        switch (m_target) {
        case TTriggerTarget::Schema: cmbTableName->setText(QStringLiteral("SCHEMA")); break;
        case TTriggerTarget::Database: cmbTableName->setText(QStringLiteral("DATABASE")); break;
        case TTriggerTarget::PluggableDatabase:
            cmbTableName->setText(QStringLiteral("PLUGGABLE DATABASE"));
            break;
        default: cmbTableName->setText(text(5)); break;
        }
        QString oldName, newName;
        ParseReferencingNames(text(6), &oldName, &newName);
        txtOld->setText(oldName);
        txtNew->setText(newName);
        chkRow->setChecked(type.contains(QLatin1String("EACH ROW")));
        if (chkRow->isChecked() || m_compound || IsSystemTrigger())
            txtWhen->setText(text(7));
        const QString body = text(10);
        TqzMemo* memo = fraBodyMemo->txtSQL;
        if (text(11) != QLatin1String("CALL")) {
            memo->SetText(body);
        } else {
            QString call;
            if (TriggerCallBody(body, &call))
                memo->SetText(call);
        }
        memo->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
        memo->SetRowCol(0, 0);
        EnableForKind();
    }
    if (pagObject->currentWidget() == tabSource || SourceMode == TSourceMode::smText) {
        QStringList lines;
        GetSource(lines);
        LoadMemo(fraSourceMemo->txtSQL, lines);
    }
    if (!m_scriptMode)
        ShowErrorList();
    if (pagObject->currentWidget() == tabCross)
        fraCross->ShowData(SchemaText(), NameText());
    SetModified(false);
}

TTriggerDefine TfrmTrigger::Define() const {
    TTriggerDefine d;
    d.isNew = IsNew();
    d.prefix = GetSchemaPrefix(SchemaText());
    d.name = NameText();
    d.timing = m_compound                ? TTriggerTiming::Compound
               : rdoBefore->isChecked()  ? TTriggerTiming::Before
               : rdoAfter->isChecked()   ? TTriggerTiming::After
               : rdoInstead->isChecked() ? TTriggerTiming::InsteadOf
                                         : TTriggerTiming::None;
    d.onInsert = chkInsert->isChecked();
    d.onDelete = chkDelete->isChecked();
    d.onUpdate = chkUpdate->isChecked();
    d.updateColumns = txtUpdCol->text();
    d.tablePrefix = GetSchemaPrefixEx(cmbTableOwner->Text(), SchemaText());
    d.table = cmbTableName->Text();
    d.oldName = txtOld->text();
    d.newName = txtNew->text();
    d.forEachRow = chkRow->isChecked();
    d.when = txtWhen->text();
    d.target = m_target;
    d.nestedColumn = m_nestedColumn;
    d.systemEvents = m_systemEvents;
    d.crossedition = m_crossedition;
    d.orderingKind = m_orderingKind;
    d.orderingTriggers = m_orderingTriggers;
    d.disabled = m_disabled;
    d.nonEditionable = m_nonEditionable;
    const QString body = fraBodyMemo->txtSQL->Text();
    if (!body.isEmpty())
        d.body = MemoLines(fraBodyMemo->txtSQL);
    return d;
}

bool TfrmTrigger::IsSystemTrigger() const {
    return m_target == TTriggerTarget::Schema || m_target == TTriggerTarget::Database ||
           m_target == TTriggerTarget::PluggableDatabase;
}

// A compound trigger's timing points are sections of its body, so the timing
// and row choices do not apply; a system trigger has no table, DML events or
// correlation names.
void TfrmTrigger::EnableForKind() {
    const bool system = IsSystemTrigger();
    for (TqzRadioButton* r : {rdoBefore, rdoAfter, rdoInstead})
        r->setEnabled(!m_compound);
    chkRow->setEnabled(!m_compound && !system);
    for (TqzCheckBox* c : {chkInsert, chkDelete, chkUpdate})
        c->setEnabled(!system);
    cmbTableOwner->setEnabled(m_target != TTriggerTarget::Database &&
                              m_target != TTriggerTarget::PluggableDatabase);
    cmbTableName->setEnabled(!system);
    txtOld->setEnabled(!system);
    txtNew->setEnabled(!system);
    const bool when = chkRow->isChecked() || m_compound || system;
    txtWhen->setEnabled(when);
    lblWhen->setEnabled(when);
}

void TfrmTrigger::GetSource(QStringList& strings) {
    qzo::platform::WaitCursor wait;
    strings << TriggerSource(Define(), &FHeaderCount);
}

void TfrmTrigger::SetErrorListHeight(int height) {
    lstError->setFixedHeight(height);
    lstError->setVisible(height > 0);
}

void TfrmTrigger::MoveErrorList() {
    QWidget* page = pagObject->currentWidget();
    if (page != tabDefine && page != tabSource)
        return;
    if (page == m_errorHost)
        return;
    lstError->setParent(page);
    static_cast<QVBoxLayout*>(page->layout())->addWidget(lstError);
    m_errorHost = page;
    lstError->setVisible(lstError->height() > 0 && lstError->count() > 0);
}

bool TfrmTrigger::ShowErrorList() {
    SetErrorListHeight(0);
    lstError->clear();
    qryError->Close();
    qzo::db::QueryCloser closer{*qryError};
    qryError->SetSQL(TriggerErrorQuery(OwnerForm() ? OwnerForm()->DBVer : 0));
    BindNames(*qryError);
    qryError->Open();
    bool any = false;
    while (!qryError->Eof()) {
        QString line;
        if (CompileErrorLine(qryError->Fields(cecLine).AsString(), qryError->Fields(cecPosition).AsString(),
                             qryError->Fields(cecText).AsString(), &line)) {
            // A warning is shown, though the trigger is valid.
            const bool warning = IsCompileWarning(*qryError);
            AddCompileEntry(lstError, line, warning);
            SetErrorListHeight(std::max(40, (height() - pnlToolbarPersonalizeHeader->height() - 3) / 2));
            any = any || !warning;
        }
        qryError->Next();
    }
    return any;
}

bool TfrmTrigger::TriggerExists() {
    qryExist->Close();
    qzo::db::QueryCloser closer{*qryExist};
    BindNames(*qryExist);
    qryExist->Open();
    return !qryExist->Eof();
}

void TfrmTrigger::Compile() {
    qzo::controls::CommitActiveControl();
    CheckNames();
    QWidget* page = pagObject->currentWidget();
    if (page == tabDefine && !IsSystemTrigger()) {
        if (cmbTableName->IsNull()) {
            ShowMessageBox(tr("テーブル名を入力して下さい。"), mb::OK | mb::ICONWARNING);
            cmbTableName->setFocus();
            qzo::platform::Abort();
        }
        if (!chkInsert->isChecked() && !chkUpdate->isChecked() && !chkDelete->isChecked()) {
            ShowMessageBox(tr("トリガーの起動タイミングを指定して下さい。"), mb::OK | mb::ICONWARNING);
            chkInsert->setFocus();
            qzo::platform::Abort();
        }
    }
    QStringList list;
    if (page == tabDefine)
        GetSource(list);
    else if (page == tabSource)
        list = MemoLines(fraSourceMemo->txtSQL);
    const QString schema = SchemaText();
    const QString name = NameText();
    if (TrimBlank(list.join(QLatin1Char('\n'))).isEmpty()) {
        ShowMessageBox(tr("変更箇所が見つかりませんでした。"), mb::OK | mb::ICONWARNING);
        SetIsNew(false);
        pagObjectChange();
        return;
    }
    if (page != tabSource) {
        qzo::app::TDDLScript preview;
        preview.AppendLines(list);
        if (!qzo::app::catalog().Get<qzo::app::SvcShowDDL>()(preview, schema, name))
            return;
    }
    if (!qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), tr("コンパイル")))
        return;
    bool ran = false;
    try {
        TfrmObject* cw = OwnerObjectWindow();
        if (!IsNew() && cw)
            cw->SaveBeforeSource(schema, name, ObjType());
        {
            qzo::platform::WaitCursor wait;
            for (const QString& statement : SplitStatements(list))
                OwnerForm()->ExecuteSQL(statement);
        }
        ran = true;
        if (ShowErrorList()) {
            ShowMessageBox(tr("コンパイルエラーが発生しました。"), mb::OK | mb::ICONWARNING);
            if (IsNew() && TriggerExists()) {
                SetIsNew(false);
                pagObjectChange();
            }
        } else {
            ShowMessageBox(tr("コンパイルは正常に終了しました。"), mb::OK | mb::ICONINFORMATION);
            if (cw)
                cw->SaveAfterSource(schema, name, ObjType());
            SetIsNew(false);
            pagObjectChange();
        }
    } catch (...) {
        // The server made the trigger, with or without errors, before the
        // error list's read failed or was stopped: the window edits it from
        // now on, so the next compile replaces it instead of making it again
        // (ORA-04081). What was typed stays, with its changed mark.
        if (ran && IsNew())
            platform::Guard([this] {
                const bool modified = Modified();
                SetIsNew(false);
                SetModified(modified);
            });
        qzo::platform::handleException(std::current_exception());
    }
}

void TfrmTrigger::lstErrorDblClick() {
    QListWidgetItem* item = lstError->currentItem();
    if (!item)
        return;
    TqzMemo* memo = pagObject->currentWidget() == tabDefine ? fraBodyMemo->txtSQL : fraSourceMemo->txtSQL;
    // Error lines count from the body. The body editor holds the body alone;
    // the source editor has the statement's header lines above it.
    const int header = memo == fraBodyMemo->txtSQL ? 0 : FHeaderCount;
    const TCaret c = CompileErrorCaret(item->text(), header, MemoLines(memo));
    memo->setFocus();
    // The position counts characters, a tab as one, in both editors; the server
    // counts lines, the caret rows (word wrap shows a long line in several).
    memo->SetSelIndex(memo->RowOfLine(c.row), c.col);
}

void TfrmTrigger::btnFieldClick() {
    QStringList names;
    const QStringList pieces = txtUpdCol->text().split(QLatin1Char(','));
    for (int i = 0; i < pieces.size(); ++i) {
        const QString piece = pieces.at(i).trimmed();
        if (i < pieces.size() - 1 || !piece.isEmpty())
            names << piece;
    }
    const QStringList before = names;
    TfrmFieldList::ShowWindow(OwnerForm(), cmbTableOwner->Text(), cmbTableName->Text(), names);
    if (names == before)
        return;
    QStringList quoted;
    for (const QString& n : names)
        quoted << QuoteName(n);
    const QString result = quoted.join(QStringLiteral(", "));
    if (!result.isEmpty() && result != txtUpdCol->text())
        txtUpdCol->setText(result);
}

void TfrmTrigger::actExecExecute() {
    qzo::app::catalog().Get<qzo::app::SvcExecTrigger>()(OwnerForm(), SchemaText(), NameText(), ObjType(),
                                                        cmbTableOwner->Text(), cmbTableName->Text());
}

}  // namespace qzo::editors
