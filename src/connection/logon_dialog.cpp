#include "connection/logon_dialog.h"

#include "app/base_form.h"
#include "app/color_scheme.h"
#include "app/help.h"
#include "app/message_boxes.h"
#include "app/pane_size.h"
#include "app/scramble.h"
#include "connection/client_discovery.h"
#include "connection/connection_file.h"
#include "connection/connection_import.h"
#include "connection/new_password_dialog.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "db/connection.h"
#include "db/errors.h"
#include "platform/application.h"
#include "platform/dialogs.h"

#include <QAction>
#include <QColorDialog>
#include <QCompleter>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::connection {

namespace mb = platform::mb;
using controls::TqzCheckBox;
using controls::TqzComboBox;
using controls::TqzListView;
using controls::TqzStrEdit;

namespace {

constexpr int kSubItemsRole = Qt::UserRole + 1;
constexpr int kPasswordExpired = 28001;  // ORA-28001: the password has expired

// After a logon changed the password: every saved entry of the connection that
// keeps a password keeps the new one, also when the logon was not to be saved.
void SaveChangedPassword(const TLogonValues& v) {
    UpdateSavedConnectionsOrReport([&v] {
        for (TSavedConnection e : ReadSavedConnections()) {
            if (e.Password.isEmpty() || e.Password == v.Password ||
                !MatchesConnection(e.UserID, e.Database, v.UserID, v.DBName, e.ProxyClient, v.ProxyClient))
                continue;
            e.Password = v.Password;
            WriteEntryValues(e.Key, e, ScramblePassword(e.Password), false);
        }
    });
}

// A connect descriptor pasted whole (a cloud service's, with its certificate's
// name) and the text the form builds with a long wallet folder run well past
// the 255 characters a net service name needs; a text cut short names no
// database, or another one.
constexpr int kConnectTextMaxLength = 4096;

TfrmLogon::NetServiceNames& provider() {
    static TfrmLogon::NetServiceNames p;
    return p;
}

QStringList netServiceNames() {
    if (provider())
        return provider()();
    const TClientEnvironment env = TClientEnvironment::system();
    // The option's home is taken once per process, as at start; a later change of
    // the option reaches the home at the next start.
    static const bool homeTaken = [&env] {
        if (ClientInfo().OracleHomeDir.isEmpty())
            ClientInfo().OracleHomeDir = env.optionOracleHome.trimmed();
        return true;
    }();
    Q_UNUSED(homeTaken);
    return GetNetServiceNames(ClientInfo(), env);
}

QIcon colorIcon(TColor color) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.fillRect(1, 1, 14, 14, ColorToQColor(color));
    return QIcon(pm);
}

// Draws the saved list: texts in the text colour on the list's own background, the entry's
// colour as a swatch in place of an icon, and the selection only as a blue frame
// around the row, so the identification colours stay readable.
class SavedListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const bool selected = opt.state & QStyle::State_Selected;
        opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        opt.palette.setColor(QPalette::Text, qzo::app::SchemeColor(qzo::app::TSchemeRole::Text));
        QStyledItemDelegate::paint(painter, opt, index);
        if (!selected)
            return;
        painter->save();
        painter->setPen(qzo::app::SchemeColor(qzo::app::TSchemeRole::SelectionFrame));
        const QRect r = option.rect.adjusted(0, 0, -1, -1);
        painter->drawLine(r.topLeft(), r.topRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        if (index.column() == 0)
            painter->drawLine(r.topLeft(), r.bottomLeft());
        if (index.column() == index.model()->columnCount(index.parent()) - 1)
            painter->drawLine(r.topRight(), r.bottomRight());
        painter->restore();
    }
};

}  // namespace

const QStringList& LogonCharacterSets() {
    static const QStringList sets = {
        "UTF8",          "AR8ISO8859P6",  "AR8MSWIN1256", "BLT8ISO8859P13", "BLT8MSWIN1257", "CL8ISO8859P5",
        "CL8MSWIN1251",  "EE8ISO8859P2",  "EE8MSWIN1250", "EL8ISO8859P7",   "EL8MSWIN1253",  "IW8ISO8859P8",
        "IW8MSWIN1255",  "JA16EUC",       "JA16EUCTILDE", "JA16SJIS",       "JA16SJISTILDE", "KO16MSWIN949",
        "NE8ISO8859P10", "NEE8ISO8859P4", "TH8TISASCII",  "TR8MSWIN1254",   "VN8MSWIN1258",  "WE8ISO8859P15",
        "WE8ISO8859P9",  "WE8MSWIN1252",  "ZHS16GBK",     "ZHT16HKSCS",     "ZHT16MSWIN950", "ZHT32EUC"};
    return sets;
}

const QList<TNamedColor>& LogonNamedColors() {
    static const QList<TNamedColor> colors = {
        {QStringLiteral(QT_TRANSLATE_NOOP("qzo::connection::TColorBoxEx", "デフォルト")),
         qzo::colors::clBtnFace},
        {QStringLiteral(QT_TRANSLATE_NOOP("qzo::connection::TColorBoxEx", "ゲインズボロ")), 14474460},
        {QStringLiteral(QT_TRANSLATE_NOOP("qzo::connection::TColorBoxEx", "ライトイエロー")), 14745599},
        {QStringLiteral(QT_TRANSLATE_NOOP("qzo::connection::TColorBoxEx", "ピーチパフ")), 12180223},
        {QStringLiteral(QT_TRANSLATE_NOOP("qzo::connection::TColorBoxEx", "マネーグリーン")), 12639424},
        {QStringLiteral(QT_TRANSLATE_NOOP("qzo::connection::TColorBoxEx", "ライトグリーン")), 9498256},
        {QStringLiteral(QT_TRANSLATE_NOOP("qzo::connection::TColorBoxEx", "ライトシアン")), 16777184},
        {QStringLiteral(QT_TRANSLATE_NOOP("qzo::connection::TColorBoxEx", "スカイブルー")), 15780518},
        {QStringLiteral(QT_TRANSLATE_NOOP("qzo::connection::TColorBoxEx", "ライトブルー")), 15128749},
        {QStringLiteral(QT_TRANSLATE_NOOP("qzo::connection::TColorBoxEx", "プラム")), 14524637},
    };
    return colors;
}

// --- Colour box --------------------------------------------------------------------

TColorBoxEx::TColorBoxEx(QWidget* parent) : QComboBox(parent) {
    addItem(tr("カスタム..."), QVariant(int(qzo::colors::clBtnFace)));
    setCustomColor(qzo::colors::clBtnFace);
    setCurrentIndex(-1);
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (index == 0 && !PickCustomColor())
            setCurrentIndex(m_lastIndex);
        m_lastIndex = currentIndex();
    });
}

void TColorBoxEx::AddNamedColors() {
    for (const TNamedColor& c : LogonNamedColors())
        addItem(colorIcon(c.color), tr(c.caption.toUtf8().constData()), QVariant(int(c.color)));
}

TColor TColorBoxEx::Selected() const {
    return currentIndex() < 0 ? qzo::colors::clBtnFace : TColor(currentData().toInt());
}

void TColorBoxEx::setCustomColor(TColor color) {
    setItemData(0, QVariant(int(color)));
    setItemIcon(0, colorIcon(color));
}

void TColorBoxEx::SetSelected(TColor color) {
    for (int i = 1; i < count(); ++i) {
        if (TColor(itemData(i).toInt()) == color) {
            setCurrentIndex(i);
            m_lastIndex = i;
            return;
        }
    }
    setCustomColor(color);
    setCurrentIndex(0);
    m_lastIndex = 0;
}

bool TColorBoxEx::PickCustomColor() {
    QColorDialog dialog(ColorToQColor(Selected()), this);
    dialog.setObjectName(QStringLiteral("dlgColor"));
    dialog.setOption(QColorDialog::DontUseNativeDialog, true);
    if (platform::execModal(&dialog) != QDialog::Accepted)
        return false;
    const QColor c = dialog.currentColor();
    setCustomColor(TColor(c.red() | (c.green() << 8) | (c.blue() << 16)));
    setCurrentIndex(0);
    return true;
}

// --- Dialog ------------------------------------------------------------------------

void TfrmLogon::SetNetServiceNamesProvider(NetServiceNames p) {
    provider() = std::move(p);
}

TfrmLogon::TfrmLogon(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmLogon"));
    setWindowTitle(tr("ログオン"));
    // No system menu and no close box: Esc and the cancel button are the ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setProperty("HelpContext", 200);

    // Images of the main window's image list; the style's own stand in when the
    // main window offers none (the tool bars show images only).
    const auto makeAction = [this](QAction*& action, const char* name, const QString& caption, int image,
                                   QStyle::StandardPixmap fallback) {
        action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        action->setToolTip(caption);
        if (image < 0)
            return;
        QIcon icon = qzMain() ? qzMain()->Image(image) : QIcon();
        action->setIcon(icon.isNull() ? style()->standardIcon(fallback) : icon);
    };
    makeAction(actOk, "actOk", tr("接続"), -1, QStyle::SP_DialogOkButton);
    makeAction(actCancel, "actCancel", tr("キャンセル"), -1, QStyle::SP_DialogCancelButton);
    makeAction(actUp, "actUp", tr("上へ移動"), 35, QStyle::SP_ArrowUp);
    makeAction(actDown, "actDown", tr("下へ移動"), 36, QStyle::SP_ArrowDown);
    makeAction(actDel, "actDel", tr("削除"), 41, QStyle::SP_TrashIcon);
    makeAction(actImport, "actImport", tr("接続先リストの取込"), 8, QStyle::SP_BrowserReload);
    makeAction(actWrite, "actWrite", tr("接続先リスト書込"), 18, QStyle::SP_DialogSaveButton);
    makeAction(actRead, "actRead", tr("接続先リスト読込"), 17, QStyle::SP_DialogOpenButton);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);

    // Tool bars on the left, the saved list beside them.
    auto* top = new QHBoxLayout;
    auto* bars = new QVBoxLayout;
    const auto makeBar = [this, bars](const char* name,
                                      std::initializer_list<std::pair<QAction*, const char*>> items) {
        auto* bar = new QToolBar(this);
        bar->setObjectName(QLatin1String(name));
        bar->setOrientation(Qt::Vertical);
        bar->setIconSize(QSize(20, 20));
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        for (const auto& [action, button] : items) {
            bar->addAction(action);
            if (QWidget* w = bar->widgetForAction(action))
                w->setObjectName(QLatin1String(button));
        }
        // Every button stays visible: the bar never folds into its overflow menu.
        bar->setMinimumSize(bar->sizeHint());
        bars->addWidget(bar);
    };
    makeBar("ToolBar2", {{actImport, "btnImport"}, {actWrite, "btnWrite"}, {actRead, "btnRead"}});
    makeBar("ToolBar1", {{actUp, "btnUp"}, {actDown, "btnDown"}, {actDel, "btnDel"}});
    bars->setSpacing(0);
    bars->addStretch(1);
    top->addLayout(bars);

    lstUserID = new TqzListView(this);
    lstUserID->setObjectName(QStringLiteral("lstUserID"));
    lstUserID->setColumnCount(3);
    lstUserID->setHeaderLabels({tr("ユーザー"), tr("データベース"), tr("コメント")});
    lstUserID->setRootIsDecorated(false);
    lstUserID->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstUserID->setSelectionMode(QAbstractItemView::SingleSelection);
    lstUserID->header()->setSectionsClickable(false);  // the order is the user's
    lstUserID->setColumnWidth(0, 85);
    lstUserID->setColumnWidth(1, 100);
    lstUserID->setItemDelegate(new SavedListDelegate(lstUserID));
    lstUserID->installEventFilter(this);
    top->addWidget(lstUserID, 1);
    root->addLayout(top, 1);

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    root->addWidget(bevel);

    auto* grid = new QGridLayout;
    grid->setColumnMinimumWidth(0, 85);
    int row = 0;
    chkOS = new TqzCheckBox(tr("OS認証"), this);
    chkOS->setObjectName(QStringLiteral("chkOS"));
    grid->addWidget(chkOS, row++, 1);
    const auto addRow = [this, grid, &row](const QString& caption, QWidget* field, const char* labelName) {
        auto* label = new QLabel(caption, this);
        label->setObjectName(QLatin1String(labelName));
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row++, 1);
    };
    const auto makeEdit = [this](const char* name) {
        auto* e = new TqzStrEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(255);
        return e;
    };
    const auto makeList = [this](const char* name, const QStringList& items) {
        auto* c = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, this);
        c->setObjectName(QLatin1String(name));
        c->addItems(items);
        c->setCurrentIndex(0);
        return c;
    };
    txtUserID = makeEdit("txtUserID");
    addRow(tr("ユーザー"), txtUserID, "lblUserID");
    txtPassword = makeEdit("txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    addRow(tr("パスワード"), txtPassword, "lblPassword");
    txtProxyClient = makeEdit("txtProxyClient");
    txtProxyClient->setToolTip(
        tr("ユーザー欄のアカウントをプロキシとして、このユーザーのセッションを開きます。"
           "パスワードはプロキシのアカウントのものです。"));
    addRow(tr("プロキシ・クライアント"), txtProxyClient, "lblProxyClient");
    // The text goes to the client as typed: host names, service names and
    // folders are not upper case in general.
    cmbDatabase = new TqzComboBox(this);
    cmbDatabase->setObjectName(QStringLiteral("cmbDatabase"));
    cmbDatabase->setDropDownList(false);
    cmbDatabase->setMaxVisibleItems(20);
    cmbDatabase->setInsertPolicy(QComboBox::NoInsert);
    if (cmbDatabase->lineEdit())
        cmbDatabase->lineEdit()->setMaxLength(kConnectTextMaxLength);
    cmbDatabase->setCompleter(nullptr);  // switched on once the names are in
    addRow(tr("データベース"), cmbDatabase, "lblDatabase");
    cmbConnectKind =
        makeList("cmbConnectKind", {tr("ネットサービス名・接続文字列"), tr("ホスト・ポート・サービス名")});
    addRow(tr("接続方法"), cmbConnectKind, "lblConnectKind");
    // The host, port and service form, in the rows below the kind; the database
    // box shows the connect text it gives.
    const auto addFormRow = [this, grid, &row](QWidget* label, QWidget* field) {
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row++, 1);
        m_connectFormWidgets << label << field;
    };
    const auto formLabel = [this](const QString& caption, QWidget* field, const char* name) {
        auto* label = new QLabel(caption, this);
        label->setObjectName(QLatin1String(name));
        label->setBuddy(field);
        return label;
    };
    txtHost = makeEdit("txtHost");
    addFormRow(formLabel(tr("ホスト"), txtHost, "lblHost"), txtHost);
    txtPort = makeEdit("txtPort");
    txtPort->setValidator(new QIntValidator(1, 65535, txtPort));
    txtPort->setText(QString::number(kDefaultPort));
    addFormRow(formLabel(tr("ポート"), txtPort, "lblPort"), txtPort);
    cmbServiceKind = makeList("cmbServiceKind", {tr("サービス名"), QStringLiteral("SID")});
    txtService = makeEdit("txtService");
    addFormRow(cmbServiceKind, txtService);
    cmbProtocol = makeList("cmbProtocol", {QStringLiteral("TCP"), QStringLiteral("TCPS")});
    addFormRow(formLabel(tr("プロトコル"), cmbProtocol, "lblProtocol"), cmbProtocol);
    auto* pnlWallet = new QWidget(this);
    pnlWallet->setObjectName(QStringLiteral("pnlWallet"));
    auto* wallet = new QHBoxLayout(pnlWallet);
    wallet->setContentsMargins(0, 0, 0, 0);
    txtWallet = makeEdit("txtWallet");
    txtWallet->setMaxLength(1024);
    txtWallet->setToolTip(
        tr("TLSの証明書を持つウォレットのフォルダーです。"
           "ユーザーとパスワードを空にしてOS認証にすると、ウォレットの資格証明で接続します。"));
    auto* btnWallet = new QToolButton(pnlWallet);
    btnWallet->setObjectName(QStringLiteral("btnWallet"));
    btnWallet->setText(QStringLiteral("..."));
    btnWallet->setToolTip(tr("ウォレットのフォルダーを選択します。"));
    wallet->addWidget(txtWallet, 1);
    wallet->addWidget(btnWallet);
    addFormRow(formLabel(tr("ウォレット"), txtWallet, "lblWallet"), pnlWallet);
    for (QWidget* w : m_connectFormWidgets)
        w->setVisible(false);
    txtComment = makeEdit("txtComment");
    addRow(tr("コメント"), txtComment, "lblComment");
    // The roles the installed client offers (every one while its release is not
    // known); the server's answer to a role it refuses is the logon's error.
    cmbMode = makeList("cmbMode", LogonRoleNames().mid(0, OfferedRoleCount(ClientInfo().OCIVersion)));
    addRow(tr("接続モード"), cmbMode, "lblMode");
    cmbCharacterSet = makeList("cmbCharacterSet", LogonCharacterSets());
    addRow(tr("文字コード"), cmbCharacterSet, "lblCharacterSet");
    cmbAccessPoint = makeList("cmbAccessPoint", {tr("通常接続"), tr("AMAZON RDS への接続")});
    addRow(tr("接続先"), cmbAccessPoint, "lblAccessPoint");
    cbxPersonalColor = new TColorBoxEx(this);
    cbxPersonalColor->setObjectName(QStringLiteral("cbxPersonalColor"));
    addRow(tr("識別色"), cbxPersonalColor, "lblPersonalColor");
    // 本番 asks before bulk changes; 読み取り専用 on top of it refuses every change
    auto* pnlMarks = new QWidget(this);
    pnlMarks->setObjectName(QStringLiteral("pnlMarks"));
    auto* marks = new QHBoxLayout(pnlMarks);
    marks->setContentsMargins(0, 0, 0, 0);
    chkProduction = new TqzCheckBox(tr("本番"), pnlMarks);
    chkProduction->setObjectName(QStringLiteral("chkProduction"));
    chkProduction->setToolTip(
        tr("WHERE句のないUPDATE・DELETE、MERGE、TRUNCATE、DROPなどを実行する前に確認します。"));
    chkReadOnly = new TqzCheckBox(tr("読み取り専用"), pnlMarks);
    chkReadOnly->setObjectName(QStringLiteral("chkReadOnly"));
    chkReadOnly->setToolTip(tr("データや定義を変更するSQL文を実行しません。"));
    chkReadOnly->setEnabled(false);
    marks->addWidget(chkProduction);
    marks->addWidget(chkReadOnly);
    marks->addStretch(1);
    addRow(tr("区分"), pnlMarks, "lblMarks");
    connect(chkProduction, &QCheckBox::toggled, this, [this](bool on) {
        chkReadOnly->setEnabled(on);
        if (!on)
            chkReadOnly->setChecked(false);
    });
    chkSave = new TqzCheckBox(tr("接続先リストに登録する"), this);
    chkSave->setObjectName(QStringLiteral("chkSave"));
    grid->addWidget(chkSave, row++, 1);
    root->addLayout(grid);

    auto* pnlButtons = new QWidget(this);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    auto* buttons = new QHBoxLayout(pnlButtons);
    buttons->setContentsMargins(0, 4, 0, 0);
    auto* btnOk = new QPushButton(actOk->text(), pnlButtons);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    auto* btnCancel = new QPushButton(actCancel->text(), pnlButtons);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    buttons->addStretch(1);
    root->addWidget(pnlButtons);
    connect(actOk, &QAction::changed, btnOk, [this, btnOk] { btnOk->setEnabled(actOk->isEnabled()); });
    connect(btnOk, &QPushButton::clicked, actOk, &QAction::trigger);
    connect(btnCancel, &QPushButton::clicked, actCancel, &QAction::trigger);

    QWidget* order[] = {txtUserID,      txtPassword,      txtProxyClient, cmbDatabase, cmbConnectKind,
                        txtHost,        txtPort,          cmbServiceKind, txtService,  cmbProtocol,
                        txtWallet,      btnWallet,        txtComment,     cmbMode,     cmbCharacterSet,
                        cmbAccessPoint, cbxPersonalColor, chkProduction,  chkReadOnly, chkSave,
                        btnOk,          btnCancel,        lstUserID,      chkOS};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    connect(actOk, &QAction::triggered, this, [this] { platform::Guard([this] { actOkExecute(); }); });
    connect(actCancel, &QAction::triggered, this,
            [this] { platform::Guard([this] { actCancelExecute(); }); });
    connect(actUp, &QAction::triggered, this, [this] { platform::Guard([this] { actUpExecute(); }); });
    connect(actDown, &QAction::triggered, this, [this] { platform::Guard([this] { actDownExecute(); }); });
    connect(actDel, &QAction::triggered, this, [this] { platform::Guard([this] { actDelExecute(); }); });
    connect(actImport, &QAction::triggered, this,
            [this] { platform::Guard([this] { actImportExecute(); }); });
    connect(actWrite, &QAction::triggered, this, [this] { platform::Guard([this] { actWriteExecute(); }); });
    connect(actRead, &QAction::triggered, this, [this] { platform::Guard([this] { actReadExecute(); }); });
    connect(chkOS, &QCheckBox::toggled, this, [this] { chkOSClick(); });
    connect(txtUserID, &QLineEdit::textChanged, this, [this] { updateActions(); });
    connect(txtPassword, &QLineEdit::textChanged, this, [this] { updateActions(); });
    connect(lstUserID, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> selected = lstUserID->selectedItems();
        if (!selected.isEmpty())
            selectItem(selected.first());
        updateActions();
    });
    connect(lstUserID, &QTreeWidget::itemDoubleClicked, this,
            [this] { platform::Guard([this] { actOkExecute(); }); });
    connect(cmbConnectKind, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int kind) {
        for (QWidget* w : m_connectFormWidgets)
            w->setVisible(kind == 1);
        if (cmbDatabase->lineEdit())
            cmbDatabase->lineEdit()->setReadOnly(kind == 1);
        updateConnectText();
        keepOnScreen();
    });
    for (QLineEdit* e : {static_cast<QLineEdit*>(txtHost), static_cast<QLineEdit*>(txtPort),
                         static_cast<QLineEdit*>(txtService), static_cast<QLineEdit*>(txtWallet)})
        connect(e, &QLineEdit::textChanged, this, [this] { updateConnectText(); });
    for (QComboBox* c : {static_cast<QComboBox*>(cmbServiceKind), static_cast<QComboBox*>(cmbProtocol)})
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { updateConnectText(); });
    connect(btnWallet, &QToolButton::clicked, this, [this] {
        platform::Guard([this] {
            const QString folder = qzo::platform::AskFolder(this, tr("ウォレットのフォルダー"),
                                                            txtWallet->text(), QStringLiteral("dlgWallet"));
            if (!folder.isEmpty())
                txtWallet->setText(folder);
        });
    });

    resize(FitDialogSize(this, QSize(351, 457).expandedTo(minimumSizeHint())));
    updateActions();
}

void TfrmLogon::chkOSClick() {
    const bool os = chkOS->isChecked();
    txtUserID->setEnabled(!os);
    txtPassword->setEnabled(!os);
    // A logon with external credentials sends no user name at all: a proxy
    // client would be dropped unseen and the session opened for the wallet's or
    // the system's user instead.
    txtProxyClient->setEnabled(!os);
    if (os) {
        txtUserID->clear();
        txtPassword->clear();
        txtProxyClient->clear();
    }
    updateActions();
}

void TfrmLogon::updateActions() {
    actOk->setEnabled(chkOS->isChecked() || (!txtUserID->text().isEmpty() && !txtPassword->text().isEmpty()));
    const int index = lstUserID->ItemIndex();
    actUp->setEnabled(index > 0);
    actDown->setEnabled(index >= 0 && index < lstUserID->ItemCount() - 1);
    actDel->setEnabled(index >= 0);
}

void TfrmLogon::keepOnScreen() {
    // The form's rows make a shown dialog taller: it moves up so that its
    // buttons stay on the screen.
    if (!isVisible() || !screen())
        return;
    if (layout())
        layout()->activate();
    const QRect available = screen()->availableGeometry();
    QRect frame = frameGeometry();
    if (frame.bottom() > available.bottom())
        frame.moveBottom(available.bottom());
    if (frame.top() < available.top())
        frame.moveTop(available.top());
    if (frame.topLeft() != frameGeometry().topLeft())
        move(frame.topLeft());
}

TConnectForm TfrmLogon::connectForm() const {
    TConnectForm f;
    f.Host = txtHost->text().trimmed();
    bool ok = false;
    const int port = txtPort->text().trimmed().toInt(&ok);
    f.Port = ok ? port : 0;
    f.Service = txtService->text().trimmed();
    f.Sid = cmbServiceKind->currentIndex() == 1;
    f.Tcps = cmbProtocol->currentIndex() == 1;
    f.WalletDir = txtWallet->text().trimmed();
    return f;
}

void TfrmLogon::setConnectForm(bool use, const TConnectForm& f) {
    {
        const QSignalBlocker blockers[] = {QSignalBlocker(txtHost),        QSignalBlocker(txtPort),
                                           QSignalBlocker(txtService),     QSignalBlocker(txtWallet),
                                           QSignalBlocker(cmbServiceKind), QSignalBlocker(cmbProtocol)};
        txtHost->setText(f.Host);
        txtPort->setText(QString::number(f.Port));
        txtService->setText(f.Service);
        cmbServiceKind->setCurrentIndex(f.Sid ? 1 : 0);
        cmbProtocol->setCurrentIndex(f.Tcps ? 1 : 0);
        txtWallet->setText(f.WalletDir);
    }
    if (cmbConnectKind->currentIndex() != (use ? 1 : 0))
        cmbConnectKind->setCurrentIndex(use ? 1 : 0);  // updates the connect text
    else
        updateConnectText();
}

void TfrmLogon::updateConnectText() {
    if (cmbConnectKind->currentIndex() != 1) {
        cmbDatabase->setToolTip(QString());
        return;
    }
    const TConnectForm f = connectForm();
    const QString problem = ConnectFormProblem(f);
    const QString text = problem.isEmpty() ? ConnectText(f, ClientInfo().OCIVersion) : QString();
    cmbDatabase->setText(text);
    if (cmbDatabase->lineEdit())
        cmbDatabase->lineEdit()->setCursorPosition(0);  // the text's start: protocol and host
    cmbDatabase->setToolTip(problem.isEmpty() ? text : problem);
}

void TfrmLogon::setMode(int role) {
    // A role the client does not offer falls back to a normal logon, never to
    // another role.
    cmbMode->setCurrentIndex(role >= 0 && role < cmbMode->count() ? role : 0);
}

TLogonValues TfrmLogon::Values() const {
    TLogonValues v;
    v.DBName = cmbDatabase->Text();
    v.UserID = txtUserID->text();
    v.Password = txtPassword->text();
    v.ProxyClient = chkOS->isChecked() ? QString() : txtProxyClient->text();
    v.UseForm = cmbConnectKind->currentIndex() == 1;
    v.Form = connectForm();
    v.Mode = cmbMode->currentIndex();
    v.CharSet = cmbCharacterSet->Text();
    v.AcsPoint = cmbAccessPoint->currentIndex();
    v.Color = cbxPersonalColor->Selected();
    v.OS = chkOS->isChecked();
    v.Production = chkProduction->isChecked();
    v.ReadOnly = v.Production && chkReadOnly->isChecked();
    v.Comment = txtComment->text();
    v.Save = chkSave->isChecked();
    return v;
}

void TfrmLogon::selectCharSet(const QString& name) {
    const int i = cmbCharacterSet->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        cmbCharacterSet->setCurrentIndex(i);
}

void TfrmLogon::prefill(const TLogonRequest& request, QString* charSetToSelect) {
    *charSetToSelect = request.CharSet;
    txtUserID->setText(request.UserID.trimmed());
    cmbDatabase->setText(request.DBName.trimmed());
    txtPassword->setText(request.Password.trimmed());
    chkOS->setChecked(request.OS);
    chkOSClick();
    setMode(request.Mode);
    cmbAccessPoint->setCurrentIndex(qBound(0, request.AcsPoint, 1));
}

void TfrmLogon::prepare(const TLogonRequest& request, bool secondForm, const TLogonValues* extras) {
    QString charSet = request.CharSet;
    if (secondForm || !request.UserID.isEmpty() || request.OS) {
        prefill(request, &charSet);
    } else if (const std::optional<TLastUsed> last = ReadLastUsed()) {
        txtUserID->setText(last->UserID);
        cmbDatabase->setText(last->Database);
        chkOS->setChecked(last->OS);
        chkOSClick();
        cmbAccessPoint->setCurrentIndex(qBound(0, last->AccessPoint, 1));
        charSet = last->CharSet;
    }
    if (extras) {
        txtProxyClient->setText(extras->ProxyClient.trimmed());
        if (extras->UseForm)
            setConnectForm(true, extras->Form);
    }
    if (secondForm) {
        cmbMode->setCurrentIndex(1);
        cmbMode->setEnabled(false);
    } else {
        cbxPersonalColor->AddNamedColors();
        cbxPersonalColor->SetSelected(qzo::colors::clBtnFace);
    }
    LoadConnectionList();
    // A round after a failed logon, and the session the second form logs on
    // again, keep the values they came with over an entry's the list filled in:
    // what was typed comes back, not an older saved password or comment.
    if (extras) {
        if (!request.Password.trimmed().isEmpty())
            txtPassword->setText(request.Password.trimmed());
        if (!secondForm) {
            setMode(request.Mode);
            cbxPersonalColor->SetSelected(extras->Color);
            txtComment->setText(extras->Comment);
            chkSave->setChecked(extras->Save);
        }
    }
    // marks typed before a failed logon come back with the other values
    if (request.Production) {
        chkProduction->setChecked(true);
        chkReadOnly->setChecked(request.ReadOnly);
    }
    if (request.AutoPass) {
        setMode(request.Mode);
        cmbAccessPoint->setCurrentIndex(qBound(0, request.AcsPoint, 1));
        // A password passed in is the one to use, not an older saved one.
        if (!request.Password.trimmed().isEmpty())
            txtPassword->setText(request.Password.trimmed());
    }
    selectCharSet(charSet);
    LoadLayout();
    auto* completer = new QCompleter(cmbDatabase->model(), cmbDatabase);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    cmbDatabase->setCompleter(completer);
    if (cmbDatabase->lineEdit())
        cmbDatabase->lineEdit()->deselect();
    updateActions();
}

void TfrmLogon::LoadConnectionList() {
    const QString text = cmbDatabase->Text();
    cmbDatabase->setUpdatesEnabled(false);
    cmbDatabase->clear();
    try {
        cmbDatabase->addItems(netServiceNames());
    } catch (...) {
        cmbDatabase->setText(text);
        cmbDatabase->setUpdatesEnabled(true);
        throw;
    }
    cmbDatabase->setText(text);
    cmbDatabase->setUpdatesEnabled(true);

    const QList<TSavedConnection> entries = ReadSavedConnections();
    lstUserID->setUpdatesEnabled(false);
    const QSignalBlocker block(lstUserID);
    lstUserID->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(entries.size());
    // The first matching entry fills the fields: it is the one a logon saves
    // into, so what was saved last is what comes back.
    bool filled = false;
    for (const TSavedConnection& e : entries) {
        auto* item = new QTreeWidgetItem({e.UserID, e.Database, e.Comment});
        item->setData(0, kSubItemsRole, e.SubItems());
        item->setIcon(0, colorIcon(e.Background));
        items << item;
        if (!filled && MatchesConnection(e.UserID, e.Database, txtUserID->text(), cmbDatabase->Text(),
                                         e.ProxyClient, txtProxyClient->text())) {
            fillFromEntry(e, false);
            filled = true;
        }
    }
    lstUserID->addTopLevelItems(items);
    lstUserID->setUpdatesEnabled(true);
    updateActions();
}

void TfrmLogon::fillFromEntry(const TSavedConnection& e, bool fromList) {
    if (fromList) {
        txtUserID->setText(e.UserID);
        txtProxyClient->setText(e.ProxyClient);
        cmbDatabase->setText(e.Database);
        setConnectForm(e.UseForm, e.Form);
    } else if (e.UseForm) {
        setConnectForm(true, e.Form);
    }
    txtComment->setText(e.Comment);
    txtPassword->setText(e.Password);
    if (cmbMode->isEnabled())
        setMode(e.Mode);
    if (fromList) {
        chkOS->setChecked(e.OS != QLatin1String("0"));
        cmbCharacterSet->setCurrentIndex(0);
    }
    selectCharSet(e.CharSet);
    if (cmbAccessPoint->isEnabled())
        cmbAccessPoint->setCurrentIndex(qBound(0, e.AccessPoint, 1));
    if (!fromList && cbxPersonalColor->count() > 0)
        cbxPersonalColor->setCurrentIndex(0);
    cbxPersonalColor->SetSelected(e.Background);
    chkProduction->setChecked(e.Production);
    chkReadOnly->setChecked(e.Production && e.ReadOnly);
}

void TfrmLogon::selectItem(QTreeWidgetItem* item) {
    fillFromEntry(TSavedConnection::FromItem(item->text(0), item->data(0, kSubItemsRole).toStringList()),
                  true);
}

QList<TSavedConnection> TfrmLogon::ListEntries() const {
    QList<TSavedConnection> list;
    for (int i = 0; i < lstUserID->ItemCount(); ++i) {
        QTreeWidgetItem* item = lstUserID->Items(i);
        list << TSavedConnection::FromItem(item->text(0), item->data(0, kSubItemsRole).toStringList());
    }
    return list;
}

void TfrmLogon::SaveConnectionList(bool i_bLogon) {
    // The order, the last values and the entry reach the settings file in one write.
    // A failed write is said when the user asked for the entry to be saved; the
    // last values alone go unsaid (the options' own save at the end says the
    // settings cannot be written), so that every logon does not bring a box.
    const auto change = [&] { saveConnectionListValues(i_bLogon); };
    if (chkSave->isChecked())
        UpdateSavedConnectionsOrReport(change);
    else
        UpdateSavedConnections(change);
}

void TfrmLogon::saveConnectionListValues(bool i_bLogon) {
    const QList<TSavedConnection> entries = ListEntries();
    QStringList order;
    for (const TSavedConnection& e : entries)
        order << e.Key;
    const TLogonValues v = Values();
    TLastUsed last;
    last.UserID = v.UserID;
    last.Database = v.DBName;
    last.OS = v.OS;
    last.CharSet = v.CharSet;
    last.AccessPoint = v.AcsPoint;
    WriteListState(order, i_bLogon ? &last : nullptr);
    if (!chkSave->isChecked())
        return;
    TSavedConnection typed;
    typed.UserID = v.UserID;
    typed.Database = v.DBName;
    typed.Comment = v.Comment;
    typed.Password = v.Password;
    typed.Mode = v.Mode;
    typed.OS = v.OS ? QStringLiteral("-1") : QStringLiteral("0");
    typed.CharSet = v.CharSet;
    typed.AccessPoint = v.AcsPoint;
    typed.Background = v.Color;
    typed.Foreground = ForegroundOf(v.Color);
    typed.Production = v.Production;
    typed.ReadOnly = v.ReadOnly;
    typed.ProxyClient = v.ProxyClient;
    typed.UseForm = v.UseForm;
    typed.Form = v.Form;
    // Matched against the list as the settings file holds it now, inside this
    // locked write: the dialog's own list was read when it opened, and another
    // instance may have saved this connection (or given a key to another) since.
    for (const TSavedConnection& e : ReadSavedConnections()) {
        if (MatchesConnection(e.UserID, e.Database, v.UserID, v.DBName, e.ProxyClient, v.ProxyClient)) {
            WriteEntryValues(e.Key, typed, ScramblePassword(typed.Password), false);
            return;
        }
    }
    if (i_bLogon)
        CreateEntry(typed, ScramblePassword(typed.Password));
}

void TfrmLogon::actOkExecute() {
    txtUserID->setText(txtUserID->text().trimmed());
    txtPassword->setText(txtPassword->text().trimmed());
    txtProxyClient->setText(txtProxyClient->text().trimmed());
    if (cmbConnectKind->currentIndex() == 1)
        updateConnectText();
    else
        cmbDatabase->setText(cmbDatabase->Text().trimmed());
    if (!chkOS->isChecked() && txtUserID->text().isEmpty()) {
        ShowMessageBoxFmt(tr("%sを入力して下さい。"), {tr("ユーザー名")}, mb::ICONWARNING);
        return;
    }
    if (cmbConnectKind->currentIndex() == 1) {
        if (const QString problem = ConnectFormProblem(connectForm()); !problem.isEmpty()) {
            ShowMessageBox(problem, mb::OK | mb::ICONWARNING);
            return;
        }
    }
    if (cmbDatabase->Text().isEmpty()) {
        ShowMessageBoxFmt(tr("%sを入力して下さい。"), {tr("データベース")}, mb::ICONWARNING);
        return;
    }
    accept();
}

void TfrmLogon::actCancelExecute() {
    SaveLayout();
    reject();
}

void TfrmLogon::moveSelected(int delta) {
    const int index = lstUserID->ItemIndex();
    const int target = index + delta;
    if (index < 0 || target < 0 || target >= lstUserID->ItemCount())
        return;
    QTreeWidgetItem* item = lstUserID->takeTopLevelItem(index);
    lstUserID->insertTopLevelItem(target, item);
    lstUserID->setCurrentItem(item);
    item->setSelected(true);
    selectItem(item);
    updateActions();
}

void TfrmLogon::actUpExecute() {
    moveSelected(-1);
}
void TfrmLogon::actDownExecute() {
    moveSelected(1);
}

void TfrmLogon::actDelExecute() {
    const int index = lstUserID->ItemIndex();
    if (index < 0)
        return;
    QTreeWidgetItem* item = lstUserID->Items(index);
    const TSavedConnection e =
        TSavedConnection::FromItem(item->text(0), item->data(0, kSubItemsRole).toStringList());
    // Not a key another running instance has given to another connection meanwhile.
    UpdateSavedConnectionsOrReport([&e] {
        if (EntryHoldsConnection(e.Key, e.UserID, e.Database, e.ProxyClient))
            DeleteEntry(e.Key);
    });
    delete lstUserID->takeTopLevelItem(index);
    updateActions();
}

void TfrmLogon::actImportExecute() {
    const bool saveTick = chkSave->isChecked();
    chkSave->setChecked(true);
    SaveConnectionList(false);
    chkSave->setChecked(saveTick);
    LoadConnectionList();
    QList<TSavedConnection> current = ListEntries();
    if (TfrmConnection::ShowWindow(current, this))
        LoadConnectionList();
}

void TfrmLogon::actWriteExecute() {
    WriteConnectionListFile(this, ListEntries());
}

void TfrmLogon::actReadExecute() {
    ReadConnectionListFile(this, [this] { LoadConnectionList(); });
}

void TfrmLogon::LoadLayout() {
    TqzRegistry& reg = qzRegistry();
    reg.CloseKey();
    if (reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\LOGON"), true)) {
        resize(FitDialogSize(this, qzo::app::ReadWindowSize(reg, size()).expandedTo(minimumSizeHint())));
    }
    reg.CloseKey();
    if (reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\LOGON\\LISTCOLWIDTH"), true)) {
        lstUserID->setColumnWidth(0, qMax(0, reg.GetInteger(QStringLiteral("UserID"), 85)));
        lstUserID->setColumnWidth(1, qMax(0, reg.GetInteger(QStringLiteral("Database"), 100)));
        // The comment column fills the rest of the list; its stored width only
        // applies when the list is wide enough for it.
        const int comment = qMax(0, reg.GetInteger(QStringLiteral("Comment"), 119));
        if (lstUserID->columnWidth(0) + lstUserID->columnWidth(1) + comment <= lstUserID->viewport()->width())
            lstUserID->setColumnWidth(2, comment);
    }
    reg.CloseKey();
}

void TfrmLogon::SaveLayout() {
    TqzRegistry& reg = qzRegistry();
    reg.CloseKey();
    if (reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\LOGON"), true)) {
        reg.WriteInteger(QStringLiteral("Width"), width());
        reg.WriteInteger(QStringLiteral("Height"), height());
    }
    reg.CloseKey();
    if (reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\LOGON\\LISTCOLWIDTH"), true)) {
        reg.WriteInteger(QStringLiteral("UserID"), lstUserID->columnWidth(0));
        reg.WriteInteger(QStringLiteral("Database"), lstUserID->columnWidth(1));
        reg.WriteInteger(QStringLiteral("Comment"), lstUserID->columnWidth(2));
    }
    reg.CloseKey();
}

bool TfrmLogon::eventFilter(QObject* watched, QEvent* e) {
    if (watched == lstUserID && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            platform::Guard([this] { actOkExecute(); });
            return true;
        }
        if (key == Qt::Key_Delete) {
            platform::Guard([this] { actDelExecute(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void TfrmLogon::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        actCancel->trigger();
        return;
    }
    if (e->key() == Qt::Key_F1) {
        if (THTMLHelp* help = THTMLHelp::Application()) {
            bool callHelp = true;
            help->OnApplicationHelp(HELP_CONTEXT, 200, callHelp);
        }
        return;
    }
    QDialog::keyPressEvent(e);
}

std::optional<TLogonValues> TfrmLogon::ShowWindow(const TLogonRequest& request, const TLogonConnect& connect,
                                                  QWidget* owner) {
    if (!owner && qzMain())
        owner = qzMain()->MainWidget();
    TLogonRequest req = request;
    std::optional<TLogonValues> failed;  // the round before, when its logon failed
    // Each failed logon opens a fresh dialog with the values typed; the loop
    // replaces the recursion, so no dialog waits hidden behind another.
    for (;;) {
        TfrmLogon dialog(owner);
        try {
            dialog.prepare(req, false, failed ? &*failed : nullptr);
        } catch (const platform::EAbort&) {
            return std::nullopt;
        }
        if (!req.AutoPass && platform::execModal(&dialog) != QDialog::Accepted)
            return std::nullopt;
        dialog.SaveLayout();
        TLogonValues values = dialog.Values();
        std::exception_ptr failure;
        bool again = false;  // the new password was not given: the logon dialog again
        bool changed = false;
        try {
            if (connect)
                connect(values);
        } catch (const platform::EAbort&) {
            return std::nullopt;
        } catch (const db::EOracleError& e) {
            // An expired password: the new one is asked for, and the logon
            // again changes it as it begins the session.
            if (e.ErrorCode() != kPasswordExpired || values.OS) {
                failure = std::current_exception();
            } else if (const std::optional<QString> fresh = TfrmNewPassword::Ask(values.LogonUser(), owner)) {
                TLogonValues changing = values;
                changing.NewPassword = *fresh;
                try {
                    connect(changing);
                    values.Password = *fresh;
                    changed = true;
                } catch (const platform::EAbort&) {
                    return std::nullopt;
                } catch (...) {
                    failure = std::current_exception();
                }
            } else {
                again = true;
            }
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure || again) {
            if (failure)
                platform::handleException(failure);
            req = TLogonRequest{};
            req.DBName = values.DBName;
            req.UserID = values.UserID;
            req.Password = values.Password;
            req.Mode = values.Mode;
            req.CharSet = values.CharSet;
            req.OS = values.OS;
            req.AutoPass = false;
            req.AcsPoint = values.AcsPoint;
            req.Production = values.Production;
            req.ReadOnly = values.ReadOnly;
            failed = values;
            continue;
        }
        // What is saved of the logon is the password it logged on with.
        if (changed)
            dialog.txtPassword->setText(values.Password);
        dialog.SaveConnectionList(true);
        if (changed)
            SaveChangedPassword(values);
        return values;
    }
}

bool TfrmLogon::ShowWindow(db::Connection& DB, bool autoConnect, int acsPoint, QWidget* owner) {
    if (!owner && qzMain())
        owner = qzMain()->MainWidget();
    bool showDialog = !autoConnect;
    for (;;) {
        TfrmLogon dialog(owner);
        TLogonRequest req;
        // A proxy logon shows the proxy account as the user, the session's user
        // as the proxy client.
        const QString proxy = DB.Params().ProxyUser();
        TLogonValues extras;
        req.UserID = proxy.isEmpty() ? DB.Params().UserName() : proxy;
        extras.ProxyClient = proxy.isEmpty() ? QString() : DB.Params().UserName();
        req.DBName = DB.Params().Database();
        req.Password = DB.Params().Password();
        req.Mode = 1;
        req.AcsPoint = acsPoint;
        try {
            dialog.prepare(req, true, &extras);
        } catch (const platform::EAbort&) {
            return false;
        }
        if (showDialog && platform::execModal(&dialog) != QDialog::Accepted)
            return false;
        dialog.SaveLayout();
        const TLogonValues values = dialog.Values();
        DB.Params().SetDatabase(values.DBName);
        const TProxyLogon logon = SplitProxyLogon(values.LogonUser());
        DB.Params().SetUserName(logon.sessionUser);
        DB.Params().SetProxyUser(logon.proxyUser);
        DB.Params().SetPassword(values.Password);
        DB.Params().SetAuthMode(db::AuthMode::SysDba);
        try {
            DB.Open();
        } catch (const platform::EAbort&) {
            return false;
        } catch (...) {
            platform::handleException(std::current_exception());
            showDialog = true;
            continue;
        }
        dialog.SaveConnectionList(true);
        return true;
    }
}

}  // namespace qzo::connection
