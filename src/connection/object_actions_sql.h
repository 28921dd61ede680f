#pragma once
// The statements of the object list's actions, built by pure functions: drop,
// recompile, grant output and the rewrite of a copied object's script for paste.
// Every name reaches the text through QuoteName; dictionary values are binds.

#include <QString>
#include <QStringList>

#include <optional>

namespace qzo::connection {

// --- partitions -------------------------------------------------------------

// A partition entry of the object list, taken apart: the table (or index) it
// belongs to and its own name.
struct TSubobjectName {
    QString owner;
    QString name;
    bool operator==(const TSubobjectName&) const = default;
};

// The parts of a partition entry's caption (owner "." name). subobject is the
// partition's name as the list keeps it apart; without it (a null string) the
// caption is taken apart only where it has a single ".", since either name may
// hold one of its own. Nothing when the parts cannot be told.
std::optional<TSubobjectName> SplitSubobject(const QString& caption, const QString& subobject);

// --- drop -------------------------------------------------------------------

// The drop options of one delete run (all unticked at its start).
struct TDropOptions {
    bool includingTables = false;
    bool cascadeConstraints = false;
    bool force = false;
    bool purge = false;
};

// One entry of the object list to drop.
struct TDropTarget {
    int objectType = 0;
    QString schema;     // sub-item 0
    QString name;       // caption (partitions: table "." partition)
    QString tableName;  // constraints: the table the constraint belongs to
    QString partition;  // partitions: their own name as the list keeps it (SplitSubobject)
};

enum class TDropKind {
    Statement,         // run the statement
    NoStatement,       // nothing drops it from the list: it stays and is named
    OtherUsersDBLink,  // a private database link of another user: stop with a warning
};

struct TDropStatement {
    TDropKind kind = TDropKind::NoStatement;
    QString sql;
    // The statement commits by itself (refresh groups): the session's open
    // work would be committed with it.
    bool commits = false;
};

// loginUser is the main connection's user name.
TDropStatement DropStatement(const TDropTarget& target, const TDropOptions& options,
                             const QString& loginUser);

// The options the confirmation offers for the selected codes.
struct TDropOffer {
    bool includingTables = false;
    bool cascadeConstraints = false;
    bool force = false;
    bool purge = false;
};
TDropOffer DropOffer(const QList<int>& selectedCodes, int dbVer);

// An error of the "object does not exist" family: the entry leaves the list.
bool IsNotExistsError(const QString& message);

// --- the end of a run over several objects ------------------------------------

// One object whose error a run passed over, as "schema.name: error" on one line.
QString FailedObjectLine(const QString& schema, const QString& name, const QString& error);

// The closing message of a run that left some objects out: done alone when
// items is empty; otherwise head and the items one a line (a long list cut),
// after done when anything was done.
QString ListedResultText(const QString& done, const QString& head, const QStringList& items, bool anyDone);

// ListedResultText for the objects whose errors a run passed over.
QString BatchResultText(const QString& done, const QStringList& failed, bool anyDone);

// --- recompile ----------------------------------------------------------------

inline constexpr const char* kSqlObjectStatus =
    "SELECT STATUS FROM ALL_OBJECTS WHERE OWNER = :OWNER AND OBJECT_NAME = :NAME AND OBJECT_TYPE = :TYPE";

// The ALTER ... COMPILE of a code; empty when the code (or, for triggers, the
// server release) has none.
QString CompileStatement(int objectType, const QString& schema, const QString& name, int dbVer);

// --- grants ---------------------------------------------------------------------

// The privileges granted on one object. Names are compared exactly (no pattern
// characters) and privilege names come whole.
QString GrantQuery(bool dbaMode);
enum TGrantCol { ogcGrantee, ogcPrivilege, ogcGrantable, ogcTableName, ogcCount };

struct TGrantRow {
    QString grantee;
    QString privilege;
    QString grantable;
    QString tableName;
    // The object's type as the dictionary names it ("JAVA SOURCE", "EDITION",
    // ...); empty when it is not known.
    QString objectType;
};

// The GRANT lines of the rows, each followed by "/". ownerMode is
// TScriptOption.Owner (0 always, 1 when the schema is not the login user, 2 and
// 3 never). A Java source or resource, a mining model and a translation profile
// are named after their keyword; an edition or a directory has no schema.
QStringList GrantLines(const QList<TGrantRow>& rows, const QString& schema, int ownerMode,
                       const QString& loginUser);

// --- paste ----------------------------------------------------------------------

inline constexpr const char* kSqlTableIndexes =
    "SELECT INDEX_NAME FROM ALL_INDEXES WHERE TABLE_OWNER = :OWNER AND TABLE_NAME = :TABLENAME ORDER BY "
    "INDEX_NAME";

struct TIndexRename {
    QString oldName;
    QString newName;
};

// What the rewrite of one copied object needs.
struct TPasteRewrite {
    int objectType = 0;
    QString schema;          // s: the copied object's schema
    QString name;            // n: its name
    QString targetSchema;    // T
    QString newName;         // N
    QString constraintType;  // the constraint-type lookup for (s, n); only read for non-code kinds
    QList<TIndexRename> indexes;
    bool withData = false;
};

// Whether the kind's header is rewritten as stored code (no constraint lookup).
bool IsStoredCodeKind(int objectType);

// The copied object's script rewritten for the new schema and name. Names are
// replaced as whole identifiers, outside string literals and comments.
QStringList RewritePasteScript(const QStringList& script, const TPasteRewrite& rewrite);

// A name the user typed for an object (a rename, a pasted copy, its indexes):
// in double quotes it is meant as written and the quotes go; otherwise the
// blanks around it go and it is upper-cased, as the server reads a name
// without quotes, unless keepCase (lower-case names kept as typed).
QString TypedObjectName(const QString& text, bool keepCase);
// A dictionary name as the user would type it, for a prompt that offers it:
// quoted where TypedObjectName would otherwise read another name.
QString TypedNameText(const QString& name, bool keepCase);

// Why a pasted name is refused before any statement; empty when it is fine.
QString PasteNameProblem(const QString& newName, const QString& schema, const QString& name,
                         const QString& targetSchema);

// --- token-aware text replacement ---------------------------------------------

// Lexical state carried from one line of a script to the next. A q'<c>...<c>'
// literal that runs on carries the character that closes it.
struct TLexState {
    enum Kind : char { Code, BlockComment, Literal, QLiteral };
    TLexState(Kind k = Code, char16_t c = 0) : kind(k), close(c) {}
    Kind kind;
    char16_t close;
    friend bool operator==(const TLexState& a, const TLexState& b) {
        return a.kind == b.kind && a.close == b.close;
    }
};

// Replaces pattern by replacement where it stands as whole identifiers (no
// identifier character right before or after it) in the code of line: outside
// string literals, comments and (unless the pattern is itself quoted) quoted
// names. firstOnly stops after one. Returns the number of replacements.
// state is the state at the line's start and becomes the state at its end.
int ReplaceToken(QString& line, const QString& pattern, const QString& replacement, Qt::CaseSensitivity cs,
                 bool firstOnly, TLexState state = TLexState::Code, bool inLiterals = false);
bool ContainsToken(const QString& line, const QString& pattern, Qt::CaseSensitivity cs,
                   TLexState state = TLexState::Code);
// The state at the end of line, starting from state.
TLexState LexStateAfter(const QString& line, TLexState state);

}  // namespace qzo::connection
