/*
 * Shows a database's memory, parameter, log file, version, alert log and pluggable database
 * details on tabbed pages, and sends changes back as statements. The constructor builds the pages;
 * after that Reload is the hub: it runs on each page change and after a statement, settles whether
 * the pluggable page shows, and then reads the page in view over the owner's main connection.
 * ReloadSga gathers its figures in members that Reload zeroes first, the memory page keeps a
 * snapshot of its fields to tell edits from loaded values, and the pluggable page compares its
 * buttons with the status object. Several reads take a missing right as a normal outcome and
 * report it. Handlers that open a dialog or run a statement hold a guarded pointer, and touch the
 * window afterwards only if it still exists.
 */
#include "admin/db_info.h"

#include "admin/alert_log.h"
#include "admin/db_info_sql.h"
#include "admin/memory_advice.h"
#include "admin/redo_log.h"
#include "app/catalog.h"
#include "app/color_scheme.h"
#include "app/commit_question.h"
#include "app/ddl_services.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/status_text.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "controls/size_edit.h"
#include "controls/tree_view.h"
#include "db/errors.h"
#include "db/query.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::admin {

namespace mb = platform::mb;
using controls::TqzListView;
using controls::TqzTreeNode;
using controls::TqzTreeView;

namespace {

// The parameter list has four header labels, columns 0 to 3. The type sits in column 4 of the row,
// past the labels, so that lstParameterDblClick can hand it to ParameterChangeStatement without a
// second query.
constexpr int kTypeColumn = 4, kChangeColumn = 3;

// Used where a refused read ends a page's listing: parameters, log files and version. The SGA and
// memory pages go on after a refusal and have a text of their own.
QString noPrivilege() {
    return QCoreApplication::translate("qzo::admin", "権限が不足している為、情報を表示する事が出来ません。");
}

// Only an alarm's or a warning's panel colour is the label's own, and it is
// resolved again when the colour scheme changes; a plain rate keeps the window's
// colours, so that it follows the scheme with its text.
void colour(QLabel* label, TRateColour c) {
    // The property holds the label's latest rate and also marks a label that already follows the
    // scheme: it is invalid only before the first call.
    const char* const key = "qzRateColour";
    const bool following = label->property(key).isValid();
    label->setProperty(key, int(c));
    // The lambda reads the rate from the property when it runs, not from the argument of the call
    // that made it. One connection made at the first call therefore also paints the rates set by
    // later calls.
    const auto paint = [label, key] {
        const auto rate = TRateColour(label->property(key).toInt());
        QPalette p;
        if (rate != TRateColour::Window)
            p.setColor(QPalette::Window,
                       qzo::app::SchemeColor(rate == TRateColour::Red ? qzo::app::TSchemeRole::AlarmPanel
                                                                      : qzo::app::TSchemeRole::WarningPanel));
        // A label paints its Window colour only with the background fill on. Going back to a plain
        // rate turns the fill off and sets an untouched palette, which removes an earlier alarm
        // colour.
        label->setAutoFillBackground(rate != TRateColour::Window);
        label->setPalette(p);
    };
    paint();
    // Connected once per label; without the test each reload would add another connection. The
    // label is the context object, so the connection ends with it.
    if (!following)
        QObject::connect(qzo::app::TSchemeNotifier::instance(), &qzo::app::TSchemeNotifier::changed, label,
                         paint);
}

}  // namespace

// The tab widgets have to exist before the page builders run, as each builder uses its tab as
// parent, and the builders have to run before anything touches the controls they make.
TfrmDB::TfrmDB(TqzDBForm* connection) : TfrmAdminBase(QStringLiteral("TfrmDB"), connection) {
    resize(640, 520);
    ZeroSizes();
    actRefresh->setIcon(Picture(16));
    actSelectFolder = new QAction(Picture(17), tr("選択(&D)"), this);
    actSelectFolder->setObjectName(QStringLiteral("actSelectFolder"));
    actSelectFolder->setToolTip(tr("アラートログ格納フォルダを選択します。"));
    actSelectFolder->setEnabled(false);
    connect(actSelectFolder, &QAction::triggered, this, [this] { actSelectFolderExecute(); });
    tolCmd->addAction(actRefresh);
    tolCmd->addAction(actSelectFolder);
    tolCmd->addWidget(btnOutput);
    tolCmd->addAction(actExit);
    tolCmd->addSeparator();

    pagDB = new QTabWidget(this);
    pagDB->setObjectName(QStringLiteral("pagDB"));
    // Takes the member by reference and fills it, so that the page builders and the comparisons in
    // Reload can use the tab pointers.
    auto page = [this](QWidget*& tab, const char* name, const QString& caption) {
        tab = new QWidget(pagDB);
        tab->setObjectName(QString::fromLatin1(name));
        pagDB->addTab(tab, caption);
    };
    page(tabSGA, "tabSGA", tr("ＳＧＡ"));
    page(tabMemory, "tabMemory", tr("メモリ"));
    page(tabParam, "tabParam", tr("初期化ﾊﾟﾗﾒｰﾀ"));
    page(tabLogFile, "tabLogFile", tr("ログファイル"));
    page(tabVersion, "tabVersion", tr("バージョン情報"));
    page(tabAlertLog, "tabAlertLog", tr("アラート情報"));
    page(tabPdb, "tabPdb", tr("プラガブル"));
    // The pluggable page shows from release 12 on, outside a container's root.
    pagDB->setTabVisible(pagDB->indexOf(tabPdb), false);
    AddSgaPage();
    AddMemoryPage();
    AddParameterPage();
    AddLogFilePage();
    AddAlertLogPage();
    AddPdbPage();
    lstVersion = new QListWidget(tabVersion);
    lstVersion->setObjectName(QStringLiteral("lstVersion"));
    (new QVBoxLayout(tabVersion))->addWidget(lstVersion);
    Body()->addWidget(pagDB);
    pagDB->setCurrentWidget(tabSGA);
    // The buttons are made in AddMemoryPage, so this comes after it. Checking one from code does
    // not emit idClicked, so rdoKindClick does not run here.
    rdoKind->button(0)->setChecked(true);
    // Connected last: adding the first tab already emits currentChanged, and Reload reaches into
    // controls of several pages that would not exist yet.
    connect(pagDB, &QTabWidget::currentChanged, this, [this] { Reload(); });
}

// Ties the label names in AddSgaPage to the code that fills them. A name found nowhere gives null,
// and ReloadSga uses most results without a test, so a label has to be renamed in both places.
QLabel* TfrmDB::label(const char* name) const {
    return findChild<QLabel*>(QString::fromLatin1(name));
}

// Run at the start of each Reload, so that a figure whose view cannot be read or has no matching
// row counts as 0 and not as the value of the reload before.
void TfrmDB::ZeroSizes() {
    FFixed = FVariable = FLCBuf = FDCBuf = FDBBuf = FRLBuf = FFree = FJUsed = FJFree = FIMSize = 0;
}

// The figures of a page need more height than a small workspace gives: they
// scroll in the page.
QWidget* TfrmDB::ScrollingBody(QWidget* tab, const char* name) {
    auto* body = new QWidget;
    body->setObjectName(QString::fromLatin1(name));
    auto* pageLayout = new QVBoxLayout(tab);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(MakeScrollingPage(body, tab));
    return body;
}

// Two stacks share one grid: names and sizes in columns 0 and 1, tuning figures in columns 2 to 5.
// Each has its own row counter, so a row of one has no link with the row beside it.
void TfrmDB::AddSgaPage() {
    QWidget* sga = ScrollingBody(tabSGA, "pnlSGA");
    auto* grid = new QGridLayout(sga);
    int row = 0;
    grid->addWidget(new QLabel(tr(" 領域名・サイズ(MB)"), sga), row, 0, 1, 2);
    grid->addWidget(new QLabel(tr("チューニング指標"), sga), row++, 2, 1, 4);
    // clang-format off
    const std::pair<const char*, QString> sizes[] = {
        {"pnlTotal", tr("総SGAサイズ")}, {"pnlFixed", " Fixed "}, {"pnlVariable", tr("共有プール")},
        {"pnlLCSize", tr("ﾗｲﾌﾞﾗﾘｷｬｯｼｭ ")}, {"pnlDCSize", tr("DCｷｬｯｼｭ ")}, {"pnlJVSize", tr("JAVAバッファ")},
        {"pnlOther", tr("その他 ")}, {"pnlFree", tr("空き ")}, {"pnlDBSize", tr(" DBバッファ")},
        {"pnlRLSize", tr(" REDOバッファ")}, {"pnlIMSize", tr(" IM列ストア")},
    };
    // One block of the right-hand stack: a title, one to three value labels named for label(), and
    // a hint below them.
    struct Group { QString title; std::vector<const char*> values; QString hint; };
    const Group groups[] = {
        {tr("要求数，再読込数，ﾋｯﾄ率"), {"pnlLCHit", "pnlLCMiss", "pnlLCRate"}, tr("ﾋｯﾄ率が低い場合(99%未満) → SHARED_POOL_SIZE を拡大")},
        {tr("要求数，再読込数，ﾋｯﾄ率"), {"pnlDCHit", "pnlDCMiss", "pnlDCRate"}, tr("ﾋｯﾄ率が低い場合(85%未満) → SHARED_POOL_SIZE を拡大")},
        {tr("使用, 未使用, 空き領域率"), {"pnlJVUsed", "pnlJVFree", "pnlJVRate"}, tr("使用状況に応じて JAVA_POOL_SIZE を拡大/縮小")},
        {tr("空き領域率"), {"pnlFreeRate"}, tr("空き領域が大きい場合(領域の過剰確保) → SHARED_POOL_SIZE を縮小")},
        {tr("論理ﾘｰﾄﾞ，物理ﾘｰﾄﾞ，ﾋｯﾄ率"), {"pnlDBHit", "pnlDBMiss", "pnlDBRate"}, {}},
        {tr("空き待機回数"), {"pnlRLRate"}, tr("回数が多い、または定期的に増える場合 → LOG_BUFFER を拡大")},
    };
    // clang-format on
    auto value = [sga](const char* name) {
        // The value labels start empty; ReloadSga finds them by object name and writes the text.
        auto* l = new QLabel(sga);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        return l;
    };
    // Both stacks start at row 1, under the headings. The eleven sizes take rows 1 to 11, which
    // leaves sizeRow at 12.
    int sizeRow = row;
    for (const auto& [name, caption] : sizes) {
        grid->addWidget(new QLabel(caption, sga), sizeRow, 0);
        grid->addWidget(value(name), sizeRow++, 1);
    }
    for (const Group& g : groups) {
        // Each group takes three rows. The first has its title in row 1, its values in row 2 and
        // its hint in row 3, and the next group starts at row 4; after six groups row is 19.
        grid->addWidget(new QLabel(g.title, sga), row++, 2, 1, 4);
        int column = 2;
        for (const char* name : g.values)
            grid->addWidget(value(name), row, column++);
        auto* hint = new QLabel(g.hint, sga);
        // The buffer cache group comes without a hint because its text depends on the server's
        // release. The name lets Reload find the label and fill it from BufferCacheHint.
        if (g.hint.isEmpty())
            hint->setObjectName(QStringLiteral("pnlDBHint"));
        grid->addWidget(hint, ++row, 2, 1, 4);
        ++row;
    }
    // Placed below the longer of the two stacks: the larger of 19 and 12, so row 19.
    grid->addWidget(new QLabel(tr("※ＯＳ側でページング・スワップが多発する場合 → 各設定値を縮小"), sga),
                    std::max(row, sizeRow), 0, 1, 6);
}

void TfrmDB::AddParameterPage() {
    auto* layout = new QVBoxLayout(tabParam);
    layout->setContentsMargins(0, 0, 0, 0);
    // The find panel is not made here; it is moved into this page, above the list whose names it
    // filters.
    pnlFind->setParent(tabParam);
    layout->addWidget(pnlFind);
    lstParameter = new TqzListView(tabParam);
    lstParameter->setObjectName(QStringLiteral("lstParameter"));
    lstParameter->setHeaderLabels({QStringLiteral("No."), tr("パラメータ名"), tr("値"), tr("変更")});
    lstParameter->setColumnWidth(1, 250);
    lstParameter->setColumnWidth(2, 180);
    lstParameter->setColumnAlignment(0, Qt::AlignRight);
    AttachList(lstParameter);
    // Lets eventFilter see the list's keys before the list does, for copying a row and for opening
    // the edit dialog with Enter.
    lstParameter->installEventFilter(this);
    connect(lstParameter, &QTreeWidget::itemDoubleClicked, this, [this] { lstParameterDblClick(); });
    layout->addWidget(lstParameter);
}

void TfrmDB::AddLogFilePage() {
    lstLogFile = new TqzTreeView(tabLogFile);
    lstLogFile->setObjectName(QStringLiteral("lstLogFile"));
    lstLogFile->setColumnCount(7);
    lstLogFile->setHeaderLabels({tr("グループ／ファイル名"), tr("サイズ(KB)"), QStringLiteral("THREAD"),
                                 tr("SCN番号"), tr("SCN時刻"), tr("LOG状態"), tr("FILE状態")});
    const int widths[] = {200, 110, 70, 70, 150, 70, 70};
    for (int i = 0; i < 7; ++i)
        lstLogFile->setColumnWidth(i, widths[i]);
    auto* layout = new QVBoxLayout(tabLogFile);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lstLogFile);

    popLogFile = new QMenu(this);
    popLogFile->setObjectName(QStringLiteral("popLogFile"));
    // Makes one menu entry and joins it to a member function. The action goes back through the
    // reference, since popLogFilePopup enables and disables the entries one by one.
    auto item = [this](QAction*& a, const char* name, const QString& caption, void (TfrmDB::*handler)()) {
        a = popLogFile->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    item(mnuAddGroup, "mnuAddGroup", tr("グループの追加"), &TfrmDB::mnuAddGroupClick);
    item(mnuAddMember, "mnuAddMember", tr("メンバーの追加"), &TfrmDB::mnuAddMemberClick);
    item(mnuDropGroup, "mnuDropGroup", tr("グループの削除"), &TfrmDB::mnuDropGroupClick);
    item(mnuDropMember, "mnuDropMember", tr("メンバーの削除"), &TfrmDB::mnuDropMemberClick);
    popLogFile->addSeparator();
    item(mnuSwitch, "mnuSwitch", tr("REDOロググループの切替"), &TfrmDB::mnuSwitchClick);
    // The customContextMenuRequested signal below is emitted only under this policy.
    lstLogFile->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstLogFile, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // A right click selects the node under it.
        if (QTreeWidgetItem* node = lstLogFile->itemAt(at))
            lstLogFile->setCurrentItem(node);
        // What is enabled depends on the selected node, so this has to run after the node under
        // the pointer was selected and before the menu opens.
        popLogFilePopup();
        popLogFile->popup(lstLogFile->viewport()->mapToGlobal(at));
    });
}

// A tree can keep a current item that is no longer selected. Asking for both keeps the menu from
// acting on a node that is not highlighted.
QTreeWidgetItem* TfrmDB::SelectedLogNode() const {
    QTreeWidgetItem* node = lstLogFile->currentItem();
    return node && node->isSelected() ? node : nullptr;
}

// Group nodes are top level and carry the group number as text, members hang below them. A member
// therefore answers with its parent's text, and no selection gives an empty string.
QString TfrmDB::SelectedLogGroup() const {
    QTreeWidgetItem* node = SelectedLogNode();
    if (!node)
        return QString();
    return node->parent() ? node->parent()->text(0) : node->text(0);
}

// Without an owner, or with one of type dbtPDB, all five entries are off. A nonzero G_nAcsPoint
// turns off the two member entries only, as the group and switch statements have a form of their
// own for it. On a group node with everything else allowed, dropping a member stays off because
// the node has no parent.
void TfrmDB::popLogFilePopup() {
    TqzDBForm* owner = OwnerForm();
    const bool redo = owner && owner->G_wDBType != TDBType::dbtPDB;
    const bool cloud = owner && owner->G_nAcsPoint != 0;
    QTreeWidgetItem* node = SelectedLogNode();
    mnuAddGroup->setEnabled(redo);
    mnuDropGroup->setEnabled(redo && node);
    mnuAddMember->setEnabled(!cloud && redo && node);
    mnuDropMember->setEnabled(!cloud && redo && node && node->parent());
    mnuSwitch->setEnabled(redo);
}

void TfrmDB::mnuAddGroupClick() {
    // The window can be destroyed while the other one is open. The pointer then turns null, and
    // the test on it comes after ShowWindow has returned.
    QPointer<TfrmDB> self(this);
    if (TfrmRedoLog::ShowWindow(OwnerForm()) && self)
        Reload();
}

void TfrmDB::mnuAddMemberClick() {
    if (!SelectedLogNode())
        return;
    QPointer<TfrmDB> self(this);
    // A member node serves as well as a group node, since SelectedLogGroup climbs to the parent.
    // The group number is worked out before the other window opens.
    if (TfrmRedoLog::ShowWindow(OwnerForm(), RedoGroupNumber(SelectedLogGroup())) && self)
        Reload();
}

// Common path of the drop and switch entries: a question with No as its default, then a commit
// question only when commitAction is given, then the statement and a fresh read. Switching the
// group passes no commitAction and so asks once. If ExecuteSQL throws, the reload is skipped and
// the error goes to the caller.
void TfrmDB::RunLogFileStatement(const QString& question, const QString& sql, const QString& commitAction) {
    if (ShowMessageBox(question, mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) != mb::IDYES ||
        (!commitAction.isEmpty() && !app::ConfirmCommit(OwnerForm()->dbsMain(), commitAction)))
        return;
    QPointer<TfrmDB> self(this);
    {
        // The inner block ends the wait cursor before Reload, which sets one of its own.
        platform::WaitCursor wait;
        OwnerForm()->ExecuteSQL(sql);
    }
    if (self)
        Reload();
}

void TfrmDB::mnuDropGroupClick() {
    bool ok = false;
    // With nothing selected the text is empty, the conversion fails and no question is asked. The
    // number, not the node's text, goes into the statement.
    const qint64 group = SelectedLogGroup().trimmed().toLongLong(&ok);
    // The group's number comes from the server; anything else names no group.
    if (!ok || group <= 0 || !OwnerForm())
        return;
    RunLogFileStatement(tr("REDOロググループを削除しますか？"),
                        DropLogGroupStatement(OwnerForm()->G_nAcsPoint != 0, group), tr("REDOログの削除"));
}

void TfrmDB::mnuDropMemberClick() {
    QTreeWidgetItem* node = SelectedLogNode();
    // Only a node with a parent is a member, and its first column holds the file name read from
    // the server, which the statement names.
    if (!node || !node->parent() || !OwnerForm())
        return;
    RunLogFileStatement(tr("REDOログメンバーを削除しますか？"), DropLogMemberStatement(node->text(0)),
                        tr("REDOログの削除"));
}

void TfrmDB::mnuSwitchClick() {
    if (!OwnerForm())
        return;
    RunLogFileStatement(tr("REDOロググループを切替ますか？"),
                        SwitchLogFileStatement(OwnerForm()->G_nAcsPoint != 0));
}

// Output is offered for the parameter list only; the other pages answer with null. The test on
// pagDB covers a call made before the tabs exist.
TqzListView* TfrmDB::OutputList() const {
    return pagDB && pagDB->currentWidget() == tabParam ? lstParameter : nullptr;
}

void TfrmDB::Reload() {
    platform::WaitCursor wait;
    UpdateCaption();
    ZeroSizes();
    // Has to come before the page in view is read below: when the pluggable page no longer
    // applies, ReloadPdb hides it and moves the window to the SGA page.
    ReloadPdb();
    QWidget* page = pagDB->currentWidget();
    actSelectFolder->setEnabled(page == tabAlertLog);
    if (page == tabAlertLog) {
        TqzDBForm* owner = OwnerForm();
        // Asked only when no folder is remembered for this database. Cancelling leaves the setting
        // as it is, GetAlertLog then writes its "no file" text, and the question comes again at
        // the next reload of this page.
        if (owner && AlertLogFolder(G_Option.AlertLogPas, owner->DatabaseName()).isEmpty()) {
            const QString folder = AskAlertLogFolder(this, QString());
            if (!folder.isEmpty())
                G_Option.AlertLogPas =
                    WithAlertLogFolder(G_Option.AlertLogPas, owner->DatabaseName(), folder);
        }
        GetAlertLog();
    }
    if (page == tabSGA)
        ReloadSga();
    // Depends on the release alone, so it is set at each reload whatever page is in view. Without
    // an owner the release counts as 0.
    if (QLabel* hint = label("pnlDBHint"))
        hint->setText(BufferCacheHint(OwnerForm() ? OwnerForm()->DBVer : 0));
    if (page == tabVersion)
        ReloadVersion();
    else if (page == tabMemory)
        ReloadMemory();
    else if (page == tabParam)
        ReloadParameters();
    else if (page == tabLogFile)
        ReloadLogFiles();
    UpdateOutputActions();
}

// Runs a row of small queries through one query object. The sizes go into members and are written
// to the labels at the end, while the rates are written as they are read. The size steps have to
// come before the row cache step, which works out the free share from their results.
void TfrmDB::ReloadSga() {
    TqzDBForm* owner = OwnerForm();
    if (!owner)
        return;
    const int ver = owner->DBVer;
    db::Query q(owner->dbsMain());
    bool allRead = true;
    // Each read stands on its own: a view the user may not read clears the
    // flag and the page goes on. Any other error (a lost connection, Esc) ends
    // the reload, the figures shown left as they are.
    auto step = [&](const QString& sql, const std::function<void()>& rows) {
        try {
            q.Close();
            q.SetSQL(sql);
            q.Open();
            rows();
        } catch (const db::EOracleError& e) {
            if (!IsMissingRight(e)) {
                q.Close();
                throw;
            }
            allRead = false;
        }
        q.Close();
    };
    auto eachRow = [&](const std::function<void()>& row) {
        while (!q.Eof()) {
            row();
            q.Next();
        }
    };
    // Both helpers read the current row and fit queries that return a name and a number. Steps
    // that select a single column read field 0 themselves.
    auto name = [&] { return q.Fields(0).AsString(); };
    auto bytes = [&] { return q.Fields(1).AsFloat(); };

    step(QStringLiteral("SELECT NAME, VALUE FROM V$SGA"), [&] {
        eachRow([&] {
            const QString n = name();
            if (n == QLatin1String("Fixed Size"))
                FFixed = bytes();
            else if (n == QLatin1String("Variable Size"))
                FVariable = bytes();
            else if (n == QLatin1String("Database Buffers"))
                FDBBuf = bytes();
            else if (n == QLatin1String("Redo Buffers"))
                FRLBuf = bytes();
        });
    });
    const QString sharedPool = QStringLiteral("SELECT NAME, BYTES FROM V$SGASTAT WHERE POOL = 'shared pool'");
    // With names false only the free memory row is taken. From release 11 on the library and
    // dictionary cache sizes come from queries of their own, and a row of the same name here must
    // not overwrite them.
    auto poolRows = [&](bool names) {
        eachRow([&] {
            const QString n = name();
            if (names && n == QLatin1String("library cache"))
                FLCBuf = bytes();
            else if (names && n == QLatin1String("dictionary cache"))
                FDCBuf = bytes();
            else if (n == QLatin1String("free memory"))
                FFree = bytes();
        });
    };
    auto javaPool = [&] {
        step(QStringLiteral("SELECT NAME, BYTES FROM V$SGASTAT WHERE POOL = 'java pool'"), [&] {
            eachRow([&] {
                if (name() == QLatin1String("memory in use"))
                    FJUsed = bytes();
                else if (name() == QLatin1String("free memory"))
                    FJFree = bytes();
            });
        });
        // Outside the step, so it is written even when the view could not be read, then from
        // zeros. With 8 MB free and 24 MB in use the call is ShareRate(8 MB, 32 MB).
        label("pnlJVRate")->setText(RateText(ShareRate(FJFree, FJFree + FJUsed)));
    };
    // Three sources by release. From 11 on the two caches have views or rows of their own; from 8
    // on they are rows of the shared pool; before that V$SGASTAT is read without a pool filter,
    // the Java pool is not read and its figures stay 0.
    if (ver >= app::release::kOracle11) {
        step(QStringLiteral(
                 "SELECT SUM(LC_INUSE_MEMORY_SIZE + LC_FREEABLE_MEMORY_SIZE) FROM V$LIBRARY_CACHE_MEMORY"),
             [&] {
                 // The view gives megabytes while the other figures are in bytes. A sum of 52
                 // becomes 54,525,952, so that it can be subtracted from the shared pool size
                 // below.
                 if (!q.Eof())
                     FLCBuf = q.Fields(0).AsFloat() * 1048576.0;
             });
        step(QStringLiteral("SELECT BYTES FROM V$SGASTAT WHERE NAME = 'row cache'"),
             [&] { eachRow([&] { FDCBuf = q.Fields(0).AsFloat(); }); });
        step(sharedPool, [&] { poolRows(false); });
        javaPool();
    } else if (ver >= app::release::kOracle8) {
        step(sharedPool, [&] { poolRows(true); });
        javaPool();
    } else {
        step(QStringLiteral("SELECT NAME, BYTES FROM V$SGASTAT"), [&] { poolRows(true); });
    }
    // Shared by the three hit rates. Field 0 is the whole and field 1 the part that missed, but
    // HitRate takes the part first. The rule turns the rate into a panel colour; without a row the
    // three labels keep their text.
    auto rate = [&](const char* hit, const char* miss, const char* rateName, TRateColour (*rule)(double)) {
        if (q.Eof())
            return;
        const double all = q.Fields(0).AsFloat(), part = q.Fields(1).AsFloat();
        const double r = HitRate(part, all);
        label(hit)->setText(CountText(all));
        label(miss)->setText(CountText(part));
        label(rateName)->setText(RateText(r));
        colour(label(rateName), rule(r));
    };
    step(QStringLiteral("SELECT SUM(PINS), SUM(RELOADS) FROM V$LIBRARYCACHE"),
         [&] { rate("pnlLCHit", "pnlLCMiss", "pnlLCRate", LibraryCacheColour); });
    step(QStringLiteral("SELECT SUM(GETS), SUM(GETMISSES) FROM V$ROWCACHE"), [&] {
        rate("pnlDCHit", "pnlDCMiss", "pnlDCRate", DictionaryCacheColour);
        // Needs no field of this query. It stands here because FFree and FVariable are known by
        // now, and it is therefore written only when the row cache could be read.
        const double free = ShareRate(FFree, FVariable);
        label("pnlFreeRate")->setText(RateText(free));
        colour(label("pnlFreeRate"), FreeSpaceColour(free));
    });
    // Each of the three copies of V$SYSSTAT is narrowed to one statistic, so the join gives a
    // single row. With 400 block gets, 9,600 consistent gets and 500 physical reads the row is
    // 10,000 and 500.
    step(QStringLiteral(
             "SELECT A.VALUE + B.VALUE, C.VALUE FROM V$SYSSTAT A, V$SYSSTAT B, V$SYSSTAT C WHERE "
             "A.NAME = 'db block gets' AND B.NAME = 'consistent gets' AND C.NAME = 'physical reads'"),
         [&] { rate("pnlDBHit", "pnlDBMiss", "pnlDBRate", BufferCacheColour); });
    step(QStringLiteral("SELECT VALUE FROM V$SYSSTAT WHERE NAME = 'redo buffer allocation retries'"), [&] {
        if (q.Eof())
            return;
        const double retries = q.Fields(0).AsFloat();
        label("pnlRLRate")->setText(CountText(retries));
        colour(label("pnlRLRate"), RedoRetryColour(retries));
    });
    if (owner->DBVerEx >= app::release::kOracle12_1_0_2Ex)
        step(QStringLiteral("SELECT DISTINCT SUM(ALLOC_BYTES) FROM (SELECT DISTINCT ALLOC_BYTES FROM "
                            "V$INMEMORY_AREA) T1"),
             [&] { eachRow([&] { FIMSize = q.Fields(0).AsFloat(); }); });
    // Any read that failed leaves some labels wrong, not only the last one.
    if (!allRead)
        ShowMessageBox(tr("権限が不足している為、一部の値は正しく表示されません。"),
                       mb::OK | mb::ICONWARNING);

    // The caches, the free space and the Java pool are not added, as they are counted as parts of
    // the variable size. The "other" row below is what they leave of it: a variable size of 400 MB
    // with 120 library, 30 dictionary, 90 free, 10 free Java and 14 used Java gives 136.
    label("pnlTotal")->setText(MegabyteText2(FFixed + FVariable + FDBBuf + FRLBuf + FIMSize));
    // clang-format off
    const std::pair<const char*, double> shown[] = {
        {"pnlFixed", FFixed}, {"pnlVariable", FVariable}, {"pnlLCSize", FLCBuf}, {"pnlDCSize", FDCBuf},
        {"pnlJVSize", FJUsed + FJFree}, {"pnlOther", FVariable - (FLCBuf + FDCBuf + FFree + FJFree + FJUsed)},
        {"pnlFree", FFree}, {"pnlDBSize", FDBBuf}, {"pnlRLSize", FRLBuf}, {"pnlIMSize", FIMSize},
        {"pnlJVUsed", FJUsed}, {"pnlJVFree", FJFree},
    };
    // clang-format on
    for (const auto& [name, value] : shown)
        label(name)->setText(MegabyteText(value));
}

void TfrmDB::ReloadParameters() {
    TqzDBForm* owner = OwnerForm();
    if (!owner)
        return;
    // The rows shown stay until the new ones have been read: a read that fails
    // (a lost connection, Esc) puts them back when they were found by the same
    // text.
    TShownRows shown(lstParameter);
    // After a change of the find text the old rows would not fit the text in the box, so they are
    // given up before the read and not put back if it fails.
    if (txtFind->text() != m_lastFind)
        shown.Replaced();
    m_lastFind = txtFind->text();
    // Both sides are compared in upper case, so "pool" finds shared_pool_size. An empty text lets
    // every parameter through.
    const QString find = m_lastFind.toUpper();
    db::Query q(owner->dbsMain());
    lstParameter->setUpdatesEnabled(false);
    lstParameter->clear();
    try {
        q.SetSQL(ParameterListQuery());
        q.Open();
        while (!q.Eof()) {
            const QString name = q.Fields(plcName).AsString();
            if (find.isEmpty() || name.toUpper().contains(find)) {
                auto* item = new QTreeWidgetItem(lstParameter);
                // Padded to four places so that numbers up to 9999 also sort rightly as text: "
                // 12" comes before " 100". The number is the server's, so a filtered list shows
                // gaps.
                item->setText(0, QString::asprintf("%4lld", q.Fields(plcNum).AsInteger()));
                item->setTextAlignment(0, Qt::AlignRight);
                item->setText(1, name);
                item->setText(2, q.Fields(plcValue).AsString());
                // The cell holds the display text and not the server's word. lstParameterDblClick
                // therefore compares it with ChangeText("FALSE") and not with "FALSE".
                item->setText(kChangeColumn, ChangeText(q.Fields(plcModifiable).AsString()));
                item->setText(kTypeColumn, q.Fields(plcType).AsString());
            }
            q.Next();
        }
    } catch (const db::EOracleError& e) {
        if (!IsMissingRight(e)) {
            q.Close();
            // Updates were switched off for the refill. They have to come back on before the
            // exception leaves, or the list would stay frozen.
            lstParameter->setUpdatesEnabled(true);
            throw;
        }
        ShowMessageBox(noPrivilege(), mb::OK | mb::ICONWARNING);
    } catch (...) {
        q.Close();
        lstParameter->setUpdatesEnabled(true);
        throw;
    }
    // Reached after a full read and after a refused one. In both cases the new contents stand,
    // which may be an empty list, and the rows kept from before are dropped.
    shown.Replaced();
    q.Close();
    lstParameter->setUpdatesEnabled(true);
    lstParameter->Sort();
}

// The query returns one row per member file. Each row finds or makes its group node and hangs the
// member below it, so a group with two files becomes one node with two children.
void TfrmDB::ReloadLogFiles() {
    TqzDBForm* owner = OwnerForm();
    if (!owner)
        return;
    db::Query q(owner->dbsMain());
    // The groups shown stay until the new ones have been read: a read that
    // fails (a lost connection, Esc) puts them back.
    TShownRows shown(lstLogFile);
    lstLogFile->setUpdatesEnabled(false);
    lstLogFile->clear();
    // Has to run on every way out, since it closes the query and turns the tree's updates back on.
    auto end = [&] {
        q.Close();
        lstLogFile->setUpdatesEnabled(true);
    };
    try {
        q.SetSQL(LogFileQuery());
        q.Open();
        while (!q.Eof()) {
            const QString group = q.Fields(lfcGroup).AsString();
            TqzTreeNode* groupNode = nullptr;
            // Searches all the groups made so far, so the rows of one group need not follow each
            // other. The loop ends as soon as one is found.
            for (int i = 0; i < lstLogFile->topLevelItemCount() && !groupNode; ++i)
                if (lstLogFile->topLevelItem(i)->text(0) == group)
                    groupNode = dynamic_cast<TqzTreeNode*>(lstLogFile->topLevelItem(i));
            if (!groupNode) {
                groupNode = new TqzTreeNode(lstLogFile);
                groupNode->setText(group);
                groupNode->setIcon(0, Picture(72));
            }
            auto* member = new TqzTreeNode(groupNode);
            member->setText(q.Fields(lfcMember).AsString());
            member->setIcon(0, Picture(71));
            // Six values for columns 1 to 6, in the order of the header labels; column 0 holds the
            // file name.
            member->setSubItems({KilobyteText(q.Fields(lfcBytes).AsFloat()), q.Fields(lfcThread).AsString(),
                                 q.Fields(lfcFirstChange).AsString(), q.Fields(lfcFirstTime).AsString(),
                                 q.Fields(lfcGroupStatus).AsString(), q.Fields(lfcMemberStatus).AsString()});
            for (int c = 1; c <= 4; ++c)
                member->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            // The members of the group the server is writing to stand out in all seven columns.
            // The colour is set by its role in the scheme and not as a fixed value.
            if (q.Fields(lfcGroupStatus).AsString() == QLatin1String("CURRENT"))
                for (int c = 0; c < 7; ++c)
                    qzo::app::SetSchemeForeground(member, c, qzo::app::TSchemeRole::ErrorText);
            groupNode->setExpanded(true);
            q.Next();
        }
    } catch (const db::EOracleError& e) {
        if (!IsMissingRight(e)) {
            end();
            throw;
        }
        ShowMessageBox(noPrivilege(), mb::OK | mb::ICONWARNING);
    } catch (...) {
        end();
        throw;
    }
    end();
    shown.Replaced();
}

void TfrmDB::ReloadVersion() {
    TqzDBForm* owner = OwnerForm();
    if (!owner)
        return;
    db::Query q(owner->dbsMain());
    // Cleared before the read, with nothing kept back: after a refused read the list is empty or
    // holds the lines that had arrived.
    lstVersion->clear();
    try {
        q.SetSQL(VersionQuery(owner->DBVer));
        q.Open();
        while (!q.Eof()) {
            lstVersion->addItem(q.Fields(0).AsString());
            q.Next();
        }
    } catch (const db::EOracleError& e) {
        // Closed first, as the exception may be thrown on from here. The second Close at the end
        // then follows on the refused path too.
        q.Close();
        if (!IsMissingRight(e))
            throw;
        ShowMessageBox(noPrivilege(), mb::OK | mb::ICONWARNING);
    }
    q.Close();
}

// Reached by a double click and by Enter. It asks for the value, for a hidden parameter also for a
// comment, and lets ParameterChangeStatement build the statement or refuse. Cancelling either
// dialog ends it with nothing sent.
void TfrmDB::lstParameterDblClick() {
    QTreeWidgetItem* item = lstParameter->currentItem();
    if (!item || !item->isSelected() || item->text(kChangeColumn) == ChangeText(QStringLiteral("FALSE")))
        return;
    // Goes into the dialog as the current text and comes back as the new value.
    QString value = item->text(2);
    if (!InputQueryEx(ApplicationTitle(), tr("%1の値を変更します。").arg(item->text(1)), value))
        return;
    QString comment;
    if (IsHiddenParameter(item->text(1))) {
        // Set in the parameter file too (the default scope with one), a hidden
        // parameter needs a comment holding the server's tags.
        comment = HiddenParameterCommentTemplate(OwnerForm()->UserName(), QDate::currentDate());
        if (!InputQueryEx(
                ApplicationTitle(),
                tr("%1は隠しパラメータです。変更の理由をコメントに入力して下さい。").arg(item->text(1)),
                comment))
            return;
    }
    // The fields go by position: name, type, change text, value, comment. The type comes from the
    // column past the header labels, and the comment is empty for a parameter that is not hidden.
    const TParameterStatement s = ParameterChangeStatement(
        {item->text(1), item->text(kTypeColumn), item->text(kChangeColumn), value, comment});
    // A refusal carries the reason to show, and then no statement is run.
    if (!s.refusal.isEmpty()) {
        ShowMessageBox(s.refusal, mb::OK | mb::ICONWARNING);
        return;
    }
    QPointer<TfrmDB> self(this);
    OwnerForm()->ExecuteSQL(s.sql);
    if (self)
        Reload();
}

// Returns false when the page is not in view or no row is selected, so that eventFilter can pass
// the key on.
bool TfrmDB::CopyParameter() {
    if (pagDB->currentWidget() != tabParam)
        return false;
    QTreeWidgetItem* item = lstParameter->currentItem();
    if (!item || !item->isSelected())
        return false;
    // Tabs between the four columns let the row be pasted into separate cells of a spreadsheet.
    // The type column is left out.
    QGuiApplication::clipboard()->setText(item->text(0) + QLatin1Char('\t') + item->text(1) +
                                          QLatin1Char('\t') + item->text(2) + QLatin1Char('\t') +
                                          item->text(kChangeColumn));
    return true;
}

bool TfrmDB::eventFilter(QObject* watched, QEvent* e) {
    if (watched == lstParameter && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        // The key counts as handled only when something was copied. Otherwise it runs on to the
        // base class like any other key.
        if (key->matches(QKeySequence::Copy) && CopyParameter())
            return true;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier) {
            lstParameterDblClick();
            return true;
        }
    }
    return TfrmAdminBase::eventFilter(watched, e);
}

// Compares the text and the unit with the snapshot ReloadMemory takes, not the amount: 1 GB
// rewritten as 1024 MB counts as a change.
bool TfrmDB::TSizePair::Changed() const {
    return edit->text() != savedText || unit->currentIndex() != savedUnit;
}

// Lays the nine sizes out in three boxes from one table, then adds the free space labels and the
// detail buttons at fixed grid lines. What can be edited is decided later, by ReloadMemory and
// rdoKindClick.
void TfrmDB::AddMemoryPage() {
    QWidget* memory = ScrollingBody(tabMemory, "pnlMemory");
    auto* page = new QVBoxLayout(memory);
    auto group = [memory, page](const QString& title) {
        auto* box = new QGroupBox(title, memory);
        page->addWidget(box);
        return new QGridLayout(box);
    };
    auto button = [memory](QPushButton*& b, const char* name) {
        b = new QPushButton(tr("詳細"), memory);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    auto freeLabel = [memory](QLabel*& l, const char* name) {
        l = new QLabel(memory);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    // Ties a size to its caption and to the object names of its two controls.
    struct Row {
        TSize size;
        QString caption;
        const char* edit;
        const char* unit;
    };
    // clang-format off
    const Row rows[] = {
        {szShared, tr("共有プールサイズ"), "txtSharedPoolSize", "cmbSharedPoolSize"},
        {szBuffer, tr("バッファキャッシュサイズ"), "txtBufferCacheSize", "cmbBufferCacheSize"},
        {szLarge, tr("ラージプールサイズ"), "txtLargePoolSize", "cmbLargePoolSize"},
        {szJava, tr("JAVAプールサイズ"), "txtJavaPoolSize", "cmbJavaPoolSize"},
        {szSGA, tr("SGAサイズ"), "txtSGASize2", "cmbSGASize2"},
        {szIM, tr("IM列ストアサイズ"), "txtIMSize", "cmbIMSize"},
        {szPGA, tr("集計PGAターゲット"), "txtPGAAggregateTarget", "cmbPGAAggregateTarget"},
        {szMemory, tr("メモリサイズ"), "txtMemorySize", "cmbMemorySize"},
        {szMemoryMax, tr("最大値"), "txtMemoryMaxSize", "cmbMemoryMaxSize"},
    };
    // clang-format on
    QGridLayout* sga = group(QStringLiteral(" SGA "));
    sga->addWidget(new QLabel(tr("設定値"), memory), 0, 1);
    sga->addWidget(new QLabel(tr("空き状態"), memory), 0, 3);
    QGridLayout* pga = group(QStringLiteral(" PGA "));
    QGridLayout* whole = group(tr(" 全体 "));
    for (const Row& r : rows) {
        // Relies on the order of TSize: the sizes up to szIM belong to the SGA, and what is
        // neither one of them nor szPGA goes into the last box.
        QGridLayout* grid = r.size <= szIM ? sga : r.size == szPGA ? pga : whole;
        const int line = grid->rowCount();
        TSizePair& pair = FSizes[r.size];
        pair.edit = new controls::TqzNumEdit(memory);
        pair.edit->setObjectName(QString::fromLatin1(r.edit));
        pair.unit = new controls::TqzComboBox(memory);
        pair.unit->setObjectName(QString::fromLatin1(r.unit));
        pair.unit->addItems(
            {QStringLiteral("GB"), QStringLiteral("MB"), QStringLiteral("KB"), QStringLiteral("B")});
        // Index 1 is MB. The index is what Changed compares, while the statements are built from
        // the unit's text.
        pair.unit->setCurrentIndex(1);
        grid->addWidget(new QLabel(r.caption, memory), line, 0);
        grid->addWidget(pair.edit, line, 1);
        grid->addWidget(pair.unit, line, 2);
    }
    // Stays off until ReloadMemory has found that sga_target can be changed.
    FSizes[szSGA].unit->setEnabled(false);
    // The line numbers from here on are written out and have to match the order of the table
    // above; a size added to or moved in the SGA box shifts them.
    sga->addWidget(freeLabel(pnlSharedPoolSize3, "pnlSharedPoolSize3"), 1, 3);
    sga->addWidget(button(btnSharedPoolSize, "btnSharedPoolSize"), 1, 4);
    sga->addWidget(button(btnBufferCacheSize, "btnBufferCacheSize"), 2, 4);
    sga->addWidget(freeLabel(pnlLargePoolSize3, "pnlLargePoolSize3"), 3, 3);
    sga->addWidget(freeLabel(pnlJavaPoolSize3, "pnlJavaPoolSize3"), 4, 3);
    sga->addWidget(button(btnSGASize, "btnSGASize"), 5, 4);
    sga->addWidget(new QLabel(tr("SGA使用量"), memory), 7, 0);
    sga->addWidget(freeLabel(pnlSGAUsed2, "pnlSGAUsed2"), 7, 1);
    pga->addWidget(button(btnPGAAggregateTarget, "btnPGAAggregateTarget"), 1, 4);
    connect(btnSharedPoolSize, &QPushButton::clicked, this, [this] { btnAdviceClick(szShared); });
    connect(btnBufferCacheSize, &QPushButton::clicked, this, [this] { btnAdviceClick(szBuffer); });
    connect(btnPGAAggregateTarget, &QPushButton::clicked, this, [this] { btnAdviceClick(szPGA); });
    connect(btnSGASize, &QPushButton::clicked, this, [this] { btnSGASizeClick(); });

    auto* kind = new QGroupBox(tr("変更範囲"), memory);
    auto* kinds = new QHBoxLayout(kind);
    rdoKind = new QButtonGroup(kind);
    rdoKind->setObjectName(QStringLiteral("rdoKind"));
    // The ids carry meaning: 0 is the whole memory, 1 SGA and PGA, 2 the single pools.
    // rdoKindClick switches on them, ReloadMemory tests for 1 and btnCommitClick casts them to
    // TMemoryScope.
    int id = 0;
    for (const QString& caption : {tr("全体"), QStringLiteral("SGA/PGA"), tr("個別")}) {
        auto* radio = new QRadioButton(caption, kind);
        rdoKind->addButton(radio, id++);
        kinds->addWidget(radio);
    }
    connect(rdoKind, &QButtonGroup::idClicked, this, [this] { rdoKindClick(); });
    page->addWidget(kind);
    btnCommit = new QPushButton(tr("設定値の変更"), memory);
    btnCommit->setObjectName(QStringLiteral("btnCommit"));
    connect(btnCommit, &QPushButton::clicked, this, [this] { btnCommitClick(); });
    page->addWidget(btnCommit);
    page->addStretch();
}

void TfrmDB::btnAdviceClick(TSize size) {
    TqzDBForm* owner = OwnerForm();
    if (!owner)
        return;
    // Takes what the field holds now, including an edit not yet sent, with 0 as the default value.
    const qint64 bytes = controls::GetSizeEditValue(FSizes[size].edit, FSizes[size].unit, 0);
    if (size == szShared)
        TfrmSharedAdvice::ShowWindow(owner, bytes);
    else if (size == szBuffer)
        TfrmCacheAdvice::ShowWindow(owner, bytes);
    else
        TfrmPGAAdvice::ShowWindow(owner, bytes);
}

// Builds three lists that run in step, one entry per line of the window: name, value, and whether
// the line is a child. A heading has an empty value and false. If a query fails, the exception
// leaves before the window opens.
void TfrmDB::btnSGASizeClick() {
    TqzDBForm* owner = OwnerForm();
    if (!owner)
        return;
    QStringList names, values;
    QList<bool> isChild;
    {
        // The block ends the wait cursor and the query before the window is shown.
        qzo::platform::WaitCursor wait;
        db::Query q(owner->dbsMain());
        auto section = [&](const QString& heading, const QString& sql) {
            names << heading;
            values << QString();
            isChild << false;
            q.Close();
            q.SetSQL(sql);
            q.Open();
            for (; !q.Eof(); q.Next()) {
                names << q.Fields(0).AsString();
                values << q.Fields(1).AsString();
                isChild << true;
            }
            q.Close();
        };
        section(tr("V$SGA値"), QStringLiteral("SELECT NAME, VALUE FROM V$SGA"));
        section(tr("V$SGASTAT値"),
                QStringLiteral("SELECT NAME, BYTES FROM V$SGASTAT WHERE POOL = 'shared pool' ORDER BY NAME"));
    }
    TfrmPerformHint::ShowWindow(this, names, isChild, values);
}

// Clears the fields, reads them query by query, takes the snapshot for Changed, and only then lets
// rdoKindClick open the fields of the chosen scope.
void TfrmDB::ReloadMemory() {
    TqzDBForm* owner = OwnerForm();
    if (!owner)
        return;
    bool allRead = true;
    for (TSizePair& p : FSizes)
        p.edit->clear();
    for (QLabel* l : {pnlSharedPoolSize3, pnlLargePoolSize3, pnlJavaPoolSize3})
        l->clear();
    // The button's state also tells rdoKindClick whether all the values could be read; with it
    // off, that method closes every field.
    btnCommit->setEnabled(true);
    for (TSize s : {szShared, szBuffer, szLarge, szJava, szPGA}) {
        FSizes[s].edit->setEnabled(false);
        FSizes[s].unit->setEnabled(false);
    }
    FSizes[szIM].unit->setEnabled(false);
    btnPGAAggregateTarget->setEnabled(owner->DBVer >= app::release::kOracle9);
    const int scope = rdoKind->checkedId();

    db::Query q(owner->dbsMain());
    bool stopped = false;
    // Unlike the step of ReloadSga, this one calls rows once per row and keeps an EOracleError to
    // itself: the error clears allRead, runs the failed callback if there is one, and the next
    // query goes on unless Esc was pressed.
    auto step = [&](const QString& sql, const std::function<void()>& rows,
                    const std::function<void()>& failed) {
        if (stopped)
            return;
        try {
            q.Close();
            q.SetSQL(sql);
            q.Open();
            while (!q.Eof()) {
                rows();
                q.Next();
            }
        } catch (const db::EOracleError& e) {
            // Esc stops the page's reads: the later ones are not made, and
            // the stop is no missing right.
            if (app::TellIfCancelled(e))
                stopped = true;
            allRead = false;
            if (failed)
                failed();
        }
        q.Close();
    };
    // The column is passed in because the queries differ: a parameter's running value is in field
    // 1, its value in the server parameter file in field 3, and a plain sum in field 0.
    auto show = [&](TSize s, int column) {
        controls::SetSizeEdit(q.Fields(column).AsString(), FSizes[s].edit, FSizes[s].unit);
    };
    // The left join keeps parameters that have no row in V$SPPARAMETER; an inner join would drop
    // them from the page.
    step(
        QStringLiteral("SELECT P.NAME, P.VALUE, P.ISSYS_MODIFIABLE, SP.VALUE FROM V$PARAMETER P LEFT JOIN "
                       "V$SPPARAMETER SP ON P.NAME = SP.NAME"),
        [&] {
            const QString name = q.Fields(0).AsString();
            if (name == QLatin1String("shared_pool_size")) {
                show(szShared, 1);
                btnSharedPoolSize->setEnabled(true);
            } else if (name == QLatin1String("db_cache_size")) {
                show(szBuffer, 1);
                btnBufferCacheSize->setEnabled(true);
            } else if (name == QLatin1String("large_pool_size")) {
                show(szLarge, 1);
            } else if (name == QLatin1String("java_pool_size")) {
                show(szJava, 1);
            } else if (name == QLatin1String("inmemory_size")) {
                // Shows the server parameter file's value and not the running one, unlike the pool
                // sizes around it.
                show(szIM, 3);
            } else if (name == QLatin1String("pga_aggregate_target")) {
                show(szPGA, 1);
                if (scope == 1)
                    btnPGAAggregateTarget->setEnabled(true);
            } else if (name == QLatin1String("sga_target")) {
                show(szSGA, 1);
                // This is where the SGA unit is opened, and only for the SGA and PGA scope.
                // rdoKindClick passes over it, so it keeps the state set here.
                if (scope == 1)
                    FSizes[szSGA].unit->setEnabled(q.Fields(2).AsString() != QLatin1String("FALSE"));
            }
        },
        [&] {
            // Without the parameter values there is nothing to base the advice windows on, so
            // their buttons go off.
            for (QPushButton* b : {btnSharedPoolSize, btnBufferCacheSize, btnPGAAggregateTarget})
                b->setEnabled(false);
        });
    // A fallback for when the parameter read left the buffer cache field empty: the size in use is
    // shown in its place.
    if (FSizes[szBuffer].edit->text().isEmpty())
        step(QStringLiteral("SELECT SUM(VALUE) FROM V$SGA WHERE NAME = 'Database Buffers'"),
             [&] { show(szBuffer, 0); }, {});
    step(
        QStringLiteral("SELECT SUM(VALUE) FROM V$SGA"),
        [&] {
            pnlSGAUsed2->setText(SgaUsedText(q.Fields(0).AsInteger()));
            btnSGASize->setEnabled(true);
        },
        [&] { btnSGASize->setEnabled(false); });
    // The older query has no POOL column, so its free memory row is taken for the shared pool and
    // the other two labels stay empty.
    if (owner->DBVer < app::release::kOracle8) {
        step(QStringLiteral("SELECT NAME, BYTES FROM V$SGASTAT"),
             [&] {
                 if (q.Fields(0).AsString() == QLatin1String("free memory"))
                     pnlSharedPoolSize3->setText(FreeMemoryText(q.Fields(1).AsFloat()));
             },
             {});
    } else {
        step(QStringLiteral("SELECT POOL, NAME, BYTES FROM V$SGASTAT"),
             [&] {
                 if (q.Fields(1).AsString() != QLatin1String("free memory"))
                     return;
                 const QString pool = q.Fields(0).AsString();
                 // Free memory of a pool without a label on this page gives null and is passed
                 // over.
                 QLabel* l = pool == QLatin1String("shared pool")  ? pnlSharedPoolSize3
                             : pool == QLatin1String("large pool") ? pnlLargePoolSize3
                             : pool == QLatin1String("java pool")  ? pnlJavaPoolSize3
                                                                   : nullptr;
                 if (l)
                     l->setText(FreeMemoryText(q.Fields(2).AsFloat()));
             },
             {});
    }
    // Memory targets are read from release 11 on, as the values held in the server parameter file.
    if (owner->DBVer >= app::release::kOracle11)
        step(
            QStringLiteral(
                "SELECT NAME, VALUE FROM V$SPPARAMETER WHERE NAME IN ('memory_max_target', 'memory_target')"),
            [&] {
                const QString name = q.Fields(0).AsString();
                if (name == QLatin1String("memory_target"))
                    show(szMemory, 1);
                else if (name == QLatin1String("memory_max_target"))
                    show(szMemoryMax, 1);
            },
            {});
    // Taken after all the reads. Any earlier, the loaded values themselves would count as edits in
    // Changed and end up in the statements.
    for (TSizePair& p : FSizes) {
        p.savedText = p.edit->text();
        p.savedUnit = p.unit->currentIndex();
    }
    // One failed read is enough to lock the commit button, as the page may then show incomplete
    // values. After Esc the method ends here: the stop has already been told, and the text about
    // privileges would not fit.
    if (!allRead) {
        btnCommit->setEnabled(false);
        if (stopped)
            return;
        ShowMessageBox(tr("権限が不足している為、一部の値は正しく表示されません。"),
                       mb::OK | mb::ICONWARNING);
    }
    // Last, because it depends on the commit button's final state.
    rdoKindClick();
}

// Opens the fields of the chosen scope and closes the others, so that only sizes belonging to that
// scope can be typed in.
void TfrmDB::rdoKindClick() {
    auto enable = [this](std::initializer_list<TSize> sizes, bool on) {
        for (TSize s : sizes) {
            FSizes[s].edit->setEnabled(on);
            // The SGA unit depends on whether the parameter can be changed, which ReloadMemory
            // looks up; setting it here would lose that.
            if (s != szSGA)
                FSizes[s].unit->setEnabled(on);
        }
    };
    if (!btnCommit->isEnabled()) {
        enable({szShared, szBuffer, szLarge, szJava, szSGA, szIM, szPGA, szMemory, szMemoryMax}, false);
        return;
    }
    TqzDBForm* owner = OwnerForm();
    switch (rdoKind->checkedId()) {
    case 0:
        enable({szMemory, szMemoryMax}, true);
        enable({szShared, szBuffer, szLarge, szJava, szIM, szSGA, szPGA}, false);
        break;
    case 1:
        enable({szSGA, szPGA}, true);
        enable({szShared, szBuffer, szLarge, szJava, szIM, szMemory, szMemoryMax}, false);
        break;
    case 2:
        enable({szShared, szBuffer, szLarge, szJava, szPGA}, true);
        if (owner && owner->DBVerEx >= app::release::kOracle12_1_0_2Ex)
            enable({szIM}, owner->G_wDBType != TDBType::dbtPDB);
        enable({szSGA, szMemory, szMemoryMax}, false);
        break;
    }
}

// Gathers the nine fields, lets MemoryCommitStatements build the statements or refuse, and runs
// them one after the other. The page is read again after success and after a failure, which also
// renews the snapshot behind Changed.
void TfrmDB::btnCommitClick() {
    TqzDBForm* owner = OwnerForm();
    if (!owner)
        return;
    auto value = [this](TSize s) {
        const TSizePair& p = FSizes[s];
        return TMemoryValue{p.edit->text(), p.unit->currentText(), p.Changed()};
    };
    // Filled by position, so the order here has to follow the members of TMemoryValues. The
    // changed flag goes along with each value.
    const TMemoryValues values{value(szShared), value(szBuffer), value(szLarge),
                               value(szJava),   value(szSGA),    value(szIM),
                               value(szPGA),    value(szMemory), value(szMemoryMax)};
    // checkedId gives -1 when no button is checked; the maximum turns that into 0, the
    // whole-memory scope.
    const auto scope = TMemoryScope(std::max(0, rdoKind->checkedId()));
    const TMemoryCommit commit = MemoryCommitStatements(scope, owner->DBVerEx, values);
    if (!commit.refusal.isEmpty()) {
        ShowMessageBox(commit.refusal, mb::OK | mb::ICONWARNING);
        return;
    }
    QPointer<TfrmDB> self(this);
    try {
        for (const QString& sql : commit.statements)
            owner->ExecuteSQL(sql);
    } catch (...) {
        // The statements before the failing one stay applied: show what the
        // server now has before the error is reported.
        if (self)
            Reload();
        throw;
    }
    if (!self)
        return;
    // When no statement was needed there is no success message; the page is only read again.
    if (!commit.statements.isEmpty())
        ShowMessageBox(MemoryCommitMessage(scope), mb::OK | mb::ICONINFORMATION);
    Reload();
}

// --- Alert log ----------------------------------------------------------------------

void TfrmDB::AfterCreate() {
    TfrmAdminBase::AfterCreate();
    // Fills the alert page in advance from the remembered folder, without asking for one. The
    // question comes from Reload, once the page is opened.
    GetAlertLog();
}

void TfrmDB::AddAlertLogPage() {
    txtLog = new TqzMemo(tabAlertLog);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    txtLog->SetReadOnly(true);
    txtLog->setWrapMode(QsciScintilla::WrapNone);
    // Width 0 hides the editor's line number margin and the symbol margin beside it.
    txtLog->setMarginWidth(0, 0);
    txtLog->setMarginWidth(1, 0);
    txtLog->setEolVisibility(false);
    txtLog->setWhitespaceVisibility(QsciScintilla::WsInvisible);
    auto* layout = new QVBoxLayout(tabAlertLog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtLog);
}

// Shows the first file AlertLogFiles returns for the database's folder. No folder and no file lead
// to the same text, while a file that cannot be read has another.
void TfrmDB::GetAlertLog() {
    TqzDBForm* owner = OwnerForm();
    if (!owner)
        return;
    const QString folder = AlertLogFolder(G_Option.AlertLogPas, owner->DatabaseName());
    platform::WaitCursor wait;
    const QStringList files = folder.isEmpty() ? QStringList() : AlertLogFiles(folder);
    if (files.isEmpty()) {
        txtLog->setText(tr("指定先にアラートファイルが存在しません。"));
        return;
    }
    // Set by the read, so that an empty log file shows as empty and not as a failure.
    bool read = false;
    const QString text = ReadAlertLogText(files.first(), AlertLogCharset(owner), &read);
    txtLog->setText(read ? text : tr("アラートファイルを取得できません。"));
}

void TfrmDB::actSelectFolderExecute() {
    TqzDBForm* owner = OwnerForm();
    if (!owner || pagDB->currentWidget() != tabAlertLog)
        return;
    const QString database = owner->DatabaseName();
    // Starts from the folder remembered for this database. An empty answer means none was chosen,
    // and the setting stays.
    const QString folder = AskAlertLogFolder(this, AlertLogFolder(G_Option.AlertLogPas, database));
    if (folder.isEmpty())
        return;
    // The setting holds the folders of several databases in one value, so the new folder is worked
    // into it for this database and the whole is stored back.
    G_Option.AlertLogPas = WithAlertLogFolder(G_Option.AlertLogPas, database, folder);
    GetAlertLog();
}

// --- Pluggable database logging ---------------------------------------------------

void TfrmDB::AddPdbPage() {
    auto* page = new QVBoxLayout(tabPdb);
    // Makes one captioned line of the page. Each line is a widget of its own, so that
    // prcShowPdbStatus can hide a setting altogether.
    auto row = [this, page](QWidget*& panel, const char* name, const QString& caption) {
        panel = new QWidget(tabPdb);
        panel->setObjectName(QString::fromLatin1(name));
        auto* layout = new QHBoxLayout(panel);
        auto* label = new QLabel(caption, panel);
        label->setMinimumWidth(110);
        layout->addWidget(label);
        page->addWidget(panel);
        return layout;
    };
    auto radio = [](QRadioButton*& button, QWidget* panel, const char* name, const QString& caption) {
        // The panel as parent is what groups the buttons: radio buttons with the same parent
        // exclude each other, so each line keeps a choice of its own.
        button = new QRadioButton(caption, panel);
        button->setObjectName(QString::fromLatin1(name));
        panel->layout()->addWidget(button);
    };
    row(pnlStatus, "pnlStatus", tr("Openﾓｰﾄﾞ"));
    lblPdbOpenModeValue = new QLabel(pnlStatus);
    lblPdbOpenModeValue->setObjectName(QStringLiteral("lblPdbOpenModeValue"));
    pnlStatus->layout()->addWidget(lblPdbOpenModeValue);
    row(pnlLogging, "pnlLogging", tr("ﾛｸﾞ出力"));
    radio(rdoPdbLogging, pnlLogging, "rdoPdbLogging", QStringLiteral("LOGGING"));
    radio(rdoPdbNoLogging, pnlLogging, "rdoPdbNoLogging", QStringLiteral("NO LOGGING"));
    row(pnlForceLogging, "pnlForceLogging", tr("強制ﾛｸﾞ出力"));
    radio(rdoPdbForceLoggingYes, pnlForceLogging, "rdoPdbForceLoggingYes", QStringLiteral("YES"));
    radio(rdoPdbForceLoggingNo, pnlForceLogging, "rdoPdbForceLoggingNo", QStringLiteral("NO"));
    row(pnlForceNoLogging, "pnlForceNoLogging", tr("強制ﾛｸﾞ出力なし"));
    radio(rdoPdbForceNoLoggingYes, pnlForceNoLogging, "rdoPdbForceNoLoggingYes", QStringLiteral("YES"));
    radio(rdoPdbForceNoLoggingNo, pnlForceNoLogging, "rdoPdbForceNoLoggingNo", QStringLiteral("NO"));
    // Added after all the controls, so that the spare width falls to their right.
    for (QWidget* panel : {pnlStatus, pnlLogging, pnlForceLogging, pnlForceNoLogging})
        static_cast<QHBoxLayout*>(panel->layout())->addStretch();
    btnPdbCommit = new QPushButton(tr("設定値の変更"), tabPdb);
    btnPdbCommit->setObjectName(QStringLiteral("btnPdbCommit"));
    page->addWidget(btnPdbCommit, 0, Qt::AlignLeft);
    pnlMessage = new QLabel(
        tr("ログ出力の設定を行う場合は、プラガブルDBを制限モードでOPENする必要があります。"), tabPdb);
    pnlMessage->setObjectName(QStringLiteral("pnlMessage"));
    page->addWidget(pnlMessage);
    page->addStretch();
    // Gives each line a checked button before the first read, and before the two connections below
    // exist.
    rdoPdbLogging->setChecked(true);
    rdoPdbForceLoggingNo->setChecked(true);
    rdoPdbForceNoLoggingNo->setChecked(true);
    // Force logging and force nologging exclude each other.
    connect(rdoPdbForceLoggingYes, &QRadioButton::toggled, this, [this](bool on) {
        // Checking the other line's No also toggles its Yes off, which calls the second handler
        // with false. The test on the value ends it there, so the two do not call each other in a
        // circle.
        if (on)
            rdoPdbForceNoLoggingNo->setChecked(true);
    });
    connect(rdoPdbForceNoLoggingYes, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            rdoPdbForceLoggingNo->setChecked(true);
    });
    connect(btnPdbCommit, &QPushButton::clicked, this, [this] { btnPdbCommitClick(); });
}

void TfrmDB::ReloadPdb() {
    TqzDBForm* owner = OwnerForm();
    // The release is tested first, so an older server is never sent the query. A false result
    // hides the page, also when the user may not read the view.
    const bool pluggable = owner && owner->DBVerEx >= m_pdbStatus->L_DBVersion && prcGetCurrentPdb();
    const bool shown = pluggable && owner->G_wDBType != TDBType::dbtCDB;
    if (!shown && pagDB->currentWidget() == tabPdb) {
        // Leaving the page would emit currentChanged and start a second Reload inside the running
        // one. The switch comes before the tab is hidden, since hiding the current tab would move
        // the selection by itself.
        const QSignalBlocker block(pagDB);
        pagDB->setCurrentWidget(tabSGA);
    }
    pagDB->setTabVisible(pagDB->indexOf(tabPdb), shown);
    // Tests pluggable and not shown: the status is also read when the owner's type is dbtCDB,
    // although the page stays hidden then.
    if (!pluggable)
        return;
    prcShowPdbStatus();
}

// Hands the current container's name, open mode, id and mode flag to the status object. False
// means the page cannot be offered; a query without a row returns true and leaves the status as it
// was.
bool TfrmDB::prcGetCurrentPdb() {
    TqzDBForm* owner = OwnerForm();
    if (!owner || owner->DBVerEx < m_pdbStatus->L_DBVersion)
        return false;
    db::Query qrySub(owner->dbsMain());
    try {
        qrySub.SetSQL(PdbCurrentQuery());
        qrySub.Open();
        if (!qrySub.Eof())
            m_pdbStatus->prcSetCurrentValue(qrySub.FieldByName(QStringLiteral("NAME")).AsString(),
                                            qrySub.FieldByName(QStringLiteral("OPENMODE")).AsString(),
                                            qint32(qrySub.FieldByName(QStringLiteral("CON_ID")).AsInteger()),
                                            qrySub.FieldByName(QStringLiteral("MODE")).AsString() ==
                                                QLatin1String("YES"));
    } catch (const db::EOracleError& e) {
        // A user who may not read V$PDBS still gets the pages he may read: the
        // pluggable database's page is left out, without a word. A lost
        // connection and every other error go on.
        qrySub.Close();
        if (!IsMissingRight(e))
            throw;
        return false;
    } catch (...) {
        qrySub.Close();
        throw;
    }
    qrySub.Close();
    return true;
}

void TfrmDB::prcShowPdbStatus() {
    TqzDBForm* owner = OwnerForm();
    if (!owner || owner->DBVerEx < m_pdbStatus->L_DBVersion)
        return;
    TclsPdbStatusBase& st = *m_pdbStatus;
    pnlStatus->setVisible(st.L_bolEnabledStatus);
    pnlLogging->setVisible(st.L_bolEnabledLogging);
    pnlForceLogging->setVisible(st.L_bolEnabledForceLogging);
    pnlForceNoLogging->setVisible(st.L_bolEnabledNoForceLogging);
    // Logging can be changed only while the database is open in restricted mode. Otherwise the
    // buttons still show the settings but are locked, and the message says why.
    btnPdbCommit->setEnabled(st.L_bIsPDBModeRestricted);
    pnlMessage->setVisible(!st.L_bIsPDBModeRestricted);
    for (QRadioButton* r : {rdoPdbLogging, rdoPdbNoLogging, rdoPdbForceLoggingYes, rdoPdbForceLoggingNo,
                            rdoPdbForceNoLoggingYes, rdoPdbForceNoLoggingNo})
        r->setEnabled(btnPdbCommit->isEnabled());
    db::Query qrySub(owner->dbsMain());
    try {
        qrySub.SetSQL(st.fncGetLoggingStatusQuery());
        qrySub.Open();
        if (!qrySub.Eof()) {
            lblPdbOpenModeValue->setText(st.L_sCurrentPDBOpenMode);
            // Any value but NOLOGGING counts as logging.
            const bool logging =
                qrySub.FieldByName(QStringLiteral("LOGGING")).AsString() != QLatin1String("NOLOGGING");
            (logging ? rdoPdbLogging : rdoPdbNoLogging)->setChecked(true);
            // Starts from the last known values, so that a setting this status does not offer
            // passes into prcSetLastValue unchanged and is not taken for an edit.
            bool forceLogging = st.L_bolEnabledForceLoggingLastValue;
            bool forceNoLogging = st.L_bolEnabledForceNoLoggingLastValue;
            if (st.L_bolEnabledForceLogging) {
                forceLogging =
                    qrySub.FieldByName(QStringLiteral("FORCE_LOGGING")).AsString() != QLatin1String("NO");
                // Yes is checked first and then replaced by No when the column says NO; any other
                // value counts as forced.
                rdoPdbForceLoggingYes->setChecked(true);
                if (!forceLogging)
                    rdoPdbForceLoggingNo->setChecked(true);
            }
            if (st.L_bolEnabledNoForceLogging) {
                forceNoLogging =
                    qrySub.FieldByName(QStringLiteral("FORCE_NOLOGGING")).AsString() != QLatin1String("NO");
                (forceNoLogging ? rdoPdbForceNoLoggingYes : rdoPdbForceNoLoggingNo)->setChecked(true);
            }
            // The values just read become the base that fncIsPdbLoggingChanged compares the
            // buttons with.
            st.prcSetLastValue(logging, forceLogging, forceNoLogging);
        }
    } catch (const std::exception& e) {
        // The page keeps what it showed; Esc says so in the status bar.
        app::TellIfCancelled(e);
    }
    qrySub.Close();
    // The buttons were set from the server and not by the user, so the window has no open change
    // at this point.
    SetModified(false);
}

// The values go by position, and the second is the state of the No button while the third is that
// of a Yes button. prcMakePdbLoggingSQL passes the same three, so the two have to be changed
// together.
bool TfrmDB::fncIsPdbLoggingChanged() const {
    return IsPdbLoggingChanged(*m_pdbStatus, {rdoPdbLogging->isChecked(), rdoPdbForceLoggingNo->isChecked(),
                                              rdoPdbForceNoLoggingYes->isChecked()});
}

void TfrmDB::prcMakePdbLoggingSQL(QStringList& list) const {
    platform::WaitCursor wait;
    list << PdbLoggingStatements(
        *m_pdbStatus,
        {rdoPdbLogging->isChecked(), rdoPdbForceLoggingNo->isChecked(), rdoPdbForceNoLoggingYes->isChecked()},
        G_FormatOption.Indent);
}

// Ends early when no button differs from the last read. Otherwise the statements are shown first,
// then the commit is confirmed, and only then does the script run; declining either step leaves
// the server untouched and the choices on the page.
void TfrmDB::btnPdbCommitClick() {
    if (!fncIsPdbLoggingChanged()) {
        ShowMessageBox(tr("変更箇所が見つかりませんでした。"), mb::OK | mb::ICONINFORMATION);
        SetModified(false);
        return;
    }
    QStringList lines;
    prcMakePdbLoggingSQL(lines);
    app::TDDLScript script;
    script.AppendLines(lines);
    // Copied before the run, as the success message needs it afterwards and the status object can
    // be refilled in between.
    const QString name = m_pdbStatus->L_sCurrentPDBName;
    if (!app::catalog().Get<app::SvcShowDDL>()(script, QString(), name) ||
        !app::ConfirmCommit(OwnerForm()->dbsMain(), tr("ロギングの変更")))
        return;
    QPointer<TfrmDB> self(this);
    int failed = 0;
    try {
        failed = app::catalog().Get<app::SvcRunDDL>()(OwnerForm(), script);
    } catch (...) {
        // A stopped run leaves part of the change made: show what the server has now.
        if (self)
            prcShowPdbStatus();
        throw;
    }
    if (!self)
        return;
    // Only a run without a failure changed what was asked.
    if (failed == 0) {
        // With failed above 0 there is no success message, and the status is still read again
        // below, which puts the buttons back to what the server has.
        ShowMessageBox(tr("%1 を更新しました。").arg(name), mb::OK | mb::ICONINFORMATION);
        SetModified(false);
    }
    prcShowPdbStatus();
}

}  // namespace qzo::admin
