#pragma once
// The view editor's dictionary queries and the text of a view's DDL: the
// CREATE OR REPLACE VIEW statement with its COMMENT ON statements, the comment
// statements of what changed, and the template and renaming of a new view.

#include <QList>
#include <QString>
#include <QStringList>

namespace qzo::editors {

extern const QString kViewTextQuery;     // binds :OWNER, :NAME
extern const QString kViewCommentQuery;  // binds :OWNER, :NAME
extern const QString kLengthSemanticsQuery;
extern const QString kViewTriggersQuery;  // binds :OWNER, :NAME

// The column query for a server version (DBVer).
QString ViewColumnQuery(int dbVer);
// The view-text query with the names written as literals (servers from 12.1).
QString ViewTextLiteralQuery(const QString& schema, const QString& name);

struct TViewColumnRow {
    QString name;
    QString comment;
    bool commentChanged = false;  // differs from the loaded baseline
};

struct TViewSource {
    QString prefix;  // schema prefix ("SCOTT." or empty), already quoted
    QString name;    // the view's name as typed (quoted here)
    bool force = false;
    bool columnList = false;
    QList<TViewColumnRow> columns;  // the grid's rows from row 1
    QString comment;
    bool commentChanged = false;
    QStringList text;  // the view's query text
};

// The head and column list, up to the line before the query text.
QStringList ViewCreateHead(const TViewSource& v);
// The whole script: head, query text, "/", the comments that are not blank.
QStringList ViewCreateScript(const TViewSource& v);
// Only the comment statements of what changed (an emptied comment gives IS '').
QStringList ViewCommentChanges(const TViewSource& v);

// The two lines a new view starts with.
QStringList NewViewTemplate(const QString& prefix, const QString& name);
// The token a name box stands for in the text: the schema box gives
// QuoteName(value) + ".", the name box "." + QuoteName(value).
QString ViewRenameToken(bool schemaBox, const QString& value);
// In the first line holding oldToken (case-sensitive), the first occurrence
// (found without regard to case) becomes newToken. False when no line holds it.
bool RenameInText(QStringList& lines, const QString& oldToken, const QString& newToken);

// The source page's statement list as the server takes it: one trailing ";"
// comes off each SQL statement (the server refuses it there); a PL/SQL unit
// (BEGIN, DECLARE, CREATE ... PROCEDURE, TRIGGER, ...) keeps its own, which ends
// its last END. The "/" lines stay.
QStringList DropStatementSemicolons(const QStringList& lines);

}  // namespace qzo::editors
