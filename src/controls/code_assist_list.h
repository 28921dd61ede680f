#pragma once
// The database side of code assist: what the word before the editor's caret
// refers to (a schema, a table or view, an alias of the statement in the editor,
// a package or object type, a partial name), the data-dictionary statements that
// resolve it, and the candidates that fill the editor's completion list.
//
// Everything runs on the user-interface thread inside the owner window's
// handler of the code-assist request. Nothing is cached between requests.
// Dictionary errors are not caught: they leave the request for the caller's
// handler, and a list begun by the request is closed again.

#include <QString>
#include <QStringList>

class QWidget;
namespace qzo::controls {

class TqzMemo;

}  // namespace qzo::controls

namespace qzo::db {
class Query;
}

namespace qzo::controls {

enum class TCodeAssistListKind { lkSchemaObjects, lkTableColumns, lkProgramMembers };

// A window that edits the source of one stored program (the PL/SQL source
// editor). Inside it code assist also offers the program's own arguments.
class IProgramSourceEditor {
public:
    virtual ~IProgramSourceEditor() = default;
    // The schema, name and object-type code of the stored program; false while
    // the window holds a new program that has no name on the server yet.
    virtual bool EditedProgram(QString& schema, QString& name, int& objectType) const = 0;
};

struct CodeAssistContext {
    TCodeAssistListKind ListKind = TCodeAssistListKind::lkSchemaObjects;
    QString OwnerName;   // normalised schema
    QString TargetName;  // table, view, package or type (not for schema objects)
    QString Prefix;      // the partial name, normalised
    bool HasPrefix = false;
    bool WithKeywords = false;  // program arguments and reserved words too
    // passed through from the request
    TqzMemo* AEdit = nullptr;
    QWidget* AOwner = nullptr;
    qzo::db::Query* AQuery = nullptr;
    QString UserName;  // the logged-on user, normalised
    int DBVer = 0;
    bool DBAMODE = false;
    int X = 0;
    int Y = 0;
    QString LengthSemantics;  // the session's NLS_LENGTH_SEMANTICS, may be empty
};

// The one entry point, called by the owner window's handler of the code-assist
// request: shows the editor's completion list, inserts the only candidate, or
// does nothing. aQuery is bound to the owner connection window's main
// connection; aUserName is its User_Name; x, y the request's wParam and lParam.
void GetCodeAssistList(TqzMemo* AEdit, QWidget* AOwner, qzo::db::Query* AQuery, const QString& AUserName,
                       int DBVer, bool DBAMODE, int X, int Y);

// Reads the candidates of a resolved context and shows them.
void ShowCodeAssistCandidates(const CodeAssistContext& context);

// The name rule for a typed part and the user name: double quotes dropped (case
// kept) when there are any, else upper-cased unless the option UseLowerName is on.
QString NormalizeNamePart(const QString& name);
// The name found behind an alias: trailing ";" removed, a quoted name unquoted,
// any other upper-cased.
QString NormalizeAliasTarget(const QString& name);

// --- images: indexes into the main window's image list (object-type codes) ---
int CodeAssistObjectImage(const QString& objectType);
int CodeAssistArgumentImage(const QString& inOut);
int CodeAssistMemberImage(const QString& memberType);
constexpr int kCodeAssistKeyColumnImage = 46;  // INDEX
constexpr int kCodeAssistKeywordImage = 10;

// --- the dictionary statements; every value goes in as a bind ---
namespace code_assist_sql {
// :OWNER, :TABLE_NAME
QString TableLookup();
// :OWNER, :TABLE_NAME
QString ViewLookup();
// :USERNAME
QString SchemaLookup();
// :OWNER, :OBJECT_NAME
QString PackageLookup();
// :OWNER, :PACKAGE_NAME, :PROCEDURE_NAME
QString MemberLookup();
// :OWNER, :OBJECT_NAME
QString ProcedureLookup();
// The arguments of the program in a source editor. :OWNER, then :PACKAGE_NAME
// for a package body or :PROGRAM_NAME for a procedure or function.
QString Arguments(int DBVer, bool packageBody);
// :OWNER
QString BuildSchemaObjectsQuery(int DBVer, bool DBAMODE);
// :OWNER, :TABLENAME
QString Columns(int DBVer);
// The primary-key columns. :OWNER, :NAME. ownSchema: the table belongs to
// the logged-on user.
QString KeyColumns(int DBVer, bool ownSchema);
// :OWNER, :PACKAGE_NAME
QString ProgramMembers();
}  // namespace code_assist_sql

}  // namespace qzo::controls
