#include "connection/statement_guard.h"

#include "app/db_form.h"
#include "app/message_boxes.h"
#include "db/connection.h"
#include "db/errors.h"
#include "db/sql_text.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/wait_cursor.h"

#include <QCoreApplication>
#include <vector>

using namespace qzo::app;

namespace qzo::connection {

namespace {

using qzo::db::SqlToken;
using Tokens = std::vector<SqlToken>;

bool IsWord(const SqlToken& t, const char* word) {
    return t.type == SqlToken::Type::Word && t.text == QLatin1String(word);
}

bool IsSymbol(const SqlToken& t, char16_t c) {
    return t.type == SqlToken::Type::Symbol && t.text.size() == 1 && t.text.at(0) == c;
}

// One statement's kinds, from its first token to `end`; `first` is its leading
// word. WHERE and DROP count only at the statement's own depth: a WHERE inside
// a subquery of SET or USING does not limit the rows changed.
TStatementGuard GuardTokens(const Tokens& tokens, size_t first, size_t end) {
    TStatementGuard g;
    if (first >= end)
        return g;
    const SqlToken& head = tokens[first];
    const int depth = head.depth;
    const auto hasWordAtDepth = [&](const char* word) {
        for (size_t i = first + 1; i < end; ++i)
            if (tokens[i].depth == depth && IsWord(tokens[i], word))
                return true;
        return false;
    };
    if (IsWord(head, "UPDATE") || IsWord(head, "DELETE")) {
        g.changes = true;
        g.destructive = !hasWordAtDepth("WHERE");
    } else if (IsWord(head, "MERGE") || IsWord(head, "TRUNCATE") || IsWord(head, "DROP")) {
        g.changes = g.destructive = true;
    } else if (IsWord(head, "ALTER") && first + 1 < end && IsWord(tokens[first + 1], "SESSION")) {
        // the session's own settings: the program sets them on every logon
    } else if (IsWord(head, "ALTER")) {
        g.changes = true;
        g.destructive = hasWordAtDepth("DROP");
    } else if (IsWord(head, "INSERT") || IsWord(head, "CREATE") || IsWord(head, "GRANT") ||
               IsWord(head, "REVOKE") || IsWord(head, "RENAME") || IsWord(head, "COMMENT") ||
               IsWord(head, "PURGE") || IsWord(head, "FLASHBACK") || IsWord(head, "LOCK") ||
               IsWord(head, "ANALYZE") || IsWord(head, "AUDIT") || IsWord(head, "NOAUDIT") ||
               IsWord(head, "ASSOCIATE") || IsWord(head, "DISASSOCIATE") || IsWord(head, "ADMINISTER")) {
        // DDL among these commits before it runs, which would end the read-only transaction
        g.changes = true;
    } else if (IsWord(head, "SELECT") || IsWord(head, "WITH")) {
        // a query changes nothing; FOR UPDATE locks the rows it reads
        for (size_t i = first + 1; i + 1 < end; ++i)
            if (tokens[i].depth == depth && IsWord(tokens[i], "FOR") && IsWord(tokens[i + 1], "UPDATE"))
                g.changes = true;
    }
    return g;
}

// The text a string literal stands for, as the tokenizer gives it written:
// '..' with doubled quotes, q'[..]' and their N forms. Empty and false for a
// literal that runs to the end of the text unterminated.
bool LiteralText(const QString& written, QString& text) {
    qsizetype i = 0;
    if (i < written.size() && written[i].toUpper() == u'N')
        ++i;
    const bool q = i < written.size() && written[i].toUpper() == u'Q';
    if (q)
        ++i;
    if (i >= written.size() || written[i] != u'\'' || !written.endsWith(u'\''))
        return false;
    ++i;
    if (q) {
        if (written.size() - i < 3)
            return false;
        const QChar open = written[i];
        const QChar close = open == u'['   ? u']'
                            : open == u'{' ? u'}'
                            : open == u'(' ? u')'
                            : open == u'<' ? u'>'
                                           : open;
        if (written[written.size() - 2] != close)
            return false;
        text = written.mid(i + 1, written.size() - i - 3);
        return true;
    }
    QString value;
    for (qsizetype j = i; j < written.size(); ++j) {
        if (written[j] != u'\'') {
            value += written[j];
        } else if (j + 1 < written.size() && written[j + 1] == u'\'') {
            value += u'\'';
            ++j;
        } else {
            if (j + 1 != written.size())
                return false;
            text = value;
            return true;
        }
    }
    return false;  // no closing quote: the literal runs to the end unterminated
}

// EXECUTE IMMEDIATE in a block: a statement given as one literal is guarded as
// that statement; any other text is not known before it runs, and DDL among
// it ends the read-only transaction and runs (the server commits before DDL).
TStatementGuard GuardDynamic(const Tokens& tokens, size_t first, size_t end) {
    const size_t text = first + 2;
    const bool oneLiteral = text < end && tokens[text].type == SqlToken::Type::Literal &&
                            (text + 1 == end || IsWord(tokens[text + 1], "INTO") ||
                             IsWord(tokens[text + 1], "USING") || IsWord(tokens[text + 1], "BULK") ||
                             IsWord(tokens[text + 1], "RETURNING") || IsWord(tokens[text + 1], "RETURN"));
    QString statement;
    if (oneLiteral && LiteralText(tokens[text].text, statement))
        return GuardStatement(statement);
    TStatementGuard unknown;
    unknown.changes = true;
    return unknown;
}

// Statements of a block that change nothing themselves once a COMMIT or
// ROLLBACK inside it has ended the read-only transaction.
bool ChangesNothingAfterEnd(const SqlToken& head) {
    static const char* const kinds[] = {
        "END",       "RAISE",  "NULL",  "RETURN", "EXCEPTION", "WHEN",     "ELSE",       "ELSIF",  "IF",
        "LOOP",      "FOR",    "WHILE", "CASE",   "EXIT",      "CONTINUE", "GOTO",       "COMMIT", "ROLLBACK",
        "SAVEPOINT", "SELECT", "WITH",  "OPEN",   "FETCH",     "CLOSE",    "DBMS_OUTPUT"};
    for (const char* kind : kinds)
        if (IsWord(head, kind))
            return true;
    return false;
}

// A call that runs text it is given as SQL, DDL included.
bool RunsGivenText(const Tokens& tokens, size_t i) {
    return i + 2 < tokens.size() && IsSymbol(tokens[i + 1], u'.') &&
           ((IsWord(tokens[i], "DBMS_SQL") && IsWord(tokens[i + 2], "PARSE")) ||
            (IsWord(tokens[i], "DBMS_UTILITY") && IsWord(tokens[i + 2], "EXEC_DDL_STATEMENT")));
}

// An anonymous block: each statement inside it, found where a statement may
// start (after BEGIN, DECLARE, THEN, ELSE, LOOP or a semicolon). A COMMIT or
// ROLLBACK inside it ends the read-only transaction the program began, so a
// call after it may write: such a call counts as a change.
TStatementGuard GuardBlock(const Tokens& tokens) {
    TStatementGuard g;
    bool atStart = true;
    bool transactionEnded = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const SqlToken& t = tokens[i];
        if (IsSymbol(t, u';')) {
            atStart = true;
            continue;
        }
        if (RunsGivenText(tokens, i))
            g.changes = true;
        if (atStart && t.type == SqlToken::Type::Word) {
            size_t end = i + 1;
            while (end < tokens.size() && !IsSymbol(tokens[end], u';'))
                ++end;
            const bool dynamic = IsWord(t, "EXECUTE") && i + 1 < end && IsWord(tokens[i + 1], "IMMEDIATE");
            const TStatementGuard inner =
                dynamic ? GuardDynamic(tokens, i, end) : GuardTokens(tokens, i, end);
            g.destructive = g.destructive || inner.destructive;
            g.changes = g.changes || inner.changes || (transactionEnded && !ChangesNothingAfterEnd(t));
            if (IsWord(t, "COMMIT") ||
                (IsWord(t, "ROLLBACK") && !(i + 1 < end && IsWord(tokens[i + 1], "TO"))))
                transactionEnded = true;
        }
        atStart = IsWord(t, "BEGIN") || IsWord(t, "DECLARE") || IsWord(t, "THEN") || IsWord(t, "ELSE") ||
                  IsWord(t, "LOOP");
    }
    return g;
}

}  // namespace

TStatementGuard GuardStatement(const QString& sql) {
    const Tokens tokens = qzo::db::tokenizeSql(sql);
    size_t first = 0;
    while (first < tokens.size() && IsSymbol(tokens[first], u'('))
        ++first;
    if (first >= tokens.size())
        return {};
    if (IsWord(tokens[first], "BEGIN") || IsWord(tokens[first], "DECLARE"))
        return GuardBlock(tokens);
    return GuardTokens(tokens, first, tokens.size());
}

TRunGuard GuardRun(const QStringList& statements) {
    TRunGuard run;
    for (const QString& s : statements) {
        const TStatementGuard g = GuardStatement(s);
        if (g.destructive)
            run.destructive << s.trimmed();
        if (g.changes)
            run.changing << s.trimmed();
    }
    return run;
}

QString ProductionQuestion(const QString& connection, const QStringList& statements) {
    QString text = QCoreApplication::translate(
                       "qzo::connection::StatementGuard",
                       "本番の接続（%1）で、データを削除または変更する次の%2件のSQL文を実行します。\r\n")
                       .arg(connection, QString::number(statements.size()));
    for (const QString& s : statements)
        text += QStringLiteral("\r\n") + s;
    return text + QStringLiteral("\r\n\r\n") +
           QCoreApplication::translate("qzo::connection::StatementGuard", "実行しますか？");
}

QString ReadOnlyRefusal(const QString& connection, const QString& statement) {
    return QCoreApplication::translate(
               "qzo::connection::StatementGuard",
               "読み取り専用の接続（%1）では、データや定義を変更するSQL文は実行できません。\r\n\r\n%2")
        .arg(connection, statement.trimmed());
}

namespace {

namespace mb = qzo::platform::mb;

bool AskProduction(const TqzDBForm* cw, const QStringList& statements) {
    return ShowMessageBox(ProductionQuestion(cw->ConnectionText(), statements),
                          mb::YESNO | mb::ICONWARNING | mb::DEFBUTTON2) == mb::IDYES;
}

void RefuseReadOnly(const TqzDBForm* cw, const QString& statement) {
    ShowMessageBox(ReadOnlyRefusal(cw->ConnectionText(), statement), mb::OK | mb::ICONWARNING);
}

}  // namespace

void CheckMarkedStatement(const TqzDBForm* cw, const QString& sql) {
    if (!cw || !cw->ProductionMark || cw->OwnWorkStatements.contains(sql))
        return;
    const TStatementGuard g = GuardStatement(sql);
    const bool refuse = cw->ReadOnlyMark && g.changes;
    const bool ask = g.destructive && cw->GuardedRuns == 0;
    if (!refuse && !ask)
        return;
    if (!qzo::platform::onUiThread())
        throw qzo::db::EDatabaseError(refuse ? ReadOnlyRefusal(cw->ConnectionText(), sql)
                                             : ProductionQuestion(cw->ConnectionText(), {sql.trimmed()}));
    if (refuse) {
        RefuseReadOnly(cw, sql);
        qzo::platform::Abort();
    }
    if (!AskProduction(cw, {sql.trimmed()}))
        qzo::platform::Abort();
}

bool TGuardedRun::Confirm(const QStringList& statements) {
    if (!m_cw || !m_cw->ProductionMark)
        return true;
    const TRunGuard guard = GuardRun(statements);
    if (m_cw->ReadOnlyMark && !guard.changing.isEmpty()) {
        RefuseReadOnly(m_cw, guard.changing.first());
        return false;
    }
    if (!guard.destructive.isEmpty() && !AskProduction(m_cw, guard.destructive))
        return false;
    if (!m_counted) {
        m_counted = true;
        ++m_cw->GuardedRuns;
    }
    return true;
}

TGuardedRun::~TGuardedRun() {
    if (m_counted && m_cw)
        --m_cw->GuardedRuns;
}

TOwnWork::TOwnWork(TqzDBForm* cw, const QStringList& statements) : m_cw(cw) {
    if (!cw)
        return;
    if (qzo::db::Connection* c = cw->dbsMain())
        c->BeginOwnWork();
    cw->OwnWorkStatements = statements;
}

TOwnWork::~TOwnWork() {
    if (!m_cw)
        return;
    m_cw->OwnWorkStatements.clear();
    if (qzo::db::Connection* c = m_cw->dbsMain()) {
        try {
            c->EndOwnWork();
        } catch (const qzo::Error&) {
            // A session that fails the rollback is lost or will be found so by
            // its next statement; the work's rows die with it.
        }
    }
}

}  // namespace qzo::connection
