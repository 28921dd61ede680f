// The main window's menus built from files and settings, its tool and help
// commands, and the hooks it gives the option dialogs.

#include "shell/main_window.h"

#include "app/catalog.h"
#include "app/help.h"
#include "app/menu_names.h"
#include "app/message_boxes.h"
#include "app/option_store.h"
#include "app/options.h"
#include "app/program_values.h"
#include "app/services.h"
#include "app/startup.h"
#include "app/text_services.h"
#include "app/user_documents.h"
#include "controls/memo.h"
#include "controls/memo_prop.h"
#include "controls/memo_settings.h"
#include "controls/shortcut_code.h"
#include "platform/dialogs.h"
#include "shell/edit_commands.h"
#include "shell/editor_option_dialog.h"
#include "shell/option_dialog.h"
#include "shell/tips_check.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QUrl>

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::shell {

TWebAddresses& MainWebAddresses() {
    static TWebAddresses addresses = [] {
        TWebAddresses a;
#ifdef QZO_HOMEPAGE_URL
        a.HomePageTop = QStringLiteral(QZO_HOMEPAGE_URL);
#endif
#ifdef QZO_FAQ_URL
        a.HomePageFAQ = QStringLiteral(QZO_FAQ_URL);
#endif
        return a;
    }();
    return addresses;
}

QWidget* OpenObjectEditor(TqzDBForm* cw, int objectType, const QString& schema, const QString& objectName,
                          TOpenMode openMode, bool showRefObject, int defTopRecord) {
    qzo::app::TOpenRequest request;
    request.objectType = objectType;
    request.schema = schema;
    request.objectName = objectName;
    request.openMode = int(openMode);
    request.showRefObject = showRefObject;
    request.defTopRecord = defTopRecord;
    return qzo::app::catalog().OpenObject(cw, request);
}

QList<TqzDBForm*> TfrmMain::ConnectionWindows() const {
    QList<TqzDBForm*> list;
    for (QMdiSubWindow* child : mdiArea->subWindowList())
        if (auto* cw = qobject_cast<TqzDBForm*>(MdiChildWindow(child)))
            list.append(cw);
    return list;
}

void TfrmMain::BuildToolActions() {
    QAction* a = MakeAction("actToolOption", tr("オプション(&P)..."),
                            tr("オプション|アプリケーションの環境設定を行います。"));
    connect(a, &QAction::triggered, this, &TfrmMain::actToolOptionExecute);
    a = MakeAction("actToolEditorOption", tr("エディタオプション(&E)..."),
                   tr("エディタオプション|エディタの環境設定を行います。"));
    connect(a, &QAction::triggered, this, &TfrmMain::actToolEditorOptionExecute);

    a = MakeAction("actHelpHomePageTop", tr("Zentrove ホームページ(&P)"),
                   tr("Zentrove ホームページ|Zentrove ホームページを開きます。"));
    connect(a, &QAction::triggered, this, [this] {
        if (!MainWebAddresses().HomePageTop.isEmpty())
            qzo::app::catalog().Get<qzo::app::SvcOpenUrl>()(QUrl(MainWebAddresses().HomePageTop));
    });
    a = MakeAction("actHelpHomePageFAQ", tr("Zentrove FAQ(&F)"),
                   tr("Zentrove FAQ|Zentrove FAQページを開きます。"));
    connect(a, &QAction::triggered, this, [this] {
        if (!MainWebAddresses().HomePageFAQ.isEmpty())
            qzo::app::catalog().Get<qzo::app::SvcOpenUrl>()(QUrl(MainWebAddresses().HomePageFAQ));
    });
    a = MakeAction("actHelpAbout", tr("バージョン情報(&A)..."),
                   tr("バージョン情報|バージョン情報を表示します。"));
    connect(a, &QAction::triggered, this, [] {
        QString version = QCoreApplication::applicationVersion();
        if (version.isEmpty())
            version = QStringLiteral("24.0");
        ShowMessageBox(ApplicationTitle() + QStringLiteral("\r\nVersion ") + version +
                           QStringLiteral("\r\nQt ") + QString::fromLatin1(qVersion()),
                       qzo::platform::mb::ICONINFORMATION | qzo::platform::mb::OK);
    });
}

// ---------------------------------------------------------------------------
// Menus built from files

void TfrmMain::SetCommandList() {
    // The generated items are the ones above the separator.
    for (QAction* item : mnuCommandMenu->actions()) {
        if (item == mnuTB1)
            break;
        mnuCommandMenu->removeAction(item);
        delete item;
    }
    m_unreadableCommands.clear();
    const QList<TUserCommandEntry> list = ReadUserCommands(G_sDataDir, &m_unreadableCommands);
    ShowUnreadableFiles();
    for (const TUserCommandEntry& entry : list) {
        auto* item = new QAction(mnuCommandMenu);
        NameCommandItem(item, entry.Name);
        item->setData(entry.Seq);  // the tag
        item->setShortcut(ShortCutFromCode(entry.ShortCut));
        connect(item, &QAction::triggered, this, [this, item] { mnuUserCommandClick(item); });
        mnuCommandMenu->insertAction(mnuTB1, item);
    }
    const QList<TqzDBForm*> windows = ConnectionWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        qzo::app::catalog().Get<qzo::app::SvcSetCommandList>()(*it);
}

void TfrmMain::SetReportList() {
    for (QAction* item : mnuReportMenu->actions()) {
        if (item == mnuTB2)
            break;
        mnuReportMenu->removeAction(item);
        delete item;
    }
    m_unreadableReports.clear();
    const QList<TReportEntry> list = ReadReportDefinitions(G_sDataDir, &m_unreadableReports);
    ShowUnreadableFiles();
    for (const TReportEntry& entry : list) {
        auto* item = new QAction(mnuReportMenu);
        NameReportItem(item, entry.Name);
        item->setData(entry.Tag);
        connect(item, &QAction::triggered, this, [this, item] { mnuReportClick(item); });
        mnuReportMenu->insertAction(mnuTB2, item);
    }
    const QList<TqzDBForm*> windows = ConnectionWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        qzo::app::catalog().Get<qzo::app::SvcSetReportList>()(*it);
}

void TfrmMain::ShowUnreadableFiles() {
    // A broken file would only fail when chosen; the user learns which one to
    // mend or delete (the command and report editors still list it).
    QStringList files;
    for (const QString& file : m_unreadableCommands + m_unreadableReports)
        files << QDir::toNativeSeparators(file);
    const QString text =
        files.isEmpty()
            ? QString()
            : tr("読み込めないファイルはメニューに表示していません：%1").arg(files.join(tr("、")));
    if (!text.isEmpty())
        SetStatusText(text);
    else if (!m_unreadableText.isEmpty() && StatusText() == m_unreadableText)
        SetStatusText(QString());
    m_unreadableText = text;
}

void TfrmMain::UpdateReportItems() {
    // A report is written for the objects selected in the current connection window.
    TqzDBForm* cw = CurrentForm();
    const bool enabled = cw && cw->SelectedObjectCount() > 0;
    for (QAction* item : mnuReportMenu->actions()) {
        if (item == mnuTB2)
            break;
        item->setEnabled(enabled);
    }
}

void TfrmMain::mnuUserCommandClick(QAction* item) {
    if (cmbDBName->currentIndex() < 0)
        return;
    try {
        if (TqzDBForm* cw = CurrentForm())
            qzo::app::catalog().Get<qzo::app::SvcUserCommandClick>()(cw, item);
    } catch (...) {
        // the command's own window reports its errors
    }
}

void TfrmMain::mnuReportClick(QAction* item) {
    if (cmbDBName->currentIndex() < 0)
        return;
    // The active window's own copy of the report (a view editor's report of its
    // view) answers the key and the item first.
    if (QAction* copy = FindReportCopy(MdiChildWindow(mdiArea->activeSubWindow()), ReportNameOf(item))) {
        copy->trigger();
        return;
    }
    try {
        if (TqzDBForm* cw = CurrentForm())
            qzo::app::catalog().Get<qzo::app::SvcReportClick>()(cw, item);
    } catch (...) {
        // the report writer reports its errors
    }
}

void TfrmMain::SetHomePage() {
    mnuHelpHomePage->clear();
    if (!MainWebAddresses().HomePageTop.isEmpty())
        mnuHelpHomePage->addAction(findChild<QAction*>(QStringLiteral("actHelpHomePageTop")));
    if (!MainWebAddresses().HomePageFAQ.isEmpty())
        mnuHelpHomePage->addAction(findChild<QAction*>(QStringLiteral("actHelpHomePageFAQ")));
    mnuHelpHomePage->menuAction()->setVisible(!mnuHelpHomePage->isEmpty());
}

void TfrmMain::SetExcelExt() {
    // The workbooks are written as .xlsx packages; there is no older format to choose.
    G_Option.ExcelExt = QStringLiteral(".xlsx");
}

void TfrmMain::SetShortCut() {
    for (TqzDBForm* cw : ConnectionWindows())
        qzo::app::catalog().Get<qzo::app::SvcSetShortCut>()(cw);
    GiveHelpKeyWay();
}

void TfrmMain::GiveHelpKeyWay() {
    // F1 may be given to a command; two actions on one key would drop it for both,
    // so the help key gives way (help stays in the help menu).
    QAction* help = findChild<QAction*>(QStringLiteral("actHelpContext"));
    if (!help)
        return;
    const QKeySequence f1(Qt::Key_F1);
    bool held = false;
    for (const TShortcutOption& option : G_Shortcuts) {
        const QAction* action = findChild<QAction*>(option.action);
        held = held || (action ? action->shortcut() : option.shortcut) == f1;
    }
    help->setShortcut(held ? QKeySequence() : f1);
}

// ---------------------------------------------------------------------------
// Tips

void TfrmMain::prcCheckQZInfoUpdated() {
    m_qzInfo->Start();
}

void TfrmMain::mnuQzInfoClick() {
    m_qzInfo->OpenTips();
}

// ---------------------------------------------------------------------------
// Options

void TfrmMain::ProvideOptionServices() {
    qzo::app::Catalog& c = qzo::app::catalog();
    c.Provide<SvcOracleHomeInUse>([] { return G_sOracleHome; });
    c.Provide<SvcApplyShortCuts>([] {
        if (TfrmMain* main = frmMain())
            main->SetShortCut();
    });
    c.Provide<SvcApplyToConnectionWindows>([](bool treeOrderChanged) {
        if (TfrmMain* main = frmMain())
            for (TqzDBForm* cw : main->ConnectionWindows())
                qzo::app::catalog().Get<qzo::app::SvcApplyOptions>()(cw, treeOrderChanged);
    });
    c.Provide<SvcKeepAliveAll>([] {
        if (TfrmMain* main = frmMain())
            for (TqzDBForm* cw : main->ConnectionWindows())
                qzo::app::catalog().Get<qzo::app::SvcSetOptionKeepAlive>()(cw);
    });
    // Off while a shortcut is being assigned, so F1 reaches the dialog.
    c.Provide<SvcSetHelpKey>([](bool on) {
        if (TfrmMain* main = frmMain())
            if (QAction* f1 = main->findChild<QAction*>(QStringLiteral("actHelpContext")))
                f1->setEnabled(on);
    });
}

void TfrmMain::actToolOptionExecute() {
    ShowOptions(opObjectList, this);
}

bool TfrmMain::ShowOptions(int page, QWidget* owner) {
    // The dialog shows and stores every key as the user gave it, also one the
    // active window holds for itself meanwhile.
    YieldShortcutsTo(nullptr);
    const bool ok = TfrmOption::ShowWindow(page, owner);
    // the shortcuts just stored hold again what the active window keeps for itself
    YieldShortcutsTo(mdiArea->activeSubWindow());
    return ok;
}

void TfrmMain::actToolEditorOptionExecute() {
    // On OK every editor of every window, frames included, takes the new settings;
    // the shortcuts are saved with them, as the user gave them.
    YieldShortcutsTo(nullptr);
    ExecuteEditorOptions(this);
    YieldShortcutsTo(mdiArea->activeSubWindow());
}

void TfrmMain::SetupEditor(QWidget* control) {
    if (auto* memo = qobject_cast<TqzMemo*>(control)) {
        ApplyMemoSettings(memo);
        memo->update();
    }
}

}  // namespace qzo::shell
