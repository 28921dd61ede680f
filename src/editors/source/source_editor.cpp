#include "editors/source/source_editor.h"

#include "app/catalog.h"
#include "app/commit_question.h"
#include "app/ddl_services.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/services.h"
#include "app/system_info.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "connection/object_window.h"
#include "controls/list_search.h"
#include "controls/memo.h"
#include "controls/print_dialog.h"
#include "db/connection.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "db/sql_log.h"
#include "editors/common/compile_errors.h"
#include "editors/common/editor_kit.h"
#include "editors/common/ran_statements.h"
#include "editors/ddl/cross_frame.h"
#include "editors/ddl/grant_frame.h"
#include "platform/application.h"
#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::editors {

namespace mb = qzo::platform::mb;

}  // namespace qzo::editors

namespace qzo::editors {

namespace {

// Servers from 12.1 on are asked for the source with the values written in.
constexpr int kLiteralSourceQueryVersion = app::release::kOracle12_1;

// A name as the server stores it when a declaration writes it so: a quoted one
// as it stands inside its quotes, any other in upper case.
QString StoredName(const QString& written) {
    return written.startsWith(QLatin1Char('"')) ? UnquoteName(written) : written.toUpper();
}

// The owner and name of the unit a declaration makes; one without an owner
// is made in the logon user's schema (fallbackOwner when that is unknown).
std::pair<QString, QString> MadeUnit(const TDeclaredName& declared, const QString& user,
                                     const QString& fallbackOwner) {
    const QString owner = declared.state == TDeclaredName::Qualified ? StoredName(declared.owner)
                          : user.isEmpty()                           ? fallbackOwner
                                                                     : user;
    return {owner, StoredName(declared.name)};
}

// An error entry of the other half of the unit (its body, or its package),
// which the text made with it: the kind of that half, and the entry as the
// server's line, position and text read without the kind's word before it.
constexpr int kErrorKindRole = Qt::UserRole;
constexpr int kErrorEntryRole = Qt::UserRole + 1;

}  // namespace

TObjectEditorKind TfrmSource::SourceKind(int objType) {
    const QString typeName = GetObjectTypeName(objType);
    TObjectEditorKind kind;
    kind.kindWord = typeName + QStringLiteral(" - ");
    kind.objType = objType;
    kind.layoutKey = QStringLiteral("SOURCE");
    kind.dropHead = SourceKindOf(objType).dropHead;
    kind.menuCaption = typeName + QStringLiteral("(&O)");
    kind.nameKeepsCase = objType == otJavaSource;
    return kind;
}

QString TfrmSource::CaptionOf(TqzDBForm* owner, const QString& schema, const QString& objectName,
                              int objType) {
    return TfrmObjectEditor::CaptionOf(SourceKind(objType), owner, schema, objectName);
}

TfrmSource* TfrmSource::Open(TqzDBForm* owner, const QString& schema, const QString& objectName, int objType,
                             int openMode) {
    return OpenForm<TfrmSource>(owner, CaptionOf(owner, schema, objectName, objType), schema, objectName,
                                objType, openMode, false);
}

void TfrmSource::GetScript(TqzDBForm* owner, const QString& schema, const QString& objectName, int objType,
                           QIODevice* stream) {
    std::unique_ptr<TfrmSource> form(new TfrmSource(schema, objectName, objType, omSource, true));
    form->Initialize(owner);
    WriteScript(MemoLines(form->fraMemo->txtSQL), stream);
}

TfrmSource::TfrmSource(const QString& schema, const QString& objectName, int objType, int openMode,
                       bool scriptMode)
    : TfrmObjectEditor(SourceKind(objType), schema, objectName, openMode, scriptMode),
      m_source(SourceKindOf(objType)) {
    setObjectName(QStringLiteral("frmSource"));
    setProperty("HelpContext", m_source.helpContext);
    resize(760, 560);
    BuildPages();
    SetQueryTexts();
}

TfrmSource::~TfrmSource() = default;

void TfrmSource::BuildPages() {
    actExec = MakeAction("actExec", tr("実行(&E)"), tr("プログラムを実行します。"), 28);
    actOutput = MakeAction("actOutput", tr("出力(&P)"), tr("プログラムの内容を外部に出力します。"), 36);
    actPrint = MakeAction("actPrint", tr("印刷(&P)"), tr("オブジェクトの情報を印刷します。"), 98);
    actPrint->setToolTip(tr("印刷"));
    actSave =
        MakeAction("actSave", tr("ファイル保存(&S)"), tr("プログラムソースをファイルに保存します。"), 18);
    actSave->setToolTip(tr("ファイル保存"));
    actSample = MakeAction("actSample", tr("サンプル"), tr("サンプルコードを表示します。"), 99);
    AddToolAction(actExec, "btnExec");
    AddToolAction(actOutput, "btnOutput");
    popOutput = new QMenu(this);
    popOutput->setObjectName(QStringLiteral("popOutput"));
    popOutput->addAction(actPrint);
    popOutput->addAction(actSave);
    if (auto* button = qobject_cast<QToolButton*>(tolCmd->widgetForAction(actOutput))) {
        button->setMenu(popOutput);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    btnSep2 = tolCmd->addSeparator();
    btnSep2->setObjectName(QStringLiteral("btnSep2"));
    tolCmd->addAction(actSample);
    if (auto* button = qobject_cast<QToolButton*>(tolCmd->widgetForAction(actSample))) {
        button->setObjectName(QStringLiteral("btnSample"));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    // The sample exists for the PL/SQL kinds only.
    btnSep2->setVisible(m_source.hasSample);
    actSample->setVisible(m_source.hasSample);
    mnuObject->addSeparator();
    mnuObject->addAction(actPrint);
    mnuObject->addAction(actSave);

    tabSource = new QWidget;
    tabSource->setObjectName(QStringLiteral("tabSource"));
    auto* sourceLayout = new QVBoxLayout(tabSource);
    sourceLayout->setContentsMargins(0, 0, 0, 0);
    spl1 = new QSplitter(Qt::Vertical, tabSource);
    spl1->setObjectName(QStringLiteral("spl1"));
    fraMemo = new qzo::sql::TfraMemo(spl1);
    fraMemo->setObjectName(QStringLiteral("fraMemo"));
    lstError = new QListWidget(spl1);
    lstError->setObjectName(QStringLiteral("lstError"));
    spl1->addWidget(fraMemo);
    spl1->addWidget(lstError);
    spl1->setCollapsible(0, false);
    spl1->setStretchFactor(0, 1);
    sourceLayout->addWidget(spl1);
    AddPage(tabSource, tr("ソース"));
    fraGrant = new TfraGrant;
    tabGrant = AddFramePage("tabGrant", tr("権限"), fraGrant);
    fraCross = new TfraCross;
    tabCross = AddFramePage("tabCross", tr("相関"), fraCross);
    SetErrorListHeight(0);

    qrySource = std::make_unique<TqzFormQuery>(this);
    qryError = std::make_unique<TqzFormQuery>(this);

    connect(fraMemo->txtSQL, &TqzMemo::textChanged, this, [this] { OnChange(); });
    TrackTextForRecovery(fraMemo->txtSQL);
    connect(txtName, &QLineEdit::textEdited, this, [this] { OnChange(); });
    connect(cmbSchema, &QComboBox::editTextChanged, this, [this] { OnChange(); });
    txtName->installEventFilter(this);
    cmbSchema->installEventFilter(this);
    connect(lstError, &QListWidget::itemDoubleClicked, this, [this] { lstErrorDblClick(); });
    connect(actExec, &QAction::triggered, this, [this] {
        if (actExecUpdate())
            platform::Guard([this] { actExecExecute(); });
    });
    connect(actOutput, &QAction::triggered, this, [this] {
        if (actOutputUpdate())
            actOutputExecute();
    });
    connect(actPrint, &QAction::triggered, this, [this] {
        if (actOutputUpdate())
            platform::Guard([this] { actPrintExecute(); });
    });
    connect(actSave, &QAction::triggered, this, [this] {
        if (actOutputUpdate())
            platform::Guard([this] { actSaveExecute(); });
    });
    connect(actSample, &QAction::triggered, this,
            [this] { platform::Guard([this] { actSampleExecute(); }); });
}

void TfrmSource::SetQueryTexts() {
    qrySource->SetSQL(kSourceQuery);
    qryError->SetSQL(kSourceErrorQuery);
}

QWidget* TfrmSource::FirstPage(int openMode) const {
    switch (openMode) {
    case omCross: return tabCross;
    case omGrant: return tabGrant;
    default: return tabSource;
    }
}

TqzMemo* TfrmSource::CodeAssistMemo() const {
    return fraMemo->txtSQL;
}

bool TfrmSource::EditedProgram(QString& schema, QString& name, int& objectType) const {
    if (IsNew())
        return false;
    schema = SchemaText();
    name = NameText();
    objectType = ObjType();
    return true;
}

void TfrmSource::LoadPage() {
    LoadDefinition();
    if (!m_scriptMode && pagObject->currentWidget() == tabSource) {
        fraMemo->ShowData();
        fraMemo->txtSQL->SetCodeAssistTarget(this);
    }
}

void TfrmSource::LoadDefinition() {
    qzo::platform::WaitCursor wait;
    m_ranSinceLoad.clear();
    TqzMemo* memo = fraMemo->txtSQL;
    // The text goes first, so a unit that has gone leaves an empty editor.
    memo->SetText(QString());
    QStringList lines;
    LoadSource(lines);
    LoadMemo(memo, lines);
    SetModified(false);
    if (m_scriptMode)
        return;
    LoadErrors();
    QWidget* page = pagObject->currentWidget();
    if (page == tabGrant)
        fraGrant->ShowData(SchemaText(), NameText());
    else if (page == tabCross)
        fraCross->ShowData(SchemaText(), NameText());
}

void TfrmSource::LoadSource(QStringList& lines) {
    qzo::platform::WaitCursor wait;
    const auto end = qScopeGuard([this] {
        qrySource->Close();
        SetModified(false);
    });
    if (IsNew())
        return;
    const QString typeName = GetObjectTypeName(ObjType());
    qrySource->Close();
    if (OwnerForm() && OwnerForm()->DBVer >= kLiteralSourceQueryVersion) {
        qrySource->SetSQL(SourceLiteralQuery(SchemaText(), NameText(), typeName));
    } else {
        qrySource->SetSQL(kSourceQuery);
        qrySource->ParamByName(QStringLiteral("OWNER")).SetAsString(SchemaText());
        qrySource->ParamByName(QStringLiteral("NAME")).SetAsString(NameText());
        qrySource->ParamByName(QStringLiteral("TYPE")).SetAsString(typeName);
    }
    qrySource->Open();
    if (qrySource->Eof()) {
        if (SourceMode == TSourceMode::smShow)
            ShowMessageBox(tr("定義情報を読み込めませんでした。"), mb::OK | mb::ICONERROR);
        qzo::platform::Abort();
    }
    QStringList stored;
    for (; !qrySource->Eof(); qrySource->Next())
        stored << qrySource->Fields(0).AsString();
    TUnitSourceRequest request;
    request.objType = ObjType();
    request.name = NameText();
    request.schemaPrefix = GetSchemaPrefix(SchemaText());
    if (SourceMode == TSourceMode::smText) {
        switch (G_ScriptOption.Owner) {
        case 0: request.addPrefix = true; break;
        case 1: request.addPrefix = !OwnerForm() || SchemaText() != OwnerForm()->UserName(); break;
        default: request.addPrefix = false; break;
        }
    }
    lines << UnitSourceLines(stored, request);
}

int TfrmSource::ErrorListHeight() const {
    if (lstError->isHidden())
        return 0;
    return spl1->sizes().value(1);
}

int TfrmSource::HalfPageHeight() const {
    return std::max(40, (tabSource->height() - spl1->handleWidth()) / 2);
}

void TfrmSource::SetErrorListHeight(int height) {
    lstError->setVisible(height > 0);
    if (height > 0) {
        const int total = std::max(spl1->height(), height + 40);
        spl1->setSizes({total - height, height});
    }
}

bool TfrmSource::LoadErrors() {
    return LoadErrorsOf(SchemaText(), NameText());
}

bool TfrmSource::LoadErrorsOf(const QString& owner, const QString& name) {
    SetErrorListHeight(0);
    lstError->clear();
    bool any = AddErrorsOf(owner, name, ObjType());
    // A package's body (or a type's) that the text makes with it is compiled
    // with it: its errors are no less the compile's.
    const QString user = OwnerForm() ? OwnerForm()->UserName() : QString();
    QList<int> read;
    for (const TTextUnit& unit : DeclaredUnits(MemoLines(fraMemo->txtSQL), ObjType()))
        if (unit.objType != ObjType() && !read.contains(unit.objType) &&
            MadeUnit(unit.declared, user, owner) == std::pair(owner, name)) {
            read << unit.objType;
            any = AddErrorsOf(owner, name, unit.objType) || any;
        }
    // Warnings alone are shown too, though the compile went well.
    if (lstError->count() > 0)
        SetErrorListHeight(HalfPageHeight());
    return any;
}

bool TfrmSource::AddErrorsOf(const QString& owner, const QString& name, int objType) {
    qryError->Close();
    qzo::db::QueryCloser closer{*qryError};
    qryError->SetSQL(SourceErrorQuery(OwnerForm() ? OwnerForm()->DBVer : 0));
    const QString typeName = GetObjectTypeName(objType);
    qryError->ParamByName(QStringLiteral("OWNER")).SetAsString(owner);
    qryError->ParamByName(QStringLiteral("NAME")).SetAsString(name);
    qryError->ParamByName(QStringLiteral("TYPE")).SetAsString(typeName);
    qryError->Open();
    bool any = false;
    for (; !qryError->Eof(); qryError->Next()) {
        QString entry;
        if (!CompileErrorLine(qryError->Fields(cecLine).AsString(), qryError->Fields(cecPosition).AsString(),
                              qryError->Fields(cecText).AsString(), &entry))
            continue;
        const bool warning = IsCompileWarning(*qryError);
        if (objType == ObjType()) {
            AddCompileEntry(lstError, entry, warning);
        } else {
            QListWidgetItem* item = AddCompileEntry(lstError, typeName + QLatin1Char(' ') + entry, warning);
            item->setData(kErrorKindRole, objType);
            item->setData(kErrorEntryRole, entry);
        }
        any = any || !warning;
    }
    return any;
}

void TfrmSource::RunScript(const QStringList& text, const QStringList& grants) {
    // What a compile that failed midway ran is on the server since: sent
    // again, a CREATE without OR REPLACE would be refused (ORA-00955) and the
    // statements after it would never be reached.
    QStringList skip = m_ranSinceLoad;
    qzo::app::TDDLScript script;
    for (const QStringList& lines : {text, grants})
        for (const QString& statement : SourceStatements(lines, ObjType() == otJavaSource))
            if (!skip.removeOne(statement))
                script.Append(qzo::db::SqlForLog(statement), statement);
    QStringList ran;
    try {
        qzo::platform::WaitCursor wait;
        while (!script.IsEmpty()) {
            const QString statement = script.TakeFirst().run;
            try {
                OwnerForm()->ExecuteSQL(statement);
            } catch (const std::exception& e) {
                // Stopped or cut off: whether the server took it is not known.
                if (!qzo::platform::isUserCancel(e) && !qzo::db::isLostConnection(e))
                    script.RecordOutcome(false);
                throw;
            }
            script.RecordOutcome(true);
            ran << statement;
        }
    } catch (...) {
        qzo::platform::handleException(std::current_exception());
        // The error first, then what of the text stays done: the next compile
        // leaves it out until the unit is read again.
        m_ranSinceLoad << ran;
        if (const QString notice = PartialRunNotice(script); !notice.isEmpty())
            ShowMessageBox(notice, mb::OK | mb::ICONWARNING);
        qzo::platform::Abort();
    }
    m_ranSinceLoad.clear();
}

void TfrmSource::Compile() {
    qzo::controls::CommitActiveControl();
    if (const int height = ErrorListHeight(); height > 0)
        SaveHeight = height;
    if (txtName->IsNull()) {
        ShowMessageBox(tr("名前を入力して下さい。"), mb::OK | mb::ICONWARNING);
        txtName->setFocus();
        return;
    }
    if (cmbSchema->IsNull()) {
        ShowMessageBox(tr("スキーマ名を入力して下さい。"), mb::OK | mb::ICONWARNING);
        cmbSchema->setFocus();
        return;
    }
    if (!CheckDeclaredSchema())
        return;
    QString schema = SchemaText();
    QString name = NameText();
    // The unit the text makes: another than the window's when its declaration
    // was renamed, which leaves the window's unit as it is.
    if (!ConfirmDeclaredUnit(&schema, &name))
        return;
    const bool ownUnit = schema == SchemaText() && name == NameText();
    if (!qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), tr("コンパイル")))
        return;
    TfrmObject* cw = OwnerObjectWindow();
    // Taken before anything runs, so the copy holds the unit as the server has it.
    if (!IsNew() && ownUnit && cw)
        cw->SaveBeforeSource(schema, name, ObjType());
    try {
        QStringList grants;
        fraGrant->GetSource(grants);
        RunScript(MemoLines(fraMemo->txtSQL), grants);
        // Another unit was made: a new window's own unit is no nearer to
        // existing, and the window stays new with its text.
        if (IsNew() && ownUnit) {
            // The typed text is replaced only by a unit that was read: a text
            // naming the unit otherwise than the name box, or a failed read,
            // leaves the window new, with the text and its changed mark.
            const bool modified = Modified();
            // A text that makes the unit's other half too (a package with its
            // body) stays as typed: the unit as stored is only the first half.
            const QStringList typed = MemoLines(fraMemo->txtSQL);
            const QList<TTextUnit> units = DeclaredUnits(typed, ObjType());
            bool bothHalves = false;
            for (const TTextUnit& unit : units)
                bothHalves = bothHalves || unit.objType != ObjType();
            SetIsNew(false);
            QStringList lines;
            try {
                LoadSource(lines);
            } catch (...) {
                SetIsNew(true);
                SetModified(modified);
                throw;
            }
            if (!bothHalves)
                LoadMemo(fraMemo->txtSQL, lines);
            // Both halves exist now: compiled again, a plain CREATE of either
            // would be refused (ORA-00955), as a loaded text's never is.
            else if (const QStringList replacing = CreatesReplacing(typed, units); replacing != typed)
                LoadMemo(fraMemo->txtSQL, replacing);
            SetModified(false);
        }
        // A unit stored with compile errors is no failure of the run: the
        // server lists them in the dictionary.
        if (LoadErrorsOf(schema, name)) {
            SetErrorListHeight(SaveHeight != 0 ? SaveHeight : HalfPageHeight());
            ShowMessageBox(tr("コンパイルエラーが発生しました。"), mb::OK | mb::ICONWARNING);
        } else {
            ShowMessageBox(tr("コンパイルは正常に終了しました。"), mb::OK | mb::ICONINFORMATION);
            // The server keeps the text under the unit it named; a backup
            // after the change is of the window's unit only when that ran.
            if (ownUnit && cw)
                cw->SaveAfterSource(schema, name, ObjType());
            SetModified(false);
        }
    } catch (...) {
        qzo::platform::handleException(std::current_exception());
    }
    SettleRecoveryCopy();
    UpdateActions();
}

bool TfrmSource::CheckDeclaredSchema() {
    // A declaration without an owner makes the unit in the logon user's
    // schema, whatever schema the window edits.
    const QString user = OwnerForm() ? OwnerForm()->UserName() : QString();
    const QString schema = SchemaText();
    if (user.isEmpty() || schema == user)
        return true;
    const TDeclaredName declared = FindDeclaredName(MemoLines(fraMemo->txtSQL), ObjType());
    if (declared.state == TDeclaredName::Qualified)
        return true;
    if (declared.state == TDeclaredName::Unqualified) {
        ShowMessageBox(tr("宣言にスキーマ名がないため、このまま実行するとログオンユーザー %1 "
                          "のスキーマに作成されます。\n"
                          "%2 に作成するには、名前の前に %3. を付けて下さい。")
                           .arg(user, schema, QuoteName(schema)),
                       mb::OK | mb::ICONWARNING);
        fraMemo->txtSQL->setFocus();
        return false;
    }
    return ShowMessageBox(tr("宣言からスキーマ名を読み取れませんでした。スキーマ名がなければ、"
                             "ログオンユーザー %1 のスキーマに作成されます。\n実行しますか？")
                              .arg(user),
                          mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) == mb::IDYES;
}

bool TfrmSource::ConfirmDeclaredUnit(QString* owner, QString* name) {
    // A Java source's name keeps the case it is written in.
    if (ObjType() == otJavaSource)
        return true;
    // The first unit of the window's kind the text declares ("PACKAGE BODY P"
    // is no package named BODY).
    const QList<TTextUnit> units = DeclaredUnits(MemoLines(fraMemo->txtSQL), ObjType());
    const auto own = std::find_if(units.begin(), units.end(),
                                  [this](const TTextUnit& unit) { return unit.objType == ObjType(); });
    if (own == units.end())
        return true;
    const auto [madeOwner, madeName] =
        MadeUnit(own->declared, OwnerForm() ? OwnerForm()->UserName() : QString(), *owner);
    if (madeOwner == *owner && madeName == *name)
        return true;
    const QString made = QuoteName(madeOwner) + QLatin1Char('.') + QuoteName(madeName);
    const QString edited = QuoteName(*owner) + QLatin1Char('.') + QuoteName(*name);
    if (ShowMessageBox(tr("宣言されているのは %1 で、このウィンドウの %2 ではありません。\n"
                          "実行すると %1 が作成され (あれば置き換えられ)、%2 は変わりません。実行しますか？")
                           .arg(made, edited),
                       mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) != mb::IDYES) {
        fraMemo->txtSQL->setFocus();
        return false;
    }
    *owner = madeOwner;
    *name = madeName;
    return true;
}

void TfrmSource::txtNameExit(QWidget* box) {
    TqzMemo* memo = fraMemo->txtSQL;
    if (TrimBlank(memo->Text()).isEmpty()) {
        const QStringList skeleton =
            SourceSkeleton(ObjType(), QuoteName(SchemaText()), QuoteName(NameText()));
        QString text = memo->Text();
        if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
            text += QLatin1Char('\n');
        memo->SetText(text + skeleton.join(QLatin1Char('\n')));
        return;
    }
    try {
        QStringList lines = MemoLines(memo);
        bool changed = false;
        if (box == cmbSchema) {
            changed = RenameSourceSchema(lines, QuoteName(cmbSchema->SaveValue()), QuoteName(SchemaText()));
            cmbSchema->Save();
        } else if (box == txtName) {
            const bool closing = ObjType() == otProcedure || ObjType() == otFunction ||
                                 ObjType() == otPackage || ObjType() == otPackageBody;
            changed =
                RenameSourceName(lines, QuoteName(txtName->SaveValue()), QuoteName(NameText()), closing);
            // Leaving the box again renames from what it holds now.
            txtName->Save();
        }
        if (!changed)
            return;
        const int row = memo->Row();
        const int col = memo->Col();
        memo->SetText(lines.join(QLatin1Char('\n')));
        memo->SetRowCol(row, col);
    } catch (...) {
        // A rename that fails leaves the text as it was.
    }
}

bool TfrmSource::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusOut && (watched == txtName || watched == cmbSchema) &&
        static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
        platform::Guard([&] { txtNameExit(static_cast<QWidget*>(watched)); });
    return TfrmObjectEditor::eventFilter(watched, e);
}

void TfrmSource::lstErrorDblClick() {
    QListWidgetItem* item = lstError->currentItem();
    if (!item)
        return;
    TqzMemo* memo = fraMemo->txtSQL;
    const QStringList lines = MemoLines(memo);
    const bool otherHalf = item->data(kErrorKindRole).isValid();
    const int kind = otherHalf ? item->data(kErrorKindRole).toInt() : ObjType();
    const QString entry = otherHalf ? item->data(kErrorEntryRole).toString() : item->text();
    // A Java source's line 1 stands under the header line the editor adds.
    // Any other unit's line 1 is the line its kind's word stands on: the
    // server keeps nothing of the lines before it (a comment above CREATE,
    // CREATE OR REPLACE on a line of its own, the statement before its own).
    int header = 1;
    if (ObjType() != otJavaSource) {
        header = 0;
        for (const TTextUnit& unit : DeclaredUnits(lines, ObjType()))
            if (unit.objType == kind) {
                header = unit.declared.kindLine;
                break;
            }
    }
    const TCaret c = CompileErrorCaret(entry, header, lines);
    memo->setFocus();
    // The server counts lines, the caret rows.
    memo->SetSelIndex(memo->RowOfLine(c.row), c.col);
}

bool TfrmSource::actExecUpdate() const {
    return !Modified() && !IsNew() && CompileErrorCount(lstError) == 0 && m_source.canRun;
}

bool TfrmSource::actOutputUpdate() const {
    return !Modified() && !IsNew();
}

void TfrmSource::UpdateActions() {
    TfrmObjectEditor::UpdateActions();
    actExec->setEnabled(actExecUpdate());
    const bool output = actOutputUpdate();
    actOutput->setEnabled(output);
    actPrint->setEnabled(output);
    actSave->setEnabled(output);
}

void TfrmSource::actExecExecute() {
    qzo::app::catalog().Get<qzo::app::SvcExecProc>()(OwnerForm(), SchemaText(), NameText(), ObjType());
}

void TfrmSource::actOutputExecute() {
    if (auto* button = qobject_cast<QToolButton*>(tolCmd->widgetForAction(actOutput)))
        button->showMenu();
}

void TfrmSource::actPrintExecute() {
    if (!actOutputUpdate())
        return;
    using qzo::controls::TfrmPrint;
    const QString title = SchemaText() + QLatin1Char('.') + NameText();
    const QStringList lines = MemoLines(fraMemo->txtSQL);
    TfrmPrint::ShowWindow(title, [title, lines] {
        const auto end = qScopeGuard([] { TfrmPrint::EndPrint(); });
        TfrmPrint::BeginPrint();
        TfrmPrint::PrintSource(title, lines, true);
    });
}

bool TfrmSource::SaveSource(QString path) {
    if (!HasKnownFileExt(path))
        path += QStringLiteral(".sql");
    QString text;
    for (const QString& line : MemoLines(fraMemo->txtSQL))
        text += line + QStringLiteral("\r\n");
    // No byte-order mark: the file is read back as a script by other tools.
    const qzo::platform::EncodedText encoded = qzo::platform::encodeText(text, GetFileEncoding());
    if (!encoded.ok()) {
        ShowMessageBox(
            tr("次の文字は保存する文字コードで表せないため、ファイルを保存できませんでした。\r\n%1\r\n%2")
                .arg(encoded.unencodable, path),
            mb::OK | mb::ICONWARNING);
        return false;
    }
    qzo::platform::AtomicWriteResult result;
    {
        qzo::platform::WaitCursor wait;
        result = qzo::platform::writeFileAtomically(path, encoded.bytes);
    }
    if (!result.ok) {
        ShowMessageBox(result.error, mb::OK | mb::ICONWARNING);
        return false;
    }
    ShowMessageBox(tr("スクリプトが出力されました。"), mb::OK | mb::ICONINFORMATION);
    G_Option.FileDir = QFileInfo(path).absolutePath();
    return true;
}

void TfrmSource::actSaveExecute() {
    if (!actOutputUpdate())
        return;
    const QString chosen = AskScriptFileName(
        this, SanitizeFileName(SchemaText() + QLatin1Char('.') + NameText() + QStringLiteral(".sql")));
    if (chosen.isEmpty())
        return;
    SaveSource(chosen);
}

void TfrmSource::actDeleteExecute() {
    if (IsNew())
        return;
    bool force = false;
    QList<MessageCheck> checks;
    if (m_source.dropForce)
        checks << MessageCheck{tr("FORCE オプション"), &force};
    if (ShowMessageDlgCheck(tr("オブジェクトを削除しますか？"), mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2,
                            checks) != mb::IDYES ||
        !qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), tr("オブジェクトの削除")))
        return;
    {
        qzo::platform::WaitCursor wait;
        OwnerForm()->ExecuteSQL(SourceDropStatement(m_source, SchemaText(), NameText(), force));
    }
    ShowMessageBox(tr("オブジェクトが削除されました。"), mb::OK | mb::ICONINFORMATION);
    SetModified(false);
    Frame()->close();
}

void TfrmSource::actSampleExecute() {
    TfrmSample::ShowWindow(this, ObjType());
}

void TfrmSource::showEvent(QShowEvent* e) {
    TfrmObjectEditor::showEvent(e);
    if (m_focused)
        return;
    m_focused = true;
    if (!txtName->text().isEmpty() && pagObject->currentWidget() == tabSource)
        fraMemo->txtSQL->setFocus();
}

}  // namespace qzo::editors
