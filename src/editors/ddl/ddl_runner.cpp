#include "editors/ddl/ddl_runner.h"

#include "db/connection.h"
#include "db/errors.h"
#include "platform/application.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace qzo::editors {

QString TDDLRunner::ErrorCountLine(int count) {
    return QCoreApplication::translate("qzo::editors::TfrmDDLExec", "エラー: %1 件").arg(count);
}

TDDLRunEnd TDDLRunner::Run() {
    // A failed guard stays final: resuming must not run what depends on it.
    if (m_halted)
        return TDDLRunEnd::Halted;
    while (!m_script.IsEmpty()) {
        if (m_hooks.closeConfirmed && m_hooks.closeConfirmed())
            return TDDLRunEnd::Stopped;
        const qzo::app::TDDLStatement statement = m_script.TakeFirst();
        m_hooks.echo(statement.shown.split(QLatin1Char('\n')));
        QString error;
        bool failed = false, lost = false;
        try {
            if (statement.binds.isEmpty())
                m_hooks.execute(statement.run);
            else if (m_hooks.executeBound)
                m_hooks.executeBound(statement.run, statement.binds);
            else
                throw qzo::platform::Exception(QCoreApplication::translate("qzo::editors::TfrmDDLExec",
                                                                           "バインド変数の値を渡せません。"));
        } catch (const qzo::platform::EAbort&) {
            throw;
        } catch (const qzo::db::DbError& e) {
            if (qzo::platform::isUserCancel(e)) {
                // Esc ends the run, as the user asked: nothing after it runs,
                // and whether the server finished the statement is not known.
                m_hooks.addLog(
                    QCoreApplication::translate("qzo::editors::TfrmDDLExec", "処理を中断しました。"));
                m_hooks.addLog(QString());
                return TDDLRunEnd::Stopped;
            }
            failed = true;
            error = e.message();
            lost = qzo::db::isLostConnection(e);
        } catch (const qzo::platform::Exception& e) {
            failed = true;
            error = e.message();
        }
        // Whether the server finished a statement whose session went is not known.
        if (!lost)
            m_script.RecordOutcome(!failed);
        if (!failed) {
            m_hooks.addLog(QCoreApplication::translate("qzo::editors::TfrmDDLExec", "《正常終了》"));
            m_hooks.addLog(QString());
        } else {
            ++m_errorCount;
            m_hooks.addLog(QCoreApplication::translate("qzo::editors::TfrmDDLExec", "《エラー》"));
            // A server text may hold the statement itself; with a masked
            // statement the secret must not reach the log through it.
            if (statement.run != statement.shown && !statement.run.isEmpty())
                error.replace(statement.run, statement.shown);
            const QStringList lines = error.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
            for (const QString& line : lines)
                m_hooks.addLog(line);
            if (lost) {
                // Every later statement could only fail the same way, each
                // logged as an error of its own: the loss is told once.
                m_hooks.addLog(QCoreApplication::translate("qzo::editors::TfrmDDLExec",
                                                           "接続が切れたため、残りの文は実行しません。"));
                m_hooks.addLog(QString());
                m_halted = true;
                return TDDLRunEnd::Halted;
            }
            m_hooks.addLog(QString());
            if (statement.guard) {
                m_halted = true;
                return TDDLRunEnd::Halted;
            }
            if (m_hooks.stopOnError && m_hooks.stopOnError())
                return TDDLRunEnd::Paused;
        }
    }
    // Every statement has run: a close confirmed during the last one's log
    // lines stopped nothing, so the run counts as ended.
    m_hooks.addLog(
        QCoreApplication::translate("qzo::editors::TfrmDDLExec", "スクリプト実行が完了しました。"));
    m_hooks.addLog(ErrorCountLine(m_errorCount));
    return TDDLRunEnd::Ended;
}

}  // namespace qzo::editors
