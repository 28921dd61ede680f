#include "tools/batch/script_engine.h"

#include "db/connection.h"
#include "db/errors.h"
#include "db/query.h"
#include "platform/application.h"
#include "platform/wait_cursor.h"
#include "sql/sql_window_exec.h"

#include <QFileInfo>

namespace qzo::tools {

namespace {

// A statement of no kind the data-access layer knows may still return rows: the
// server says so, and it is then run as a query (as the SQL window does).
bool ReturnsRowsAfterAll(const db::DbError& e) {
    const QString text = e.message();
    return text.contains(QLatin1String("ORA-24374")) ||
           text.contains(QStringLiteral("結果セットを返す文は実行できません。"));
}

}  // namespace

std::vector<TScriptStatement> SplitScript(const QString& text) {
    std::vector<TScriptStatement> out;
    const QStringList lines = sql::RunTextLines(text);
    // Where each line starts in the text, for the progress of the run.
    std::vector<int> lineStart;
    lineStart.reserve(size_t(lines.size()) + 1);
    int offset = 0;
    for (const QString& line : lines) {
        lineStart.push_back(offset);
        offset += int(line.size()) + 1;
    }
    lineStart.push_back(int(text.size()));
    auto offsetOf = [&](int y, int x) {
        return y >= int(lines.size()) ? int(text.size())
                                      : std::min(lineStart[size_t(y)] + x, int(text.size()));
    };

    sql::TScriptReader reader(lines);
    for (;;) {
        const int oldX = reader.X(), oldY = reader.Y();
        if (!reader.ValidateStep())
            break;
        QStringList buffer = sql::CopyBetween(lines, oldX, oldY, reader.X(), reader.Y());
        sql::TrimStatementBuffer(buffer);
        TScriptStatement statement;
        statement.plusCommands = sql::TakeSqlPlusCommands(buffer);
        const QString body = buffer.join(QLatin1Char('\n'));
        // Blank lines and comments alone are nothing to send.
        if (!body.trimmed().isEmpty() && !db::tokenizeSql(body).empty()) {
            statement.kind = db::commandKind(body);
            statement.sql = sql::ApplyFinalSemicolonRule(body, statement.kind);
        }
        if (statement.sql.isEmpty() && statement.plusCommands.isEmpty())
            continue;
        statement.endOffset = offsetOf(reader.Y(), reader.X());
        out.push_back(std::move(statement));
    }
    return out;
}

QString EchoText(const QString& sql, int trim) {
    QString echo = sql;
    echo.replace(QLatin1String("\r\n"), QLatin1String(" "));
    echo.replace(QLatin1Char('\n'), QLatin1Char(' '));
    echo.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return trim > 0 ? echo.left(trim) : echo;
}

void TScriptEngine::ExecuteFile(const QString& path) {
    m_totalErrors = 0;
    m_pct10 = 0;
    m_aborted = false;
    const platform::TextFileContent content = platform::readTextFile(path, FileEncoding);
    if (!content.ok)
        throw platform::Exception(content.error);
    if (content.malformed)
        throw platform::Exception(QStringLiteral("ファイルの文字コードが一致していません。\r\n") +
                                  QFileInfo(path).absoluteFilePath());
    ExecuteText(content.text);
}

void TScriptEngine::ExecuteText(const QString& text) {
    m_totalErrors = 0;
    m_pct10 = 0;
    m_aborted = false;
    if (!m_connection)
        throw db::EDatabaseError(QStringLiteral("データベースに接続されていません。"));
    const std::vector<TScriptStatement> statements = SplitScript(text);
    const qint64 total = std::max<qint64>(text.size(), 1);
    for (const TScriptStatement& statement : statements) {
        if (m_aborted)
            break;
        for (const QString& notice : statement.plusCommands)
            Spool(notice, TScriptSpoolKind::Other);
        const int errorsBefore = m_totalErrors;
        if (!statement.sql.isEmpty())
            Run(statement);
        const bool failed = m_totalErrors > errorsBefore;
        m_pct10 = int(qint64(statement.endOffset) * 1000 / total);
        if (platform::escapePressed())
            AbortJob();
        if (OnProgress)
            OnProgress();
        if (failed && BreakOnError)
            break;
    }
    if (!m_aborted)
        m_pct10 = 1000;
    if (OnProgress)
        OnProgress();
}

void TScriptEngine::Run(const TScriptStatement& statement) {
    Spool(EchoText(statement.sql, EchoCommandTrim), TScriptSpoolKind::Echo);
    db::Query query(m_connection);
    query.SetParamCreate(false);
    query.SetSQL(statement.sql);
    try {
        if (db::returnsRows(statement.kind)) {
            query.Open();
            query.Close();
        } else {
            try {
                query.ExecSQL();
            } catch (const db::DbError& e) {
                if (statement.kind != db::CommandKind::Other || !ReturnsRowsAfterAll(e))
                    throw;
                query.Open();
                query.Close();
            }
        }
    } catch (const db::EOracleError& e) {
        // Without its session the script cannot go on: that is the run's failure,
        // not the statement's.
        if (db::isLostConnection(e) || m_connection->Lost())
            throw;
        ++m_totalErrors;
        Spool(e.message(), TScriptSpoolKind::Error);
        return;
    }
    Spool(QStringLiteral("[実行] ") + EchoText(statement.sql, EchoCommandTrim), TScriptSpoolKind::Command);
}

void TScriptEngine::AbortJob() {
    m_aborted = true;
    if (m_connection)
        m_connection->cancel();
}

void TScriptEngine::Spool(const QString& message, TScriptSpoolKind kind) {
    if (OnSpoolPut)
        OnSpoolPut(message, kind);
}

}  // namespace qzo::tools
