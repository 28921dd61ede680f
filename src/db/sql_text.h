#pragma once
// Reading SQL text the way the server does, as far as the data-access layer
// needs it: a small lexer that knows string literals ('..' with doubled quotes,
// N'..', q'[..]' with every delimiter pair), quoted identifiers and comments;
// the parameter markers of a statement; and the statement's command kind.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace qzo::db {

struct SqlToken {
    enum class Type { Word, QuotedName, Literal, Number, Param, Symbol };
    Type type;
    int pos;  // in the text
    int len;
    int depth;     // parenthesis depth before the token
    QString text;  // Word: upper-cased; QuotedName: unquoted; Param: the marker name; else as written
};

// Tokens of the text without comments and blanks. Unterminated literals,
// identifiers and comments run to the end of the text.
std::vector<SqlToken> tokenizeSql(QStringView sql);

struct ParamMarker {
    QString name;  // upper-cased unless written as :"quoted"
    int pos;       // of the colon
    int len;       // colon and name
};

// The :name markers of the text, in order. A name continues over ASCII letters
// and digits, "_", "$", "#", any Unicode letter and the full-width digits; it is
// upper-cased. Throws EDatabaseError for a name longer than 255 characters.
std::vector<ParamMarker> scanParamMarkers(QStringView sql);
// Distinct marker names in order of first appearance.
QStringList paramNames(QStringView sql);

enum class CommandKind {
    Unknown,
    Select,
    SelectForLock,
    Insert,
    Update,
    Delete,
    Merge,
    Create,
    Alter,
    Drop,
    Commit,
    Rollback,
    Savepoint,
    ExecuteBlock,  // BEGIN or DECLARE
    Call,
    Other,  // TRUNCATE, GRANT, EXPLAIN PLAN, SET, LOCK, ALTER SESSION, ALTER SYSTEM, ...
};
CommandKind commandKind(QStringView sql);
bool returnsRows(CommandKind kind);
// DDL ends the session's transaction in Oracle, as COMMIT does.
bool endsTransaction(CommandKind kind);
// The DDL whose kind is Other (TRUNCATE, GRANT, REVOKE, COMMENT, RENAME, ANALYZE,
// AUDIT, NOAUDIT, PURGE, FLASHBACK, ASSOCIATE and DISASSOCIATE STATISTICS): it
// commits the transaction as CREATE does.
bool isOtherDdl(QStringView sql);
bool startsTransaction(CommandKind kind);

// Text with every run of blanks (outside nothing: all of them) made one space, trimmed.
QString normalizeWhitespace(QStringView sql);

// An identifier as the server needs it written: plain when it is an upper-case
// name that is not a reserved word, else in double quotes (inner quotes doubled).
QString quoteIdentifier(const QString& name);

}  // namespace qzo::db
