#pragma once
// The script component of the batch runner: reads a script file in the chosen
// encoding, cuts it into statements as the SQL window does (";" and "/" lines,
// PL/SQL units up to their "/" line, SQL*Plus command lines on their own) and
// runs each statement as written on one connection, reporting what it does
// through its spool and progress events.
//
// Nothing in a statement is expanded: no macros, no "&" substitution, and a ":"
// is never a bind marker, so every statement reaches the server unchanged (only
// the final ";" of a plain SQL statement goes, which the server refuses).
// SQL*Plus command lines (PROMPT, SET, SPOOL, @file, ...) are not SQL; they are
// reported and skipped.
//
// Statements run on the calling thread; on the user-interface thread each call
// runs in the busy state of the data-access layer (painting goes on, Esc
// cancels the call). Between statements the progress event lets the caller
// process events, and an Esc press or AbortJob ends the run after the statement.

#include "app/server_release.h"
#include "db/sql_text.h"
#include "platform/text_file.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

namespace qzo::db {
class Connection;
}

namespace qzo::tools {

// What a spool message reports.
enum class TScriptSpoolKind {
    Echo,     // the statement about to run, trimmed to EchoCommandTrim characters
    Command,  // a statement that ran; the text holds "["
    Error,    // a statement the server refused: the server's message
    Other,    // anything else (a skipped SQL*Plus command)
};

// One statement of a script as it is sent.
struct TScriptStatement {
    QStringList plusCommands;  // notices of the SQL*Plus command lines before it
    QString sql;               // empty when only SQL*Plus lines stood there
    db::CommandKind kind = db::CommandKind::Unknown;
    int endOffset = 0;  // characters of the script read up to the statement's end
};

// Cuts a script into statements. Lines break at CR LF or LF.
std::vector<TScriptStatement> SplitScript(const QString& text);

// The stored unit a CREATE statement makes, as ALL_ERRORS names it: owner
// (empty for the current schema), name and type ("PACKAGE BODY"); all empty for
// any other statement.
struct TCreatedUnit {
    QString owner, name, type;
};
TCreatedUnit CreatedUnit(const QString& sql);

// The echo of a statement: its text, each line break a blank, cut to trim
// characters (no cut for trim <= 0).
QString EchoText(const QString& sql, int trim);

class TScriptEngine {
public:
    using TSpoolEvent = std::function<void(const QString& message, TScriptSpoolKind kind)>;

    TScriptEngine() = default;
    TScriptEngine(const TScriptEngine&) = delete;
    TScriptEngine& operator=(const TScriptEngine&) = delete;

    db::Connection* Connection() const { return m_connection; }
    void SetConnection(db::Connection* connection) { m_connection = connection; }
    // The release of the server the connection reaches (as a connection window
    // holds it): the compile errors are read as that server can answer.
    void SetServerRelease(int dbVer) { m_dbVer = dbVer; }

    // Stops a file at its first failing statement.
    bool BreakOnError = false;
    platform::TextEncoding FileEncoding = platform::TextEncoding::Utf8;
    int EchoCommandTrim = 80;
    TSpoolEvent OnSpoolPut;
    // After each statement and once at the end of a file.
    std::function<void()> OnProgress;

    // Runs a file. Statement errors are counted and spooled, never thrown. What
    // stops the run as a whole is thrown: a file that cannot be read (or is not
    // valid in FileEncoding), no connection, a session that is lost.
    void ExecuteFile(const QString& path);
    // The same for a text already read.
    void ExecuteText(const QString& text);

    // Failed statements of the latest run.
    int TotalErrors() const { return m_totalErrors; }
    // Progress of the running file in tenths of a percent, 0 to 1000.
    int TotalPct10Done() const { return m_pct10; }
    // Ends the run after the running statement, and asks the server to cancel
    // that one, without waiting. Any thread.
    void AbortJob();
    bool Aborted() const { return m_aborted; }
    // The latest run was stopped with statements of its text still to send.
    bool CutShort() const { return m_cutShort; }

private:
    void Spool(const QString& message, TScriptSpoolKind kind);
    void Run(const TScriptStatement& statement);
    // The compiler's messages for a unit, "LINE,POSITION:TEXT" each.
    QStringList CompileErrors(const TCreatedUnit& unit);

    db::Connection* m_connection = nullptr;
    int m_dbVer = app::release::kOracle10;  // unless told; 10g's error view has ATTRIBUTE
    int m_totalErrors = 0;
    int m_pct10 = 0;
    std::atomic<bool> m_aborted{false};
    bool m_cutShort = false;
};

}  // namespace qzo::tools
