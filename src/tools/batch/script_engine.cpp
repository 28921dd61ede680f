#include "tools/batch/script_engine.h"

#include "db/connection.h"
#include "db/errors.h"
#include "db/query.h"
#include "editors/common/compile_errors.h"
#include "editors/source/source_text.h"
#include "platform/application.h"
#include "platform/wait_cursor.h"
#include "sql/sql_window_exec.h"

#include <QCoreApplication>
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

// The server's code of a stored unit created with compilation errors.
constexpr int kCompiledWithErrors = 24344;
// An unqualified CREATE makes the unit in the session's current schema.
const QString kCurrentSchemaSql = QStringLiteral("SELECT SYS_CONTEXT('USERENV', 'CURRENT_SCHEMA') FROM DUAL");

}  // namespace

TCreatedUnit CreatedUnit(const QString& sql) {
    // Read as the server reads the statement: comments skipped, an unquoted name
    // made of the letters of the database character set (not only ASCII) and
    // upper-cased, a quoted one as written.
    using Token = db::SqlToken;
    const std::vector<Token> t = db::tokenizeSql(sql);
    size_t i = 0;
    const auto word = [&](const char* w) {
        if (i >= t.size() || t[i].type != Token::Type::Word || t[i].text != QLatin1String(w))
            return false;
        ++i;
        return true;
    };
    const auto name = [&](QString* out) {
        if (i >= t.size() || (t[i].type != Token::Type::Word && t[i].type != Token::Type::QuotedName))
            return false;
        *out = t[i++].text;
        return true;
    };
    if (!word("CREATE") || (word("OR") && !word("REPLACE")))
        return {};
    // [[NO] FORCE] and the edition words, in the order a view takes them
    // ("FORCE EDITIONABLE EDITIONING VIEW") or a unit does.
    for (;;) {
        if (word("NO")) {
            if (!word("FORCE"))
                return {};
        } else if (!word("FORCE") && !word("EDITIONABLE") && !word("NONEDITIONABLE") && !word("EDITIONING")) {
            break;
        }
    }
    TCreatedUnit unit;
    for (const char* kind : {"PACKAGE", "TYPE", "PROCEDURE", "FUNCTION", "TRIGGER", "VIEW", "LIBRARY"})
        if (word(kind)) {
            unit.type = QLatin1String(kind);
            break;
        }
    if (unit.type.isEmpty())
        return {};
    if ((unit.type == QLatin1String("PACKAGE") || unit.type == QLatin1String("TYPE")) && word("BODY"))
        unit.type += QLatin1String(" BODY");
    // The name of a unit that is created only when it does not exist yet follows
    // the clause.
    const size_t beforeIf = i;
    if (!(word("IF") && word("NOT") && word("EXISTS")))
        i = beforeIf;
    QString first;
    if (!name(&first))
        return {};
    if (i < t.size() && t[i].type == Token::Type::Symbol && t[i].text == QLatin1String(".")) {
        ++i;
        if (!name(&unit.name))
            return {};
        unit.owner = first;
    } else {
        unit.name = first;
    }
    return unit;
}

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
        sql::TrimStatementBuffer(buffer, reader.BlankLinesEnd());
        TScriptStatement statement;
        bool exits = false;
        statement.plusCommands = sql::TakeSqlPlusCommands(buffer, &exits);
        if (exits) {
            // SQL*Plus runs nothing after an EXIT or QUIT line: the script ends with
            // its notice, and what follows is never sent
            statement.endOffset = int(text.size());
            out.push_back(std::move(statement));
            break;
        }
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
    m_cutShort = false;
    const platform::TextFileContent content = platform::readTextFile(path, FileEncoding);
    if (!content.ok)
        throw platform::Exception(content.error);
    if (content.malformed)
        throw platform::Exception(
            QCoreApplication::translate("qzo::tools::TScriptEngine",
                                        "ファイルの文字コードが一致していません。\r\n%1")
                .arg(QFileInfo(path).absoluteFilePath()));
    ExecuteText(content.text);
}

void TScriptEngine::ExecuteText(const QString& text) {
    m_totalErrors = 0;
    m_pct10 = 0;
    m_aborted = false;
    m_cutShort = false;
    if (!m_connection)
        throw db::EDatabaseError(
            QCoreApplication::translate("qzo::tools::TScriptEngine", "データベースに接続されていません。"));
    const std::vector<TScriptStatement> statements = SplitScript(text);
    const qint64 total = std::max<qint64>(text.size(), 1);
    for (const TScriptStatement& statement : statements) {
        if (m_aborted) {
            m_cutShort = true;
            break;
        }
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
    // Created, but with compilation errors: the unit is invalid, so the file failed.
    if (query.InfoCode() == kCompiledWithErrors) {
        ++m_totalErrors;
        const QStringList messages =
            QStringList{query.InfoMessage()} + CompileErrors(CreatedUnit(statement.sql));
        Spool(messages.join(QStringLiteral("\r\n")), TScriptSpoolKind::Error);
        return;
    }
    Spool(QStringLiteral("[実行] ") + EchoText(statement.sql, EchoCommandTrim), TScriptSpoolKind::Command);
}

QStringList TScriptEngine::CompileErrors(const TCreatedUnit& unit) {
    QStringList out;
    if (unit.name.isEmpty())
        return out;
    db::Query errors(m_connection);
    errors.SetSQL(editors::SourceErrorQuery(m_dbVer));
    QString owner = unit.owner;
    try {
        if (owner.isEmpty()) {
            db::Query schema(m_connection);
            schema.SetSQL(kCurrentSchemaSql);
            schema.Open();
            owner = schema.Eof() ? QString() : schema.Fields(0).AsString();
        }
    } catch (const db::EOracleError& e) {
        if (db::isLostConnection(e) || m_connection->Lost())
            throw;
    }
    errors.ParamByName(QStringLiteral("OWNER")).SetAsString(owner);
    errors.ParamByName(QStringLiteral("NAME")).SetAsString(unit.name);
    errors.ParamByName(QStringLiteral("TYPE")).SetAsString(unit.type);
    try {
        errors.Open();
        for (; !errors.Eof(); errors.Next()) {
            QString line;
            if (editors::CompileErrorLine(errors.Fields(editors::cecLine).AsString(),
                                          errors.Fields(editors::cecPosition).AsString(),
                                          errors.Fields(editors::cecText).AsString(), &line))
                out << line;
        }
    } catch (const db::EOracleError& e) {
        if (db::isLostConnection(e) || m_connection->Lost())
            throw;
        out << e.message();  // the unit still failed; why its messages are missing
    }
    return out;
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
