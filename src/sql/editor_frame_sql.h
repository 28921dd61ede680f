#pragma once
// The editor frame's text rules as pure functions: the dictionary statements of
// the object tree and of the reverse-reference search, the names a node or a
// result row puts into the editor, the default file names of save as, and the
// column arithmetic of inserting at the caret and dropping into the text.

#include "platform/text_file.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qzo::sql {

// Object-type codes the palette uses as node images.
inline constexpr int kImgDatabase = 1, kImgOtherUser = 2, kImgLoginUser = 3, kImgTable = 45, kImgView = 47,
                     kImgProcedure = 51, kImgFunction = 52, kImgSynonym = 60, kImgMView = 61,
                     kImgColumn = 138;

// The six kinds below every schema node, in tree order.
inline constexpr int kTreeKinds[6] = {kImgTable,   kImgView,      kImgMView,
                                      kImgSynonym, kImgProcedure, kImgFunction};

// Names of one kind in one schema, bound :OWNER (compared exactly: a "_" in a
// schema name is no wildcard) and :TYPENAME. From 10.0 on objects in the recycle
// bin are left out, through DBA_RECYCLEBIN in DBA mode, else USER_RECYCLEBIN.
QString ObjectListSql(const QString& typeName, int dbVer, bool dbaMode);

// Columns of one table, view or materialized view, bound :OWNER and :TABLENAME.
QString ColumnListSql(int dbVer);

// The reverse-reference search over the owners for the fragment: every owner and
// the pattern go into the statement only as quoted literals.
QString ReferenceSearchSql(const QStringList& owners, const QString& fragment, int dbVer);

// One selected tree node.
struct TNodeSelInfo {
    QString sText;
    QString sSchema;   // another user's name for an object below that user's node
    int nObjType = 0;  // node image
    int nLevel = 0;
    int nIndex = 0;
    int nParentIndex = -1;
    bool bParentExpanded = true;
};

// The text the selected nodes put into the editor.
QString NodeText(QList<TNodeSelInfo> nodes);

// One selected row of the search result.
struct TRefRow {
    QString refName;
    QString refSchema;
    QString dbLink;
};

// The text the selected rows put into the editor: the schema only where it is
// not the login user, then "@" and the link where there is one.
QString ListText(const QList<TRefRow>& rows, const QString& loginUser);

// The file name save as proposes for a host of that object type with its schema
// and name inputs (only those the type reads are used).
QString DefaultFileName(int objType, const QString& schema, const QString& name);

// The file-name filters of the open and save dialogs, in dialog order.
QStringList FileDialogFilters();

// The chosen save name with ".sql" or ".txt" appended when it has no known
// extension; filterIndex is the selected filter's position (0 SQL, 1 text).
QString SaveAsFileName(const QString& chosen, int filterIndex);

// The editor columns a text takes: a tab the tab width, an ASCII character one,
// every other character two.
int StrByteLength(const QString& text, int tabWidth);

// Whether a drop at (row, col) falls inside the selection from (startRow,
// startCol) to (endRow, endCol), all in display columns.
bool DropInsideSelection(int startRow, int startCol, int endRow, int endCol, int row, int col);

// Lines of a file's text as a list of lines reads them: split at CR LF, LF or
// CR, a last line break ending the last line rather than starting an empty one.
QStringList SplitFileLines(const QString& text);

// Why a file's text cannot go into an editor, empty when it can. The editor's
// text ends at a NUL character, and bytes that make no character of the
// encoding become U+FFFD there: either would be lost at the next save without a
// word, so such a file is not opened. The message names the file.
QString EditorFileRefusal(const QString& path, const qzo::platform::TextFileContent& content);

// The encoding a file's byte-order mark named when it was read, or none.
std::optional<qzo::platform::TextEncoding> MarkedEncoding(const qzo::platform::TextFileContent& content);
// The encoding a file read is written back in: the one its byte-order mark named
// (markedEncoding), with the mark again, else the options' without one. Written
// as the options say, a UTF-8 or UTF-16 file would be garbled for every other
// reader, or refused for the characters the ANSI code page lacks.
qzo::platform::TextEncoding SaveEncoding(const std::optional<qzo::platform::TextEncoding>& markedEncoding,
                                         qzo::platform::TextWriteOptions& options);

}  // namespace qzo::sql
