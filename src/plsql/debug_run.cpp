#include "plsql/debug_run.h"

#include "app/base_form.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "connection/object_window.h"
#include "db/connection.h"
#include "db/errors.h"
#include "db/query.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "plsql/debug_sql.h"
#include "plsql/debug_window.h"
#include "plsql/runner_kit.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::plsql {

namespace mb = qzo::platform::mb;

}  // namespace qzo::plsql

namespace qzo::plsql {

const char* const kSqlDependencies =
    "SELECT REFERENCED_OWNER , REFERENCED_NAME , REFERENCED_TYPE FROM ALL_DEPENDENCIES WHERE 0 = 0 AND "
    "OWNER = :P_OWNER AND NAME = :P_NAME AND TYPE = :P_TYPE AND REFERENCED_OWNER NOT IN('SYS', 'SYSTEM', "
    "'SYSMAN', 'PUBLIC')";
const char* const kSqlPLScopeSetting = "SELECT VALUE FROM V$PARAMETER WHERE NAME = 'plscope_settings'";
const char* const kSqlInitialize = "BEGIN\n  :RET := DBMS_DEBUG.INITIALIZE;\nEND;";
const char* const kSqlDebugTimeout = "BEGIN DBMS_DEBUG.DEFAULT_TIMEOUT := 600; END;";
const char* const kSqlDebugOn = "BEGIN DBMS_DEBUG.DEBUG_ON; END;";
const char* const kSqlDebugOff = "BEGIN DBMS_DEBUG.DEBUG_OFF; END;";

namespace {

const QString kPackage = QStringLiteral("PACKAGE");
const QString kPackageBody = QStringLiteral("PACKAGE BODY");

bool SameUnit(const TCompileObject& a, const TCompileObject& b) {
    return a.sOwner == b.sOwner && a.sName == b.sName && a.sTypeName == b.sTypeName;
}

void Walk(const TReadDependencies& read, const TCompileObject& item, TAryCompileObj& list, bool keepPackages,
          TAryCompileObj& path) {
    path.push_back(item);
    for (const TDependencyRow& row : read(item)) {
        TCompileObject dep;
        dep.nRefLevel = item.nRefLevel + 1;
        dep.sOwner = row.owner;
        dep.sName = row.name;
        dep.sTypeName = row.type;
        // A body calls into other packages' bodies; its own package header is
        // compiled as what it is.
        const bool ownSpec =
            row.owner == item.sOwner && row.name == item.sName && item.sTypeName == kPackageBody;
        if (row.type == kPackage && !keepPackages && !ownSpec)
            dep.sTypeName = kPackageBody;
        list.push_back(dep);
        const bool onPath = std::any_of(path.begin(), path.end(),
                                        [&dep](const TCompileObject& p) { return SameUnit(p, dep); });
        if (!onPath)
            Walk(read, dep, list, keepPackages, path);
    }
    path.pop_back();
}

QWidget* MainWindow() {
    TqzMainServices* main = qzMain();
    return main ? main->MainWidget() : nullptr;
}

// The error lines of QZ_DEBUG_ERROR: SQLERRM holds one line per error of the stack.
QStringList ErrorLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A session left by a failed debug run may still be in debug mode, so it goes;
// what it holds uncommitted is not left to the logoff to decide. The connection
// window then logs on again as after a lost session, so that its next action
// does not fail on a session that is not there.
void RenewMainSession(TfrmObject* cw) {
    db::Connection* main = cw->dbsMain();
    if (!main->Connected())
        return;  // a lost session is told and offered again by the connection window itself
    if (HasOpenTransaction(cw)) {
        const int answer = ShowMessageBox(
            QCoreApplication::translate(
                "qzo::plsql", "デバッグ実行がエラーで終了したため、データベースとの接続を切断します。\r\n"
                              "COMMIT/ROLLBACKされていない変更があります。COMMITしますか？\r\n"
                              "（「いいえ」を選ぶとROLLBACKします）"),
            mb::YESNO | mb::ICONQUESTION);
        try {
            cw->ExecuteSQL(answer == mb::IDYES ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
        } catch (...) {
            qzo::platform::handleException(std::current_exception());
        }
    }
    if (!main->Connected())
        return;  // lost while ending the transaction: told as a loss
    main->Close();
    ShowMessageBox(QCoreApplication::translate("qzo::plsql", kSessionRenewedText), mb::ICONWARNING);
    const QPointer<TfrmObject> window(cw);
    if (!cw->Reconnect() && window && qzMain())
        app::SetStatus(QCoreApplication::translate("qzo::plsql", kSessionNotRenewedText));
}

// What the server answers for a block it cannot compile (a name that is not
// there, a program gone invalid): nothing of the block ran.
constexpr int kBlockNotCompiled = 6550;

bool BlockNotCompiled(const std::exception_ptr& error) {
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const db::EOracleError& e) {
        return e.ErrorCode() == kBlockNotCompiled;
    } catch (...) {
    }
    return false;
}

// Switches the main session's debug mode off after a cancelled run; false when
// the session answers with an error, and is then given up as after a failed run.
bool EndDebugMode(TfrmObject* cw) {
    db::Connection* main = cw->dbsMain();
    if (!main->Connected())
        return true;  // a lost session is told and offered again by the connection window itself
    try {
        cw->ExecuteSQL(QString::fromLatin1(kSqlDebugOff));
        return true;
    } catch (const qzo::Error&) {
        return !main->Connected();
    }
}

}  // namespace

const char* const kSessionRenewedText = QT_TRANSLATE_NOOP(
    "qzo::plsql", "デバッグ実行がエラーで終了したため、データベースとの接続を切断しました。\r\n"
                  "同じ接続情報で接続し直します。");
const char* const kSessionNotRenewedText = QT_TRANSLATE_NOOP(
    "qzo::plsql", "データベースに接続し直せませんでした。接続ウィンドウを閉じて、ログオンし直して下さい。");

bool DebugPackageMissing(const QString& serverMessage) {
    // An identifier that cannot be resolved (the package is not installed, or
    // not granted), or a unit that is gone or invalid at the call.
    if (serverMessage.contains(QLatin1String("PLS-00201")) &&
        serverMessage.contains(QLatin1String("DBMS_DEBUG"), Qt::CaseInsensitive))
        return true;
    return serverMessage.contains(QLatin1String("ORA-04067")) ||
           serverMessage.contains(QLatin1String("ORA-06508"));
}

QString DebugStartFailureText(const QString& serverMessage) {
    if (DebugPackageMissing(serverMessage))
        return QCoreApplication::translate("qzo::plsql", "デバッグ実行に必要なパッケージが見つかりません。");
    return QCoreApplication::translate("qzo::plsql", "デバッグ実行を開始できませんでした。\r\n%1")
        .arg(serverMessage);
}

QStringList DebugCompileStatements(const TCompileObject& item, int dbVer, bool useLowerName) {
    const QString unit =
        QuoteName(item.sOwner, useLowerName) + QLatin1Char('.') + QuoteName(item.sName, useLowerName);
    auto alter = [&unit](const char* kind, const char* tail) {
        return QStringLiteral("ALTER ") + QLatin1String(kind) + QLatin1Char(' ') + unit + QLatin1String(tail);
    };
    const QString& type = item.sTypeName;
    if (type == QLatin1String("VIEW"))
        return {alter("VIEW", " COMPILE")};
    if (type == QLatin1String("JAVA SOURCE"))
        return {alter("JAVA SOURCE", " COMPILE")};
    if (type == QLatin1String("JAVA CLASS"))
        return {alter("JAVA CLASS ", " COMPILE")};  // two blanks, as the program always wrote it
    if (type == QLatin1String("PROCEDURE"))
        return {alter("PROCEDURE", " COMPILE"), alter("PROCEDURE", " COMPILE DEBUG")};
    if (type == QLatin1String("FUNCTION"))
        return {alter("FUNCTION", " COMPILE"), alter("FUNCTION", " COMPILE DEBUG")};
    if (type == kPackage)
        return {alter("PACKAGE", " COMPILE PACKAGE"), alter("PACKAGE", " COMPILE DEBUG")};
    if (type == kPackageBody)
        return {alter("PACKAGE", " COMPILE BODY"), alter("PACKAGE", " COMPILE DEBUG BODY")};
    if (type == QLatin1String("TYPE"))
        return {alter("TYPE", " COMPILE SPECIFICATION"), alter("TYPE", " COMPILE DEBUG")};
    if (type == QLatin1String("TYPE BODY"))
        return {alter("TYPE", " COMPILE BODY"), alter("TYPE", " COMPILE DEBUG BODY")};
    if (type == QLatin1String("TRIGGER")) {
        QStringList out;
        if (dbVer >= app::release::kOracle7_3)
            out << alter("TRIGGER", " COMPILE");
        return out << alter("TRIGGER", " COMPILE DEBUG");
    }
    if (type == QLatin1String("SYNONYM"))
        return {alter("SYNONYM", " COMPILE")};
    if (type == QLatin1String("MATERIALIZED VIEW"))
        return {alter("MATERIALIZED VIEW", " COMPILE")};
    return {};
}

void GetDependencyList(const TReadDependencies& read, const TCompileObject& item, TAryCompileObj& list,
                       bool keepPackages) {
    TAryCompileObj path;
    Walk(read, item, list, keepPackages, path);
}

TAryCompileObj CompileOrder(const TAryCompileObj& list) {
    int highest = 0;
    for (const TCompileObject& item : list)
        highest = std::max(highest, item.nRefLevel);
    TAryCompileObj out;
    out.reserve(list.size());
    for (int level = highest; level >= 0; --level)
        for (const TCompileObject& item : list)
            if (item.nRefLevel == level)
                out.push_back(item);
    return out;
}

QString EnablePLScope(TfrmObject* cw, const QString& value) {
    if (cw->DBVer < app::release::kOracle12)
        return QString();
    QString current;
    try {
        db::Query q(cw->dbsMain());
        q.SetParamCreate(false);
        q.SetSQL(QString::fromLatin1(kSqlPLScopeSetting));
        q.Open();
        if (!q.Eof())
            current = q.Fields(0).AsString();
        q.Close();
    } catch (const db::DbError&) {
        // V$PARAMETER is not readable for every user; the restore then switches it on again
    }
    try {
        cw->ExecuteSQL(QStringLiteral("ALTER SESSION SET PLSCOPE_SETTINGS = ") +
                       QuoteStr(value.isEmpty() ? QStringLiteral("IDENTIFIERS:ALL") : value));
    } catch (const db::DbError&) {
        // the debugger only lists fewer variable names without it
    }
    return current;
}

bool CompileMayCommit(TfrmObject* cw, bool recompile, bool compileAll) {
    if ((!recompile && !compileAll) || !HasOpenTransaction(cw))
        return true;
    return ShowMessageBox(QCoreApplication::translate(
                              "qzo::plsql",
                              "COMMIT/ROLLBACKされていない変更があります。デバッグ用の再コンパイル"
                              "でその変更も確定されます。続行しますか？"),
                          mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) == mb::IDYES;
}

void RecompileForDebug(TfrmObject* cw, TCompileObject program, bool recompile, bool compileAll,
                       bool keepPackages, bool useLowerName) {
    if (!recompile && !compileAll)
        return;
    qzo::platform::WaitCursor wait;
    const QString previous = EnablePLScope(cw, QString());
    try {
        db::Query q(cw->dbsMain());
        if (program.sTypeName == kPackage)
            program.sTypeName = kPackageBody;
        TAryCompileObj list{program};
        if (compileAll) {
            auto read = [&q](const TCompileObject& item) {
                q.Close();
                q.SetParamCreate(true);
                q.SetSQL(QString::fromLatin1(kSqlDependencies));
                q.ParamByName(QStringLiteral("P_OWNER")).SetAsString(item.sOwner);
                q.ParamByName(QStringLiteral("P_NAME")).SetAsString(item.sName);
                q.ParamByName(QStringLiteral("P_TYPE")).SetAsString(item.sTypeName);
                q.Open();
                std::vector<TDependencyRow> rows;
                for (; !q.Eof(); q.Next())
                    rows.push_back({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString()});
                q.Close();
                return rows;
            };
            GetDependencyList(read, program, list, keepPackages);
        }
        for (const TCompileObject& item : CompileOrder(list)) {
            for (const QString& sql : DebugCompileStatements(item, cw->DBVer, useLowerName)) {
                q.Close();
                q.SetParamCreate(false);
                q.SetSQL(sql);
                q.ExecSQL();
            }
        }
    } catch (...) {
        EnablePLScope(cw, previous);
        throw;
    }
    EnablePLScope(cw, previous);
}

// ---------------------------------------------------------------------------
// The worker

TtrdExec::TtrdExec(db::Query* query, bool canOpen, db::Connection* connection,
                   std::function<bool()> completed, std::function<void(bool error)> ended)
    : m_query(query), m_canOpen(canOpen), m_connection(connection), m_completed(std::move(completed)),
      m_ended(std::move(ended)) {
    setObjectName(QStringLiteral("trdExec"));
}

void TtrdExec::Cancel() {
    m_cancelRequested = true;
    m_connection->cancel();
}

void TtrdExec::run() {
    try {
        if (m_cancelRequested)
            throw db::EOracleError(db::ora::UserCancel,
                                   QStringLiteral("ORA-01013: user requested cancel of current operation"));
        if (m_canOpen) {
            // the rows stay in the query for the output
            m_query->Open();
            m_connection->ExecSQL(QString::fromLatin1(kSqlDebugOff));
        } else {
            m_query->ExecSQL();
            db::Param* error = m_query->FindParam(QStringLiteral("QZ_DEBUG_ERROR"));
            const QString text = error && !error->IsNull() ? error->AsString() : QString();
            // after the user's abort the program's error is the abort itself
            if (!text.isEmpty() && !m_completed())
                m_outcome.debugError = text;
            // The block's handler caught the cancel the run sent (ORA-01013):
            // the program was stopped, it did not run to its end.
            if (!m_outcome.debugError.isEmpty() && m_cancelRequested) {
                m_outcome.error = true;
                m_outcome.cancelled = true;
                m_outcome.errorText = m_outcome.debugError;
                m_ended(true);
                return;
            }
        }
        m_ended(false);
    } catch (...) {
        m_outcome.error = true;
        m_outcome.cancelled = m_cancelRequested;
        m_outcome.exception = std::current_exception();
        try {
            throw;
        } catch (const std::exception& e) {
            const auto* own = dynamic_cast<const qzo::Error*>(&e);
            m_outcome.errorText = own ? own->message() : QString::fromLocal8Bit(e.what());
        } catch (...) {
        }
        m_ended(true);
    }
}

// ---------------------------------------------------------------------------
// The run

TDebugRun::TDebugRun(QWidget* runner, IDebugRunOwner* owner, QStringList& debugErrors, TDebugRunHooks hooks)
    : QObject(runner), m_owner(owner), m_debugErrors(debugErrors), m_hooks(std::move(hooks)) {
    m_cancelTimer.setInterval(200);
    // a cancel that came before the call started is not seen by the server
    connect(&m_cancelTimer, &QTimer::timeout, this, [this] {
        if (m_worker)
            m_worker->Cancel();
    });
}

TDebugRun::~TDebugRun() {
    if (m_worker) {
        m_worker->Cancel();
        int waits = 0;
        while (!m_worker->wait(200) && ++waits < 50)
            m_worker->Cancel();
        if (m_worker->isRunning())
            (void)m_worker.release();  // a server that never ends the call: the thread is left to it
    }
    if (FDebug) {
        FDebug->AllowClose();
        FDebug->close();
    }
}

void TDebugRun::Start(TfrmObject* cw, db::Query& initialize, db::Query& exec, bool canOpen,
                      const QString& statusText, const QString& subProgram,
                      std::unique_ptr<connection::TGuardedRun> guarded) {
    m_cw = cw;
    cw->ExecuteSQL(debug_sql::EnableOutput(G_Option.OutputBuf));
    QString serial;
    try {
        initialize.Close();
        initialize.ClearParams();
        initialize.SetParamCreate(true);
        initialize.SetSQL(QString::fromLatin1(kSqlInitialize));
        db::Param& ret = initialize.ParamByName(QStringLiteral("RET"));
        ret.SetParamType(db::ParamDirection::Out);
        ret.SetDataType(db::FieldType::Varchar2);
        initialize.ExecSQL();
        serial = ret.AsString();
    } catch (const std::exception& e) {
        // A lost session is told by the connection window, once.
        if (!db::isLostConnection(e))
            ShowMessageBox(DebugStartFailureText(qzo::platform::exceptionText(std::current_exception())),
                           mb::ICONERROR);
        return;
    }
    cw->ExecuteSQL(QString::fromLatin1(kSqlDebugTimeout));
    cw->ExecuteSQL(QString::fromLatin1(kSqlDebugOn));

    // From here the worker has the main session to itself.
    cw->tmrConnect->stop();
    m_debugErrors.clear();
    m_hooks.running();
    m_worker = std::make_unique<TtrdExec>(&exec, canOpen, cw->dbsMain(), m_hooks.completed, m_hooks.ended);
    connect(m_worker.get(), &QThread::finished, this, &TDebugRun::WorkerDone, Qt::QueuedConnection);
    m_debugRun = true;
    m_aborted = false;
    m_guarded = std::move(guarded);
    m_worker->start();
    m_statusText = statusText;
    app::SetStatus(statusText);
    // Off before the debugger window is made, so that the main session is left
    // alone also when that window cannot be made.
    if (QWidget* main = MainWindow())
        main->setEnabled(false);
    try {
        FDebug = TfrmDebug::Create(m_owner, cw, serial, subProgram);
    } catch (...) {
        CancelWorker();
        throw;
    }
    connect(FDebug, &TfrmDebug::programUnreachable, this, [this] { CancelWorker(); });
}

void TDebugRun::CancelWorker() {
    if (!m_worker)
        return;
    m_worker->Cancel();
    m_cancelTimer.start();
}

void TDebugRun::WorkerDone() {
    if (!m_worker)
        return;
    // The debugger may be waiting for the program in a step: no answer comes
    // now (the program's session killed, say) before the server's timeout.
    if (FDebug)
        FDebug->ProgramEnded();
    m_cancelTimer.stop();
    m_worker->wait();
    const TtrdExec::TOutcome outcome = m_worker->Outcome();
    m_worker.reset();
    // what runs after the worker is asked about one by one again
    m_guarded.reset();
    // The run is over, however it ended: the status bar no longer says it is
    // going on. A text put there since (an Esc's stop) stays; what is told of
    // the end below may put its own.
    if (app::TqzMainServices* main = app::qzMain(); main && main->StatusText() == m_statusText)
        app::DefaultStatus();

    if (!outcome.debugError.isEmpty()) {
        m_debugErrors = ErrorLines(outcome.debugError);
        if (!outcome.cancelled) {
            QString text = tr("デバッグ実行時にエラーが発生しました。\r\nデバッグ実行画面を終了します。");
            for (const QString& line : m_debugErrors)
                text += QStringLiteral("\r\n") + line;
            ShowMessageBox(text, mb::ICONWARNING);
        }
    }
    // A call the run cancelled itself was already explained by the debugger's message.
    if (outcome.error && !outcome.cancelled) {
        if (outcome.errorText.contains(QLatin1String("ORA-06543")))
            ShowMessageBox(tr("デバッグを終了しました。"), mb::ICONWARNING);
        else
            qzo::platform::handleException(outcome.exception);
    }
    if (m_cw)
        m_cw->SetOptionKeepAlive();
    m_sessionKept = outcome.error && (outcome.cancelled || BlockNotCompiled(outcome.exception));
    try {
        m_hooks.showResult();
    } catch (...) {
        qzo::platform::handleException(std::current_exception());
    }
}

void TDebugRun::Aborted() {
    if (m_debugRun)
        m_aborted = true;
    m_hooks.aborted();
}

bool TDebugRun::EndOfRun(TfrmObject* cw, bool error) {
    if (QWidget* main = MainWindow())
        main->setEnabled(true);
    if (FDebug) {
        FDebug->Finish();
        FDebug = nullptr;
    }
    const bool closeMain = m_debugRun && error;
    const bool sessionKept = std::exchange(m_sessionKept, false);
    const bool aborted = std::exchange(m_aborted, false);
    m_debugRun = false;
    if (!closeMain || !cw)
        return aborted;
    // A call the run cancelled itself (the user's Esc while the debugger
    // attached, a debugger that could not attach) was stopped by the driver's
    // break: that ends the call alone, and the server rolls back only what the
    // block did. The session and the user's uncommitted work in it stay; only
    // its debug mode, which the block did not get to switch off, goes. So it
    // is after a block the server did not compile: nothing of it ran.
    if (sessionKept && EndDebugMode(cw))
        return aborted;
    RenewMainSession(cw);
    return aborted;
}

void CloseDebugStartQueries(TfrmObject* cw) {
    if (!cw)
        return;
    try {
        cw->qrySQL1.Close();
        cw->qrySQL2.Close();
    } catch (...) {
        // closing a query does not fail in a way worth a message here
    }
}

}  // namespace qzo::plsql
