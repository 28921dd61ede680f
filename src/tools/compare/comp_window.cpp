#include "tools/compare/comp_window.h"

#include "app/catalog.h"
#include "app/connection_mgr.h"
#include "app/db_probes.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/status_text.h"
#include "connection/object_actions.h"
#include "connection/object_navigator.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "db/connection.h"
#include "db/errors.h"
#include "db/query_closer.h"
#include "editors/common/object_editor.h"
#include "grid/paste_flow.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/excel/excel.h"
#include "platform/wait_cursor.h"
#include "toolkit/connection_tie.h"
#include "toolkit/list_output.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::tools {

namespace mb = qzo::platform::mb;
using controls::TqzListView;

namespace {

// The row's result as the comparison named it, whatever language shows it.
constexpr int kResultRole = Qt::UserRole + 2;

const char* const kKindHints[] = {
    QT_TRANSLATE_NOOP("qzo::tools::TfrmComp", "テーブル"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmComp", "インデックス"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmComp", "ビュー"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmComp", "JAVAソース"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmComp", "JAVAクラス"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmComp", "JAVAリソース"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmComp", "プロシージャ"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmComp", "ファンクション"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmComp", "パッケージ"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmComp", "パッケージボディ"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmComp", "タイプ"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmComp", "タイプボディ"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmComp", "トリガー"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmComp", "シーケンス"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmComp", "クラスタ"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmComp", "シノニム"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmComp", "マテリアライズドビュー"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmComp", "マテリアライズドビューログ"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmComp", "リフレッシュグループ"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmComp", "データベースリンク"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmComp", "ライブラリ"),
};

// The schema combos' entry for every schema, as the interface names it.
QString AllSchemasText() {
    return QCoreApplication::translate("qzo::tools::TfrmComp", "(全て)");
}

// A schema combo's text as the comparison takes it (the combo may show the
// entry in capitals).
QString EngineSchema(const controls::TqzComboBox* box) {
    const QString text = box->Text();
    return text.compare(AllSchemasText(), Qt::CaseInsensitive) == 0 ? kCompAllSchemas : text;
}

QString ConnectionText(const TfrmObject* form) {
    const db::Connection* c = form->dbsMain();
    return c->Params().Values(QStringLiteral("User_Name")) + QStringLiteral(" @ ") +
           c->Params().Values(QStringLiteral("Database"));
}

// The script of an object, quietly empty for a kind whose script cannot be
// written here: one message per object of a long comparison would bury the user.
QString DefaultScript(TfrmObject* form, int code, const QString& owner, const QString& name) {
    const app::TWindowKind* kind = app::catalog().FindWindowKindFor(code);
    if (!kind || !kind->getScript)
        return QString();
    try {
        return form->ObjectActions()->ScriptText(code, owner, name);
    } catch (const std::exception& e) {
        // Esc during the read: the comparison stops on the key, which stays
        // pending, as after Esc between objects. A lost session: the check
        // after each read ends the comparison there, quietly.
        if (!platform::isUserCancel(e) && !db::isLostConnection(e))
            throw;
        return QString();
    }
}

}  // namespace

TfrmComp* TfrmComp::Create(TfrmObject* owner) {
    return CreateForm<TfrmComp>(owner);
}

TfrmComp::TfrmComp() {
    setObjectName(QStringLiteral("frmComp"));
    setWindowTitle(tr("オブジェクト比較"));
    resize(760, 520);
    EscapePoll = [] { return platform::escapePressed(); };
    ScriptSource = DefaultScript;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    auto* pnlPersonalColor = new QWidget(this);
    pnlPersonalColor->setObjectName(QStringLiteral("pnlPersonalColor"));
    pnlPersonalColor->setFixedWidth(8);
    pnlPersonalColor->setAutoFillBackground(true);
    top->addWidget(pnlPersonalColor);
    auto* tolCmd = new QToolBar(this);
    tolCmd->setObjectName(QStringLiteral("tolCmd"));
    tolCmd->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    actExec = new QAction(MainImage(28), tr("実行(&E)"), this);
    actExec->setObjectName(QStringLiteral("btnExec"));
    actExec->setToolTip(tr("オブジェクト比較を実行します。"));
    auto* actOutput = new QAction(MainImage(36), tr("出力(&P)"), this);
    actOutput->setObjectName(QStringLiteral("actOutput"));
    actExcel = new QAction(MainImage(44), tr("Excel出力"), this);
    actExcel->setObjectName(QStringLiteral("actExcel"));
    actCopy = new QAction(MainImage(21), tr("クリップボード出力"), this);
    actCopy->setObjectName(QStringLiteral("actCopy"));
    auto* popOutput = new QMenu(this);
    popOutput->addAction(actExcel);
    popOutput->addAction(actCopy);
    actOutput->setMenu(popOutput);
    auto* btnExit = new QAction(MainImage(42), tr("終了(&X)"), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    btnExit->setToolTip(tr("画面を閉じます。"));
    tolCmd->addAction(actExec);
    tolCmd->addAction(actOutput);
    if (auto* b = qobject_cast<QToolButton*>(tolCmd->widgetForAction(actOutput)))
        b->setPopupMode(QToolButton::InstantPopup);
    tolCmd->addAction(btnExit);
    top->addWidget(tolCmd, 1);
    layout->addLayout(top);

    auto* pnlComp = new QHBoxLayout;
    auto side = [this](const QString& title, TqzDBComboBox*& db, controls::TqzComboBox*& schema, int n) {
        auto* box = new QGroupBox(title, this);
        box->setObjectName(QStringLiteral("grpComp%1").arg(n));
        auto* grid = new QGridLayout(box);
        grid->addWidget(new QLabel(QStringLiteral("DB"), box), 0, 0);
        grid->addWidget(new QLabel(tr("スキーマ"), box), 1, 0);
        db = new TqzDBComboBox(box);
        db->setObjectName(QStringLiteral("cmbDBName%1").arg(n));
        // The user names of the side are read whenever the list opens.
        auto* list = new editors::TDropDownCombo(box);
        connect(list, &editors::TDropDownCombo::dropDown, this,
                [this, n] { platform::Guard([this, n] { cmbSchemaDropDown(n); }); });
        schema = list;
        schema->setObjectName(QStringLiteral("cmbSchema%1").arg(n));
        // What the user types shows in capitals; a name chosen from the list keeps
        // its spelling, so a schema created in lower case can be compared.
        controls::ShowTypedTextInCapitals(schema->lineEdit());
        schema->setMaxVisibleItems(20);
        grid->addWidget(db, 0, 1);
        grid->addWidget(schema, 1, 1);
        connect(db, &QComboBox::activated, this, [this, n] { cmbDBNameChange(n); });
        return box;
    };
    pnlComp->addWidget(side(tr("比較先１"), cmbDBName1, cmbSchema1, 1), 1);
    pnlComp->addWidget(side(tr("比較先２"), cmbDBName2, cmbSchema2, 2), 1);
    auto* grpOption = new QGroupBox(tr(" 表示するオブジェクトの条件 "), this);
    grpOption->setObjectName(QStringLiteral("grpOption"));
    auto* options = new QGridLayout(grpOption);
    auto check = [grpOption](const char* name, const QString& caption) {
        auto* c = new QCheckBox(caption, grpOption);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    chkOnly1 = check("chkOnly1", tr("比較先１にのみ存在する"));
    chkOnly2 = check("chkOnly2", tr("比較先２にのみ存在する"));
    chkNotEqurl = check("chkNotEqurl", tr("内容不一致"));
    chkEqurl = check("chkEqurl", tr("内容一致"));
    options->addWidget(chkOnly1, 0, 0);
    options->addWidget(chkOnly2, 1, 0);
    options->addWidget(chkNotEqurl, 0, 1);
    options->addWidget(chkEqurl, 1, 1);
    pnlComp->addWidget(grpOption);
    layout->addLayout(pnlComp);

    auto* pnlNewObj = new QToolBar(tr("オブジェクト"), this);
    pnlNewObj->setObjectName(QStringLiteral("pnlNewObj"));
    for (int code = kCompFirstKind; code <= kCompLastKind; ++code) {
        auto* b = new QToolButton(pnlNewObj);
        b->setCheckable(true);
        b->setIcon(MainImage(code));
        b->setToolTip(tr(kKindHints[code - kCompFirstKind]));
        b->setProperty("code", code);
        pnlNewObj->addWidget(b);
        kindButtons.push_back(b);
    }
    layout->addWidget(pnlNewObj);

    lstComp = new TqzListView(this);
    lstComp->setObjectName(QStringLiteral("lstComp"));
    lstComp->setMultiSelect(false);
    lstComp->setHeaderLabels({tr("オブジェクト名"), tr("スキーマ"), tr("タイプ"), tr("比較結果")});
    lstComp->setColumnWidth(0, 200);
    lstComp->setColumnWidth(1, 120);
    lstComp->setColumnWidth(2, 120);
    lstComp->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(lstComp, 1);
    mnuOpen = new QAction(tr("開く(&O)"), this);
    mnuOpen->setObjectName(QStringLiteral("mnuOpen"));
    mnuOpen1 = new QAction(tr("比較先１のオブジェクトを開く"), this);
    mnuOpen1->setObjectName(QStringLiteral("mnuOpen1"));
    mnuOpen2 = new QAction(tr("比較先２のオブジェクトを開く"), this);
    mnuOpen2->setObjectName(QStringLiteral("mnuOpen2"));
    auto* popObject = new QMenu(this);
    popObject->setObjectName(QStringLiteral("popObject"));
    popObject->addActions({mnuOpen, mnuOpen1, mnuOpen2});
    connect(lstComp, &QWidget::customContextMenuRequested, this, [this, popObject](const QPoint& at) {
        UpdateActions();
        popObject->popup(lstComp->viewport()->mapToGlobal(at));
    });
    connect(lstComp, &QTreeWidget::itemDoubleClicked, this, &TfrmComp::mnuOpenClick);
    connect(lstComp, &QTreeWidget::itemSelectionChanged, this, &TfrmComp::UpdateActions);
    connect(mnuOpen, &QAction::triggered, this, &TfrmComp::mnuOpenClick);
    connect(mnuOpen1, &QAction::triggered, this, &TfrmComp::mnuOpen1Click);
    connect(mnuOpen2, &QAction::triggered, this, &TfrmComp::mnuOpen2Click);
    connect(actExec, &QAction::triggered, this, &TfrmComp::btnExecClick);
    connect(actExcel, &QAction::triggered, this, &TfrmComp::actExcelExecute);
    connect(actCopy, &QAction::triggered, this, &TfrmComp::actCopyExecute);
    connect(btnExit, &QAction::triggered, this, [this] { Frame()->close(); });
    UpdateActions();
}

TfrmComp::~TfrmComp() = default;

void TfrmComp::AfterCreate() {
    CreateTaskButton();
    SetTaskImage(1);
    SetTaskCaption(windowTitle());
    auto* owner = qobject_cast<TfrmObject*>(OwnerForm());
    m_owner2 = owner;
    chkEqurl->setChecked(G_CompOption.Equrl);
    chkNotEqurl->setChecked(G_CompOption.NotEqurl);
    chkOnly1->setChecked(G_CompOption.Only1);
    chkOnly2->setChecked(G_CompOption.Only2);
    if (owner)
        ShowConnectionColor(findChild<QWidget*>(QStringLiteral("pnlPersonalColor")), owner->MYSID);
    const QString text = owner ? ConnectionText(owner) : QString();
    for (int n : {1, 2}) {
        FillConnections(n == 1 ? cmbDBName1 : cmbDBName2, text);
        cmbDBNameChange(n);
    }
}

void TfrmComp::FillConnections(TqzDBComboBox* combo, const QString& text) {
    const QSignalBlocker block(combo);
    toolkit::FillConnectionCombo(combo, nullptr);
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

TfrmObject* TfrmComp::Side(int side) const {
    return side == 1 ? qobject_cast<TfrmObject*>(OwnerForm()) : m_owner2.data();
}

TCompPlace TfrmComp::Place(int side) const {
    return side == 1 ? TCompPlace{cmbDBName1->currentText(), EngineSchema(cmbSchema1)}
                     : TCompPlace{cmbDBName2->currentText(), EngineSchema(cmbSchema2)};
}

void TfrmComp::cmbDBNameChange(int side) {
    TqzDBComboBox* combo = side == 1 ? cmbDBName1 : cmbDBName2;
    if (combo->currentIndex() < 0)
        return;
    auto* form = qobject_cast<TfrmObject*>(ComboDBForm(combo, combo->currentIndex()));
    if (!form)
        return;
    if (side == 1)
        SetOwnerForm(form);
    else
        m_owner2 = form;
    controls::TqzComboBox* schema = side == 1 ? cmbSchema1 : cmbSchema2;
    schema->clear();
    schema->setText(AllSchemasText());
}

void TfrmComp::cmbSchemaDropDown(int side) {
    TfrmObject* form = Side(side);
    if (!form)
        return;
    controls::TqzComboBox* schema = side == 1 ? cmbSchema1 : cmbSchema2;
    const QString text = schema->Text();
    QStringList users;
    form->GetUser(users, false);
    users.prepend(AllSchemasText());
    const QSignalBlocker block(schema);
    schema->clear();
    schema->addItems(users);
    schema->setText(text);
}

void TfrmComp::btnExecClick() {
    auto warn = [](const QString& text, QWidget* focus) {
        ShowMessageBox(text, mb::OK | mb::ICONWARNING);
        focus->setFocus();
    };
    if (!chkEqurl->isChecked() && !chkNotEqurl->isChecked() && !chkOnly1->isChecked() &&
        !chkOnly2->isChecked())
        return warn(tr("表示するオブジェクト条件を指定して下さい。"), chkEqurl);
    if (cmbSchema1->IsNull())
        return warn(tr("比較先１のスキーマを指定して下さい。"), cmbSchema1);
    if (cmbSchema2->IsNull())
        return warn(tr("比較先２のスキーマを指定して下さい。"), cmbSchema2);
    if (cmbDBName1->currentText() == cmbDBName2->currentText() && cmbSchema1->Text() == cmbSchema2->Text())
        return warn(tr("比較先が同一の場所を示しています。"), cmbSchema1);
    CompareObjects();
}

QList<TCompEntry> TfrmComp::ReadList(db::Query& query) {
    QList<TCompEntry> list;
    // After Esc during the other side's read nothing more is asked of a
    // server: the statement would run to its end before the stop is seen.
    if (m_escaped)
        return list;
    db::QueryCloser closer(query);
    try {
        query.Open();
        for (; !query.Eof(); query.Next()) {
            if (m_escaped || EscapePoll()) {
                // The key stays pending: the comparison that follows stops on it too.
                m_escaped = true;
                return {};
            }
            list.append({query.Fields(2).AsString(), query.Fields(1).AsString(), query.Fields(0).AsString()});
        }
    } catch (const db::EOracleError& e) {
        // Esc during a long read on the server cancels the call: a stop, as
        // between rows, not a failure to report.
        if (!platform::isUserCancel(e))
            throw;
        m_escaped = true;
        return {};
    }
    return list;
}

void TfrmComp::CompareObjects() {
    TfrmObject* form1 = Side(1);
    TfrmObject* form2 = Side(2);
    if (!form1 || !form2)
        return;
    G_CompOption = {chkEqurl->isChecked(), chkNotEqurl->isChecked(), chkOnly1->isChecked(),
                    chkOnly2->isChecked()};
    QList<int> kinds;
    for (QToolButton* b : kindButtons)
        if (b->isChecked())
            kinds << b->property("code").toInt();
    qryObj1.Close();
    qryObj1.Unprepare();
    qryObj1.SetConnection(form1->dbsMain());
    qryObj1.SetSQL(BuildObjectListSQL(kinds, EngineSchema(cmbSchema1), form1->DBAMODE));
    qryObj2.Close();
    qryObj2.Unprepare();
    qryObj2.SetConnection(form2->dbsMain());
    qryObj2.SetSQL(BuildObjectListSQL(kinds, EngineSchema(cmbSchema2), form2->DBAMODE));

    TCompRun run;
    run.side1 = Place(1);
    run.side2 = Place(2);
    TCompScriptOptionGuard options(G_ScriptOption, CompNamedSchemas(run.side1, run.side2));
    // The comparison's status text goes on every way out; after the user's
    // stop the status bar says that the rows are what a stopped comparison
    // found (they stand unsorted).
    bool stopped = false;
    const auto status = qScopeGuard([&stopped] {
        if (stopped)
            app::CancelledStatus();
        else
            app::DefaultStatus();
    });
    platform::WaitCursor wait;
    if (TqzMainServices* m = qzMain()) {
        m->SetStatusText(tr(" 比較中... [ESC]キーを押すと処理を中断"));
        m->MainWidget()->repaint();
    }
    m_escaped = false;
    db::QueryCloser close2(qryObj2);
    run.list1 = ReadList(qryObj1);
    run.list2 = ReadList(qryObj2);
    if (!m_escaped && (kinds.isEmpty() || kinds.contains(otTable) || kinds.contains(otCluster))) {
        db::Query lengths;
        for (int side : {1, 2}) {
            lengths.SetConnection((side == 1 ? form1 : form2)->dbsMain());
            (side == 1 ? run.semantics1 : run.semantics2) = GetNLSParameter(lengths);
        }
    }
    run.filter = G_CompOption;
    QPointer<TfrmObject> side1 = form1, side2 = m_owner2;
    // The script service passes over a failed read, a lost session's too: the
    // objects after it would all come out empty and the comparison would be
    // told as finished. A lost side ends it there, quietly, as its connection
    // window tells the loss once.
    bool lost = false;
    const auto script = [this, &lost](const QPointer<TfrmObject>& side, int code, const QString& owner,
                                      const QString& name) {
        if (!side)
            return QString();
        const QString text = ScriptSource(side, code, owner, name);
        if (side && side->dbsMain() && side->dbsMain()->Lost())
            lost = true;
        return text;
    };
    run.ddl1 = [script, side1](int code, const QString& owner, const QString& name) {
        return script(side1, code, owner, name);
    };
    run.ddl2 = [script, side2](int code, const QString& owner, const QString& name) {
        return script(side2, code, owner, name);
    };
    run.escape = [this, &lost] { return lost || m_escaped || EscapePoll(); };
    lstComp->clear();
    run.addRow = [this](const TCompRow& row) {
        QTreeWidgetItem* item = lstComp->AddItem(
            row.name,
            {row.owner, row.type,
             QCoreApplication::translate("qzo::tools::CompareResults", row.result.toUtf8().constData())});
        item->setData(3, kResultRole, row.result);
        item->setIcon(0, MainImage(row.code));
        item->setData(0, Qt::UserRole + 1, row.code);
        lstComp->scrollToItem(item);
    };
    const bool finished = RunComparison(run);
    UpdateActions();
    if (!finished) {
        stopped = !lost;  // a lost side is told by its connection window
        return;
    }
    lstComp->Sort();
    ShowMessageBox(tr("オブジェクト比較を終了しました。"), mb::OK | mb::ICONINFORMATION);
}

void TfrmComp::OpenRows(bool side1, bool side2) {
    const QList<QTreeWidgetItem*> rows = lstComp->selectedItems();
    const app::TStatusScope status;
    const QString s1 = EngineSchema(cmbSchema1), s2 = EngineSchema(cmbSchema2);
    const bool named = s1 != s2 && s1 != kCompAllSchemas && s2 != kCompAllSchemas;
    int done = 0;
    for (QTreeWidgetItem* row : rows) {
        if (EscapePoll())
            break;
        app::SetStatus(connection::NavigatorLoopMessage(++done, int(rows.size())));
        const QString result = row->data(3, kResultRole).toString();
        const int code = row->data(0, Qt::UserRole + 1).toInt();
        const TOpenMode mode = TOpenMode(G_Option.OpenMode);
        if (side1 && CompOpensSide1(result))
            if (TfrmObject* form = Side(1))
                form->OpenObject(code, named ? s1 : row->text(1), row->text(0), mode, false, 0);
        if (side2 && CompOpensSide2(result))
            if (TfrmObject* form = Side(2))
                form->OpenObject(code, named ? s2 : row->text(1), row->text(0), mode, false, 0);
        row->setSelected(false);
    }
}

void TfrmComp::mnuOpenClick() {
    OpenRows(true, true);
}

void TfrmComp::mnuOpen1Click() {
    OpenRows(true, false);
}

void TfrmComp::mnuOpen2Click() {
    OpenRows(false, true);
}

void TfrmComp::UpdateActions() {
    const bool rows = lstComp->ItemCount() > 0;
    actExcel->setEnabled(rows);
    actCopy->setEnabled(rows);
    const bool selected = !lstComp->selectedItems().isEmpty();
    for (QAction* a : {mnuOpen, mnuOpen1, mnuOpen2})
        a->setEnabled(selected);
}

namespace {

QList<QTreeWidgetItem*> allRows(const TqzListView* list) {
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < list->ItemCount(); ++i)
        rows << list->Items(i);
    return rows;
}

}  // namespace

void TfrmComp::actCopyExecute() {
    if (lstComp->ItemCount() == 0)
        return;
    bool comma = false;
    if (!toolkit::AskCommaSeparator(comma))
        return;
    QString text;
    {
        platform::WaitCursor wait;
        const app::TStatusScope status;
        const toolkit::TListRows rows = toolkit::ListRows(lstComp, allRows(lstComp));
        text = toolkit::ListCopyText(rows, false, comma, [this](int) { return EscapePoll(); });
    }
    grid::FinishPaste(text);
}

void TfrmComp::actExcelExecute() {
    if (lstComp->ItemCount() == 0)
        return;
    const QString ext = G_Option.ExcelExt.toLower();
    QString proposal = QStringLiteral("OBJECTCOMP") + ext;
    for (int n = 1; QFileInfo::exists(QDir(G_Option.ExcelDir).filePath(proposal)); ++n)
        proposal = QStringLiteral("OBJECTCOMP(%1)").arg(n) + ext;
    toolkit::TExcelFileAsk ask;
    ask.folder = G_Option.ExcelDir;
    ask.proposal = proposal;
    ask.ext = G_Option.ExcelExt;
    const QString file = toolkit::AskExcelFile(this, ask);
    if (file.isEmpty())
        return;
    {
        platform::WaitCursor wait;
        const app::TStatusScope status;
        try {
            toolkit::WriteListWorkbook(toolkit::ListRows(lstComp, allRows(lstComp)), file);
        } catch (const platform::excel::ExcelError& e) {
            toolkit::ReportFileFailed(file, e.message());
            return;
        }
    }
    ShowMessageBox(tr("ファイルに出力しました。"), mb::OK | mb::ICONINFORMATION);
    G_Option.ExcelDir = QFileInfo(file).absolutePath() + QLatin1Char('/');
}

void TfrmComp::DBChange() {
    const QString text1 = cmbDBName1->currentText(), text2 = cmbDBName2->currentText();
    FillConnections(cmbDBName1, text1);
    FillConnections(cmbDBName2, text2);
    if (cmbDBName1->count() == 0 || cmbDBName1->currentIndex() < 0 || cmbDBName2->currentIndex() < 0)
        Frame()->close();
}

}  // namespace qzo::tools
