#pragma once
// The stored-program source editor's texts: its dictionary queries, the kinds
// it edits, the runnable statement made from a unit's ALL_SOURCE lines (the
// declaration given its owner, the CREATE OR REPLACE head and the "/" line),
// the skeletons of new units, the renaming of schema and name in a text, and
// the DROP statement. Plain functions over plain values, so tests compare them
// exactly.

#include <QString>
#include <QStringList>

namespace qzo::editors {

// Bind :OWNER, :NAME, :TYPE.
extern const QString kSourceQuery;
// The compile errors and warnings (servers from 10g); SourceErrorQuery gives
// the query a server of that version takes.
extern const QString kSourceErrorQuery;
QString SourceErrorQuery(int dbVer);

// The source query with the three values written in as literals (servers from
// 12.1 on are asked without binds).
QString SourceLiteralQuery(const QString& owner, const QString& name, const QString& typeName);

// What differs between the kinds of unit the editor edits.
struct TSourceKind {
    int objType = 0;
    int helpContext = 0;
    bool canRun = false;     // the stored-program runner takes it
    bool hasSample = false;  // a sample text is delivered for it
    bool dropForce = false;  // the drop question offers FORCE
    bool body = false;       // a package body or type body
    QString dropHead;        // "DROP PACKAGE BODY "
};
// The kind of an object-type code (48, 51 to 56); objType 0 for any other.
TSourceKind SourceKindOf(int objType);

// Where the unit's name stands in its declaration line: after the first word,
// an optional BODY and an optional owner with its dot, as a whole identifier,
// quoted or not. Positions are indexes into the line.
struct TDeclaration {
    int keywordStart = 0;
    int keywordEnd = 0;
    bool hasBody = false;
    QString owner;  // the owner as written, without blanks or the dot
    int nameStart = 0;
};
// False when the line does not read so (a comment between the words, a name on
// another line, another name).
bool ParseDeclaration(const QString& line, const QString& name, bool bodyKind, TDeclaration* out);

// Where a statement's text names its unit: the head CREATE [OR REPLACE]
// [EDITIONABLE | NONEDITIONABLE], the words of the kind (PROCEDURE, PACKAGE
// [BODY], TYPE [BODY], [AND RESOLVE | AND COMPILE] [NOFORCE] JAVA SOURCE NAMED,
// ...) and [owner.]name, with blanks, line breaks and comments anywhere between
// them. CREATE may be missing (a unit's stored text starts with its kind).
struct TDeclaredName {
    enum State { Unreadable, Unqualified, Qualified };
    State state = Unreadable;
    int line = 0;  // where the name, or its owner, starts
    int column = 0;
    // Where the kind's first word stands: the line the server counts as the
    // unit's line 1 (what comes before it is not stored with the unit).
    int kindLine = 0;
    // Where OR REPLACE would go after a CREATE that lacks it (after the
    // CREATE's last letter); line -1 when the CREATE has it, or there is none.
    int plainCreateLine = -1;
    int plainCreateEnd = 0;
    QString owner;  // as written, quotes included (Qualified)
    QString name;   // as written, quotes included
};
TDeclaredName FindDeclaredName(const QStringList& lines, int objType);

// A unit that one statement of an editor's text declares.
struct TTextUnit {
    int objType = 0;
    TDeclaredName declared;  // its lines counted in the whole text
};
// The units the statements of a text (cut as SourceStatements cuts them)
// declare of the kind objType or of its other half (a package's body, a
// body's package, and so for types), in the text's order. A statement that
// declares neither is left out.
QList<TTextUnit> DeclaredUnits(const QStringList& lines, int objType);
// lines with OR REPLACE after each plain CREATE of the units (as DeclaredUnits
// gave them for these lines): the text makes them again once they exist.
QStringList CreatesReplacing(const QStringList& lines, const QList<TTextUnit>& units);

struct TUnitSourceRequest {
    int objType = 0;
    QString name;          // as the name box holds it
    QString schemaPrefix;  // the quoted owner and "." (empty for none)
    // Give the declaration the schema prefix (else only its blanks are folded).
    bool addPrefix = true;
};
// The runnable statement of a unit from its stored lines (LINE order, line
// ends still on), joined as stored and cut into lines at their line ends
// (CR LF or LF): a Java source gets a header line; any other unit the owner
// in its declaration, "CREATE OR REPLACE " before its first line, and a last
// line "/". Only the blanks up to the name are folded: literals and comments
// stay as stored, and a declaration the editor cannot read stays as stored.
QStringList UnitSourceLines(const QStringList& stored, const TUnitSourceRequest& request);

// The text of a stored ALL_SOURCE line without its line end (CR LF or LF).
QString WithoutLineEnd(const QString& text);

// The statements the editor's text runs as: the runs of lines up to a line
// holding only "/" (blanks and control characters around it allowed), each
// line followed by CR LF, blank ones left out. A "/" line inside a literal, a
// quoted name or a comment belongs to its statement; a text that ends inside
// one (never closed), and a Java source, whose literals are not SQL's, are cut
// at every "/" line.
QStringList SourceStatements(const QStringList& lines, bool java);

// The commented skeleton of a new unit; quotedSchema and quotedName as
// QuoteName gives them (possibly empty).
QStringList SourceSkeleton(int objType, const QString& quotedSchema, const QString& quotedName);

// Renaming in a unit's text after the schema or the name box changed; old and
// new values quoted. Only whole identifiers are replaced. False when no line
// held the old value (the text is then unchanged).
bool RenameSourceSchema(QStringList& lines, const QString& oldSchema, const QString& newSchema);
// The name after the owner's dot, then (withClosingLine) the name of the
// closing "END name;" line, looked for from the last line up to the first line
// holding the word END.
bool RenameSourceName(QStringList& lines, const QString& oldName, const QString& newName,
                      bool withClosingLine);

// DROP head, owner "." name, and " FORCE" when asked for a type.
QString SourceDropStatement(const TSourceKind& kind, const QString& schema, const QString& name, bool force);

}  // namespace qzo::editors
