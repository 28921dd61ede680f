#include "admin/support_info.h"

#include "app/base_form.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/status_text.h"
#include "app/system_info.h"
#include "connection/client_info.h"
#include "controls/print_dialog.h"
#include "db/connection.h"
#include "db/query.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/oracle_charset.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::admin {

namespace mb = platform::mb;

namespace {

const QString kUnknown = QStringLiteral("Unknown");

QString orUnknown(const QString& value) {
    return value.trimmed().isEmpty() ? kUnknown : value;
}

// a.b.c.d.e of the client library's version number, two digits a component.
QString clientVersionText(qint64 v) {
    if (v <= 0)
        return kUnknown;
    return QStringLiteral("%1.%2.%3.%4.%5")
        .arg(v / 100000000)
        .arg(v / 1000000 % 100)
        .arg(v / 10000 % 100)
        .arg(v / 100 % 100)
        .arg(v % 100);
}

QString dbTypeText(int type) {
    switch (type) {
    case int(TDBType::dbtNomal): return QStringLiteral("通常");
    case int(TDBType::dbtPDB): return QStringLiteral("プラガブルDB");
    case int(TDBType::dbtCDB): return QStringLiteral("コンテナDB");
    default: return kUnknown;
    }
}

QString acsPointText(int point) {
    switch (point) {
    case 0: return QStringLiteral("通常接続");
    case 1: return QStringLiteral("Amazon RDS接続");
    default: return kUnknown;
    }
}

}  // namespace

TSupportFacts TSupportFacts::Gather() {
    TSupportFacts f;
    const QString program = QCoreApplication::applicationFilePath();
    f.productName = QCoreApplication::applicationName();
    f.fileVersion = QCoreApplication::applicationVersion();
    f.bitness = GetModuleBitness(program);
    f.programPath = program;
    f.osName = GetWindowsVersionText(kUnknown);
    f.osBits = GetOSText(0, kUnknown);
    f.osVersion = GetOSText(9, kUnknown);
    f.osServicePack = GetOSText(6, kUnknown);
    f.userGroup = GetUserGroupText(kUnknown);
    f.uac = IsUACEnabled();
    f.memoryMB = GetMemoryStatus();
    f.oracleHome = OracleHomeDir;
    f.ociPath = OCIDLL;
    f.ociBits = LibraryPathText(OCIDLL) == kUnknown ? kUnknown : GetFileBitness(OCIDLL);
    f.ociVersion = clientVersionText(OCIVersion);
    f.tnsNames = TNSNamesFile;
    f.path = qEnvironmentVariable("PATH");
    f.pathSeparator = QDir::listSeparator();
    return f;
}

TSupportConnection TSupportConnection::Read(TqzDBForm* form) {
    TSupportConnection c;
    db::Connection* conn = form->dbsMain();
    const db::ConnectionParams& p = conn->Params();
    c.userName = p.Values(QStringLiteral("User_Name"));
    c.osAuthent = p.Values(QStringLiteral("OSAuthent"));
    c.authMode = p.Values(QStringLiteral("AuthMode"));
    c.charSet = p.Values(QStringLiteral("CharacterSet"));
    c.acsPoint = form->G_nAcsPoint;
    c.dbType = int(form->G_wDBType);
    db::Query q(conn);
    // Each query on its own: a failure leaves only its own line at the default.
    // Esc is no failure: the user stopped the whole gathering. Nor is the loss
    // of the session, which its connection window tells once; the reads after
    // it would each ask for a new logon again.
    auto guarded = [&q](const std::function<void()>& read) {
        try {
            read();
        } catch (const qzo::Error& e) {
            q.Close();
            if (platform::isUserCancel(e) || db::isLostConnection(e))
                throw;
        }
        q.Close();
    };
    guarded([&] {
        q.SetSQL(QStringLiteral("SELECT COUNT(*) FROM USER_ROLE_PRIVS WHERE GRANTED_ROLE = 'DBA'"));
        q.Open();
        c.dbaRole = !q.Eof() && q.Fields(0).AsString() >= QLatin1String("1");
    });
    QString nls[2];
    const char* names[2] = {"NLS_CHARACTERSET", "NLS_NCHAR_CHARACTERSET"};
    for (int i = 0; i < 2; ++i)
        guarded([&] {
            q.SetSQL(QStringLiteral("SELECT VALUE FROM NLS_DATABASE_PARAMETERS WHERE PARAMETER = :NAME"));
            q.ParamByName(QStringLiteral("NAME")).SetAsString(QString::fromLatin1(names[i]));
            q.Open();
            if (!q.Eof())
                nls[i] = q.Fields(0).AsString();
        });
    c.nlsCharset = nls[0];
    c.nlsNCharset = nls[1];
    guarded([&] {
        q.SetSQL(QStringLiteral("SELECT * FROM V$VERSION"));
        q.Open();
        if (q.FieldCount() < 2)
            return;
        const bool full =
            q.Fields(1).FieldName().compare(QLatin1String("BANNER_FULL"), Qt::CaseInsensitive) == 0;
        for (; !q.Eof(); q.Next())
            c.versions << q.Fields(full ? 1 : 0).AsString();
    });
    return c;
}

QString LibraryPathText(const QString& path) {
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty() || !(trimmed.contains(u'/') || trimmed.contains(u'\\')))
        return kUnknown;
    return trimmed;
}

QStringList PathLines(const QString& value, QChar separator) {
    if (value.isEmpty())
        return {kUnknown};
    QStringList parts = value.split(separator);
    if (parts.size() > 1 && parts.last().isEmpty())
        parts.removeLast();
    return parts;
}

QStringList BuildSupportText(const TSupportFacts& f, const QList<TSupportConnection>& connections) {
    QStringList t;
    const long long memory = qRound64(f.memoryMB);
    // Paths keep their case: on this system a path of another case names another file.
    t << QStringLiteral("【Zentrove情報】") << QStringLiteral("製品名          ：") + orUnknown(f.productName)
      << QStringLiteral("バージョン      ：") + orUnknown(f.fileVersion)
      << QStringLiteral("ビット数        ：") + orUnknown(f.bitness)
      << QStringLiteral("パス            ：") + orUnknown(f.programPath) << QString()
      << QStringLiteral("【OS情報】") << QStringLiteral("OS名            ：") + orUnknown(f.osName)
      << QStringLiteral("OSのビット数    ：") + orUnknown(f.osBits)
      << QStringLiteral("OSバージョン    ：") + orUnknown(f.osVersion)
      << QStringLiteral("OSサービスパック：") + orUnknown(f.osServicePack)
      << QStringLiteral("OSユーザー権限  ：") + orUnknown(f.userGroup)
      << QStringLiteral("UAC             ：") + orUnknown(f.uac)
      << QStringLiteral("メモリ          ：") +
             (memory > 0 ? QString::number(memory) + QStringLiteral(" MB") : kUnknown)
      << QString() << QStringLiteral("【Oracle Client情報】")
      << QStringLiteral("Oracleホーム         ：") + orUnknown(f.oracleHome)
      << QStringLiteral("libclntshのパス      ：") + LibraryPathText(f.ociPath)
      << QStringLiteral("libclntshのビット数  ：") + orUnknown(f.ociBits)
      << QStringLiteral("libclntshのバージョン：") + orUnknown(f.ociVersion)
      << QStringLiteral("tnsnames.oraのパス   ：") + orUnknown(f.tnsNames) << QString()
      << QStringLiteral("【PATH環境変数】");
    t << PathLines(f.path, f.pathSeparator);

    if (connections.isEmpty()) {
        t << QString() << QStringLiteral("【接続情報】")
          << QStringLiteral("現在データベースに接続していません。") << QString()
          << QStringLiteral("※QZサポートに当情報をお送りの際はエラーが発生したユーザーで接続し、")
          << QStringLiteral("　接続情報を表示していただければ幸いです。");
        return t;
    }
    int n = 0;
    for (const TSupportConnection& c : connections) {
        t << QString() << QStringLiteral("【接続情報%1】").arg(++n)
          << QStringLiteral("ユーザー名         ：") + c.userName
          << QStringLiteral("OS認証接続         ：") + c.osAuthent
          << QStringLiteral("接続時モード       ：") + c.authMode
          << QStringLiteral("DBAロール有無      ：") +
                 (c.dbaRole ? QStringLiteral("有") : QStringLiteral("無"))
          << QStringLiteral("接続文字コード     ：") + c.charSet
          << QStringLiteral("接続先             ：") + acsPointText(c.acsPoint)
          << QStringLiteral("DB種別             ：") + dbTypeText(c.dbType)
          << QStringLiteral("サーバー文字コード ：NLS_CHARACTERSET = ") + orUnknown(c.nlsCharset) +
                 QStringLiteral(" / NLS_NCHAR_CHARACTERSET = ") + orUnknown(c.nlsNCharset)
          << QStringLiteral("Oracleバージョン   ：");
        if (c.versions.isEmpty())
            t << QStringLiteral("    ") + kUnknown;
        for (const QString& v : c.versions)
            t << QStringLiteral("    ") + v;
    }
    return t;
}

// --- the window --------------------------------------------------------------------

TfrmSupport::TfrmSupport(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmSupport"));
    setWindowTitle(tr("サポート情報"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(FitDialogSize(this, QSize(747, 503)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tolCmd = new QToolBar(this);
    tolCmd->setObjectName(QStringLiteral("tolCmd"));
    tolCmd->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    layout->addWidget(tolCmd);
    txtSupport = new QPlainTextEdit(this);
    txtSupport->setObjectName(QStringLiteral("txtSupport"));
    txtSupport->setReadOnly(true);
    txtSupport->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(txtSupport, 1);

    auto action = [this](const char* name, const QString& caption, int image) {
        auto* a = new QAction(MainImage(image), caption, this);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    actOutput = action("actOutput", tr("出力(&P)"), 36);
    actSaveFile = action("actSaveFile", tr("ファイル保存(&S)"), 18);
    actCopy = action("actCopy", tr("クリップボード出力(&C)"), 21);
    actPrint = action("actPrint", tr("印刷(&P)"), 98);
    actExit = action("actExit", tr("終了(&X)"), 42);
    popOutput = new QMenu(this);
    popOutput->setObjectName(QStringLiteral("popOutput"));
    popOutput->addAction(actSaveFile);
    popOutput->addAction(actCopy);
    popOutput->addAction(actPrint);
    actOutput->setMenu(popOutput);
    btnOutput = new QToolButton(this);
    btnOutput->setObjectName(QStringLiteral("btnOutput"));
    btnOutput->setDefaultAction(actOutput);
    btnOutput->setPopupMode(QToolButton::InstantPopup);
    btnOutput->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tolCmd->addWidget(btnOutput);
    tolCmd->addAction(actExit);
    connect(actSaveFile, &QAction::triggered, this, [this] { actSaveFileExecute(); });
    connect(actCopy, &QAction::triggered, this, [this] { actCopyExecute(); });
    connect(actPrint, &QAction::triggered, this, [this] { actPrintExecute(); });
    connect(actExit, &QAction::triggered, this, &QDialog::reject);
}

void TfrmSupport::SetLines(const QStringList& lines) {
    txtSupport->setPlainText(lines.join(u'\n'));
}

QStringList TfrmSupport::Lines() const {
    return txtSupport->toPlainText().split(u'\n');
}

int TfrmSupport::ShowWindow() {
    QWidget* main = qzMain() ? qzMain()->MainWidget() : nullptr;
    TfrmSupport window(main);
    QList<TSupportConnection> connections;
    try {
        platform::WaitCursor wait;
        // The connection windows in the order of the main window's children.
        if (QMdiArea* area = qzMain() ? qzMain()->MdiArea() : nullptr)
            for (QMdiSubWindow* child : area->subWindowList(QMdiArea::CreationOrder))
                if (auto* form = qobject_cast<TqzDBForm*>(MdiChildWindow(child)))
                    if (form->dbsMain() && form->dbsMain()->Connected())
                        connections << TSupportConnection::Read(form);
        window.SetLines(BuildSupportText(TSupportFacts::Gather(), connections));
    } catch (const std::exception& e) {
        // Stopped with Esc: no window with part of the facts.
        if (app::TellIfCancelled(e))
            return QDialog::Rejected;
        throw;
    }
    return platform::execModal(&window);
}

void TfrmSupport::actSaveFileExecute() {
    QString file = platform::AskSaveFile(this, tr("名前を付けて保存"), G_Option.FileDir,
                                         {tr("テキストファイル(*.txt)"), tr("すべてのファイル(*.*)")},
                                         QStringLiteral("QZサポート情報.txt"), QStringLiteral("dlgSave"));
    if (file.isEmpty())
        return;
    file = app::CompletedSaveName(file, QStringLiteral(".txt"));
    if (file.isEmpty())
        return;
    QString text;
    for (const QString& line : Lines())
        text += line + QStringLiteral("\r\n");
    const platform::TextWriteResult result = platform::writeTextFileAs(file, text, platform::localeCharset());
    if (!result.ok)
        throw platform::Exception(platform::writeFailureMessage(file, result));
    ShowMessageBox(tr("ファイルに出力しました。"), mb::OK | mb::ICONINFORMATION);
    G_Option.FileDir = QFileInfo(file).absolutePath() + u'/';
}

void TfrmSupport::actCopyExecute() {
    QGuiApplication::clipboard()->setText(txtSupport->toPlainText());
    ShowMessageBox(tr("クリップボードに出力しました。"), mb::OK | mb::ICONINFORMATION);
}

void TfrmSupport::actPrintExecute() {
    const QStringList lines = Lines();
    controls::TfrmPrint::ShowWindow(QStringLiteral("サポート情報"), [lines] {
        controls::TfrmPrint::BeginPrint();
        try {
            controls::TfrmPrint::PrintSource(QStringLiteral("サポート情報"), lines, true);
        } catch (...) {
            controls::TfrmPrint::EndPrint();
            throw;
        }
        controls::TfrmPrint::EndPrint();
    });
    txtSupport->setFocus();
}

}  // namespace qzo::admin
