#include "connection/connection_import.h"

#include "app/base_form.h"
#include "app/message_boxes.h"
#include "app/pane_size.h"
#include "app/scramble.h"
#include "controls/list_view.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/registry.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace qzo::app;

namespace qzo::connection {

namespace mb = platform::mb;
using platform::Registry;
using platform::RegRoot;

const QList<TGuidRow>& EarlierVersionTable() {
    static const QList<TGuidRow> table = [] {
        QList<TGuidRow> t = {{QStringLiteral("QZ7"), QStringLiteral("Zentrove")},
                             {QStringLiteral("QZ8"), QStringLiteral("ZENTROVE 8")},
                             {QStringLiteral("QZ8"), QStringLiteral("Zentrove Ver.8")}};
        const char* versions[] = {"QZ8R",   "QZ9",   "QZ9R",   "QZ10",  "QZ10R",  "QZ11",  "QZ11R",  "QZ12",
                                  "QZ12R",  "QZ13",  "QZ13R",  "QZ14",  "QZ14R",  "QZO18", "QZO18R", "QZO19",
                                  "QZO19R", "QZO21", "QZO21R", "QZO23", "QZO23R", "QZO24", "QZO24R"};
        // The installation names of these versions: one product code each.
        int row = 3;
        for (const char* v : versions) {
            t << TGuidRow{QString::fromLatin1(v), QStringLiteral("{6B2F04A1-3C7E-4D19-9A52-%1}")
                                                      .arg(0xE0C1A0000000LL + row, 12, 16, QLatin1Char('0'))
                                                      .toUpper()};
            ++row;
        }
        return t;
    }();
    return table;
}

int VersionNumberOf(const QString& keyName, int fallback) {
    static const QRegularExpression re(QStringLiteral("^QZO?([0-9]+)R?$"));
    const QRegularExpressionMatch m = re.match(keyName);
    return m.hasMatch() ? m.captured(1).toInt() : fallback;
}

int CurrentVersionNumber() {
    QString name = kQzRegKey.section(u'\\', -1);
    name.remove(QStringLiteral("QZO"));
    bool ok = false;
    const int n = name.toInt(&ok);
    return ok ? n : 23;
}

QString EarlierListKey(const TGuidRow& row) {
    if (VersionNumberOf(row.Version, 0) == 7)
        return QStringLiteral("\\Software\\Quillmere\\DATABASE\\");
    return QStringLiteral("\\Software\\Brakmoor\\") + row.Version + QStringLiteral("\\DATABASE");
}

namespace {

bool installed(const TGuidRow& row) {
    const platform::RegistryStore& store = platform::RegistryStore::instance();
    for (const char* base : {"\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\",
                             "\\SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"})
        if (store.keyExists(RegRoot::LocalMachine, QString::fromLatin1(base) + row.GUID))
            return true;
    return false;
}

// Reads one entry of an earlier version's list.
TSavedConnection readEarlier(TqzRegistry& reg, int n) {
    TSavedConnection c;
    c.UserID = reg.GetString(QStringLiteral("UserID"), QString());
    c.Database = reg.GetString(QStringLiteral("Database"), QString());
    c.Password = UnscramblePassword(reg.GetString(QStringLiteral("Password"), QString()));
    if (n >= 8)
        c.Mode = reg.GetInteger(QStringLiteral("Mode"), 0);
    else
        c.Mode = (c.UserID == QLatin1String("SYS") || c.UserID == QLatin1String("SYSTEM")) ? 1 : 0;
    c.OS = n >= 11 ? reg.GetString(QStringLiteral("OS"), QStringLiteral("0")) : QStringLiteral("0");
    if (n >= 13) {
        c.Comment = reg.GetString(QStringLiteral("Comment"), QString());
        c.AccessPoint = reg.GetInteger(QStringLiteral("AccessPoint"), 0);
    }
    if (n >= 14) {
        c.Foreground = reg.GetInteger(QStringLiteral("ForegroundColor"), 0);
        c.Background = reg.GetInteger(QStringLiteral("BackgroundColor"), qzo::colors::clBtnFace);
    }
    c.CharSet.clear();
    return c;
}

}  // namespace

QList<TEarlierEntry> ScanEarlierVersions() {
    QList<TEarlierEntry> out;
    // A registry object of the scan's own, read-only: the earlier versions'
    // settings are never written and the shared object keeps its access.
    TqzRegistry reg(RegRoot::CurrentUser);
    reg.SetAccess(Registry::Access::Read);
    const QString own = kQzRegKey.section(u'\\', -1);
    const int current = CurrentVersionNumber();
    for (int n = 7; n <= current; ++n) {
        for (const TGuidRow& row : EarlierVersionTable()) {
            if (row.Version == own || VersionNumberOf(row.Version, -1) != n)
                continue;
            if (!installed(row))
                continue;
            const QString listKey = EarlierListKey(row);
            if (!reg.OpenKey(listKey, false))
                continue;
            const QStringList names = reg.GetKeyNames();
            reg.CloseKey();
            for (const QString& name : names) {
                try {
                    QString sub = listKey;
                    if (!sub.endsWith(u'\\'))
                        sub += u'\\';
                    if (!reg.OpenKey(sub + name, false))
                        continue;
                    out << TEarlierEntry{row.Version, readEarlier(reg, n)};
                    reg.CloseKey();
                } catch (...) {
                    reg.CloseKey();  // one unreadable entry does not stop the scan
                }
            }
        }
    }
    return out;
}

std::optional<QStringList> ImportSelected(QList<TSavedConnection>& current,
                                          const QList<TEarlierEntry>& selected) {
    QStringList created;
    // One locked write for the whole import: the order and the free key names
    // are read as the file holds them, another instance's saves included.
    const bool written = UpdateSavedConnectionsOrReport([&] {
        QStringList order;
        {
            TqzRegistry& reg = qzRegistry();
            reg.CloseKey();
            if (reg.OpenKey(DatabaseKey(), false))
                order = reg.GetString(QStringLiteral("Sort"), QString())
                            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            reg.CloseKey();
        }
        QStringList taken = EntryKeyNames() + order;
        // Known: what the file holds now (another instance may have saved the
        // connection since the dialog read the list) and what this run added.
        QList<TSavedConnection> known = ReadSavedConnections();
        for (const TEarlierEntry& e : selected) {
            if (std::any_of(known.cbegin(), known.cend(), [&e](const TSavedConnection& c) {
                    return c.UserID == e.values.UserID && c.Database == e.values.Database;
                }))
                continue;
            TSavedConnection added = e.values;
            added.CharSet.clear();
            const QString key = FreeKeyName(taken);
            WriteEntryValues(key, added, ScramblePassword(added.Password), true);
            taken << key;
            known << added;
            added.Key.clear();
            current << added;
            order << key;
            created << key;
        }
        WriteListState(order, nullptr);
    });
    if (!written)
        return std::nullopt;
    return created;
}

// --- The dialog --------------------------------------------------------------------

TfrmConnection::TfrmConnection(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmConnection"));
    setWindowTitle(tr("接続先リスト取込"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    if (qzMain())
        setWindowIcon(qzMain()->Image(8));
    resize(FitDialogSize(this, QSize(516, 349)));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* tolCmd = new QToolBar(this);
    tolCmd->setObjectName(QStringLiteral("tolCmd"));
    tolCmd->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    actImport = new QAction(tr("取込(&I)"), this);
    actImport->setObjectName(QStringLiteral("actImport"));
    actExit = new QAction(tr("終了(&X)"), this);
    actExit->setObjectName(QStringLiteral("actExit"));
    tolCmd->addAction(actImport);
    tolCmd->addAction(actExit);
    if (auto* b = qobject_cast<QToolButton*>(tolCmd->widgetForAction(actImport)))
        b->setObjectName(QStringLiteral("btnImport")), b->setMinimumSize(70, 26);
    if (auto* b = qobject_cast<QToolButton*>(tolCmd->widgetForAction(actExit)))
        b->setObjectName(QStringLiteral("btnExit")), b->setMinimumSize(70, 26);
    layout->addWidget(tolCmd);

    auto* pnlConnection = new QWidget(this);
    pnlConnection->setObjectName(QStringLiteral("pnlConnection"));
    auto* panelLayout = new QVBoxLayout(pnlConnection);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto* lblConnection =
        new QLabel(tr(" 異なるバージョンのZentroveに登録された接続先リストを取り込みます"), pnlConnection);
    lblConnection->setObjectName(QStringLiteral("lblConnection"));
    panelLayout->addWidget(lblConnection);
    lstUserID = new controls::TqzListView(pnlConnection);
    lstUserID->setObjectName(QStringLiteral("lstUserID"));
    lstUserID->setColumnCount(5);
    lstUserID->setHeaderLabels(
        {tr("バージョン"), tr("ユーザー"), tr("識別色"), tr("データベース"), tr("コメント")});
    lstUserID->setMultiSelect(true);
    lstUserID->setRootIsDecorated(false);
    lstUserID->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstUserID->header()->setSectionsClickable(false);
    lstUserID->header()->setStretchLastSection(false);
    const int widths[] = {90, 100, 80, 150, 172};
    for (int i = 0; i < 5; ++i)
        lstUserID->setColumnWidth(i, widths[i]);
    lstUserID->setIconSize(QSize(40, 13));
    lstUserID->installEventFilter(this);
    panelLayout->addWidget(lstUserID);
    layout->addWidget(pnlConnection, 1);

    connect(actImport, &QAction::triggered, this, [this] { accept(); });
    connect(actExit, &QAction::triggered, this, [this] { reject(); });
    connect(lstUserID, &QTreeWidget::itemSelectionChanged, this, [this] { updateActions(); });
    updateActions();
}

void TfrmConnection::updateActions() {
    actImport->setEnabled(!lstUserID->selectedItems().isEmpty());
}

void TfrmConnection::LoadLayout() {
    TqzRegistry& reg = qzRegistry();
    reg.CloseKey();
    if (reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\CONNECTION"), true)) {
        resize(FitDialogSize(this, qzo::app::ReadWindowSize(reg, size())));
        const int defaults[] = {90, 90, 80, 120};
        for (int i = 0; i < 4; ++i)
            lstUserID->setColumnWidth(i,
                                      qMax(0, reg.GetInteger(QStringLiteral("Col%1").arg(i), defaults[i])));
    }
    reg.CloseKey();
}

void TfrmConnection::SaveLayout() {
    TqzRegistry& reg = qzRegistry();
    reg.CloseKey();
    if (reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\CONNECTION"), true)) {
        reg.WriteInteger(QStringLiteral("Width"), width());
        reg.WriteInteger(QStringLiteral("Height"), height());
        for (int i = 0; i < 4; ++i)
            reg.WriteInteger(QStringLiteral("Col%1").arg(i), lstUserID->columnWidth(i));
    }
    reg.CloseKey();
}

bool TfrmConnection::Fill(const QList<TEarlierEntry>& entries) {
    m_entries = entries;
    lstUserID->clear();
    for (int i = 0; i < entries.size(); ++i) {
        const TSavedConnection& c = entries[i].values;
        QTreeWidgetItem* item =
            lstUserID->AddItem(entries[i].Version, {c.UserID, QString(), c.Database, c.Comment});
        item->setData(0, Qt::UserRole, i);
        // The colour column shows the identification colour as a framed swatch.
        QPixmap swatch(40, 13);
        swatch.fill(palette().color(QPalette::Text));
        QPainter p(&swatch);
        p.fillRect(1, 1, 38, 11, ColorToQColor(c.Background));
        p.end();
        item->setIcon(2, QIcon(swatch));
    }
    updateActions();
    return !entries.isEmpty();
}

QList<TEarlierEntry> TfrmConnection::SelectedEntries() const {
    QList<TEarlierEntry> out;
    for (int i = 0; i < lstUserID->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lstUserID->topLevelItem(i);
        if (item->isSelected())
            out << m_entries.value(item->data(0, Qt::UserRole).toInt());
    }
    return out;
}

void TfrmConnection::fitLastColumn() {
    int w = lstUserID->viewport()->width();
    for (int i = 0; i < 4; ++i)
        w -= lstUserID->columnWidth(i);
    lstUserID->setColumnWidth(4, qMax(20, w - 4));
}

void TfrmConnection::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    fitLastColumn();
}

void TfrmConnection::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    fitLastColumn();
}

void TfrmConnection::closeEvent(QCloseEvent* e) {
    SaveLayout();
    QDialog::closeEvent(e);
}

bool TfrmConnection::eventFilter(QObject* watched, QEvent* e) {
    if (watched == lstUserID && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
            lstUserID->selectAll();
            lstUserID->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

bool TfrmConnection::ShowWindow(QList<TSavedConnection>& AList, QWidget* owner) {
    TfrmConnection dialog(owner ? owner : (qzMain() ? qzMain()->MainWidget() : nullptr));
    dialog.LoadLayout();
    if (!dialog.Fill(ScanEarlierVersions())) {
        ShowMessageBox(tr("取込可能な接続情報が見つかりません。"), mb::ICONINFORMATION);
        platform::Abort();
    }
    const int result = platform::execModal(&dialog);
    dialog.SaveLayout();
    if (result != QDialog::Accepted)
        return false;
    const QList<TEarlierEntry> selected = dialog.SelectedEntries();
    if (selected.isEmpty())
        platform::Abort();
    const bool written = ImportSelected(AList, selected).has_value();
    dialog.lstUserID->clearSelection();
    if (written)
        ShowMessageBox(tr("接続情報を取り込みました。"), mb::ICONINFORMATION);
    return true;
}

}  // namespace qzo::connection
