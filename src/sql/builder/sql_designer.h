#pragma once
// The visual SQL builder's model: table boxes with their columns, the join lines
// between them and the grid of column settings, kept without widgets. The
// canvas and the grid widget only show this model and forward the user's edits;
// writing the statement (DesignToSQL) and reading one back (SQLToDesign), the
// box placement, the aliases and the join-line geometry all live here.

#include "sqltext/sql_formatter.h"
#include "sqltext/sql_parser.h"

#include <QCoreApplication>
#include <QPoint>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace qzo::sql {

enum class TqzSQLBuildConnectType { ctEQ, ctGT, ctGE, ctLT, ctLE, ctNE };
enum class TqzSQLBuildJoinType { jtInner, jtLeftOuter, jtRightOuter };
enum class TqzDesignState {
    dsNormal,
    dsSizing,
    dsMoving,
    dsMultiSelect,
    dsSelecting,
    dsShapeCreating,
    dsShapeCreatingL,
    dsRelationing,
    dsRelationSizingC,
    dsRelationSizingL,
    dsScroll,
    dsCopySelecting
};

// The grid's columns.
enum TBuildGridCol {
    gcExpr = 0,    // column or expression
    gcAlias = 1,   // alias (selecting kinds) or value
    gcShow = 2,    // "1" when shown in the select list
    gcSort = 3,    // "昇順" / "降順"
    gcSortNo = 4,  // sort priority
    gcGroup = 5,   // "GROUP BY", "HAVING" or an aggregate
    gcWhere = 6,   // condition
    kGridCols = 7
};

// The sort cell holds the shown word; the grid and the SQL it builds read it
// back in the same run, so both sides are in the interface language.
inline QString SortAscText() {
    return QCoreApplication::translate("qzo::sql::TqzSQLDesigner", "昇順");
}
inline QString SortDescText() {
    return QCoreApplication::translate("qzo::sql::TqzSQLDesigner", "降順");
}
inline const QString kGroupBy = QStringLiteral("GROUP BY");
inline const QString kHaving = QStringLiteral("HAVING");
inline QString RefuseText() {
    return QCoreApplication::translate("qzo::sql::TqzSQLDesigner",
                                       "この SQL は、SQLビルダ上に表示する事は出来ません。");
}

// The grouping choices of grid column 5, in the order they are offered and read.
const QStringList& PickGroupType();
// The sort choices of grid column 3.
QStringList PickSortType();
// The captions of the grid for a statement kind.
QStringList GridCaptions(sqltext::TqzSQLType kind);
// SELECT and CREATE VIEW.
bool IsSelecting(sqltext::TqzSQLType kind);
// Whether a grid cell applies to a kind (columns 1..6 differ by kind).
bool CellApplies(sqltext::TqzSQLType kind, int col);

struct TqzSQLBuildColumn {
    QString name;
    bool key = false;
};

class TqzSQLDesigner;

// One table box.
class TqzSQLBuildTable {
public:
    explicit TqzSQLBuildTable(TqzSQLDesigner* owner) : FOwner(owner) {}

    QString TableSchema;
    QString TableName;
    QString AliasText;                 // what the alias edit holds
    QVector<TqzSQLBuildColumn> Items;  // "*" first in the selecting kinds
    QRect Bounds;                      // in canvas client coordinates
    // Geometry of the column list inside the box, for the join lines.
    int ListTop = 0;
    int ItemHeight = 16;
    int ListClientHeight = 80;
    int TopIndex = 0;

    QString Alias() const { return AliasText.isEmpty() ? TableName : AliasText; }
    void SetAlias(const QString& alias) { AliasText = alias; }
    int IndexOfItem(const QString& column) const;
    bool HasItem(const QString& column) const { return IndexOfItem(column) >= 0; }
    QString HeaderText() const;
    bool IsInlineView() const { return TableName.startsWith(QLatin1Char('(')); }

    // The schema and "." to write before the table name; empty for the login user.
    QString GetSchema() const;
    // The qualifier written before a column of this box.
    QString GetRefName() const;

private:
    TqzSQLDesigner* FOwner;
};

class TqzSQLBuildConnect {
public:
    TqzSQLBuildTable* FromTable = nullptr;
    TqzSQLBuildTable* ToTable = nullptr;
    QString FromColumn;
    QString ToColumn;
    TqzSQLBuildConnectType ConnectType = TqzSQLBuildConnectType::ctEQ;
    TqzSQLBuildJoinType JoinType = TqzSQLBuildJoinType::jtInner;
    std::array<QPoint, 4> FLines{};  // canvas content coordinates

    // Recomputes FLines; scroll is the canvas's current scroll position.
    void CalcLines(QPoint scroll);
    // Whether a point (canvas content coordinates) lies on the line.
    bool HitTest(QPoint contentPoint) const;
    // The label drawn on the middle segment.
    QString Label() const;
};

// The point test of one join line: within about a pixel of the unbounded line
// through any of its three segments; a segment of zero length never hits.
bool LineHitTest(const std::array<QPoint, 4>& lines, QPoint p);
// The comparison symbol seen from the left box, with "(+)" on the optional side.
QString ConnectLabel(TqzSQLBuildConnectType type, TqzSQLBuildJoinType join, bool mirrored);
// The next free alias after the taken ones: a..z, aa..az, aaa...
QString NextFreeAlias(const QStringList& taken);
// Where a new box of the given bounds goes so that it overlaps none of others.
QRect PlaceBox(QRect r, const QVector<QRect>& others, int canvasWidth);

// The model.
class TqzSQLDesigner {
public:
    // The columns of a table (synonyms resolved), key columns flagged.
    using TColumnReader =
        std::function<QVector<TqzSQLBuildColumn>(const QString& schema, const QString& name)>;
    // The column names of an inline view's inner text.
    using TInlineReader = std::function<QStringList(const QString& innerText)>;
    using TRowList = QVector<QStringList>;

    TqzSQLDesigner();
    ~TqzSQLDesigner();
    TqzSQLDesigner(const TqzSQLDesigner&) = delete;
    TqzSQLDesigner& operator=(const TqzSQLDesigner&) = delete;

    // --- connection facts and services
    QString UserName;            // the login user (exact case)
    TColumnReader ColumnReader;  // reads a box's columns; none leaves boxes empty
    TInlineReader InlineReader;
    sqltext::SqlFormatOptions FormatOptions;
    int CanvasWidth = 1024;
    int DefaultBoxHeight = 120;

    // --- the design
    sqltext::TqzSQLType SQLType() const { return FSQLType; }
    void SetSQLType(sqltext::TqzSQLType kind);
    QString ViewName;
    bool SQLDesign = false;

    const std::vector<std::unique_ptr<TqzSQLBuildTable>>& Tables() const { return FTables; }
    const std::vector<std::unique_ptr<TqzSQLBuildConnect>>& Connects() const { return FConnects; }
    TqzSQLBuildTable* Selected() const { return FSelected; }
    void SetSelected(TqzSQLBuildTable* box) { FSelected = box; }

    void Clear();
    QString GetNewAlias() const;
    TqzSQLBuildTable* AddTable(const QString& name);
    TqzSQLBuildTable* AddTable(const QString& name, const QString& alias);
    // Removes a box with its joins and (unless regenerating is off) its grid rows.
    void RemoveTable(TqzSQLBuildTable* box, bool regenerate = true);
    TqzSQLBuildConnect* AddConnect(TqzSQLBuildTable* from, TqzSQLBuildTable* to, const QString& fromColumn,
                                   const QString& toColumn);
    void RemoveConnect(TqzSQLBuildConnect* connect);
    TqzSQLBuildTable* FindTable(const QString& alias, const QString& column) const;
    TqzSQLBuildConnect* ConnectAt(QPoint contentPoint) const;

    // --- the grid (row 0 holds the captions; the last row is always empty)
    TRowList Grid;
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    bool CellEmpty(int col, int row) const { return Cell(col, row).trimmed().isEmpty(); }
    int RowCount() const { return int(Grid.size()); }
    void ClearGrid();
    void AppendEmptyRow();
    // Adds column rows at the end (double click on a column list, drop on the grid).
    void AddColumnRows(TqzSQLBuildTable* box, const QStringList& columns);
    // The pick list of grid column 0.
    QStringList PickColumns() const;
    // The set-edit-text rule of the grid; returns whether the SQL was rewritten.
    bool GridCellEdited(int col, int row);
    // The alias edit's change: renames the references in columns 0 and 6. False
    // when the new alias is another box's: the references are left for a later
    // change, since renaming them now would merge them with that box's.
    bool AliasChanged(TqzSQLBuildTable* box, const QString& prevAlias);

    // --- the editor text
    QString Text;      // what the editor holds
    QString FSaveSQL;  // the text after the last synchronisation
    bool TextModified = false;
    bool Stale() const { return Text != FSaveSQL; }

    // Builds the statement, formats it and puts it into Text. Nothing while
    // SQLDesign is on.
    void DesignToSQL();
    // The statement before formatting, as lines; rewrites the sort columns.
    QStringList BuildSQLLines();
    // Rebuilds the design from Text when it differs from FSaveSQL. Throws
    // ESQLParseError with the refusal text for a statement the builder cannot
    // show (the design is then empty); errors of the column reader pass through.
    void SQLToDesign();

    // Raised after the SQL was rewritten and after the design was rebuilt.
    std::function<void()> OnChanged;

private:
    void readConditions(QStringList tokens, bool having);
    void completeCondition(QString L, QString O, QString R, bool leftOuter, bool rightOuter, bool having);
    // The grid row of a condition that is not a join.
    void addConditionRow(QString L, QString O, QString R, bool having);
    int findRow(const QString& text) const;
    void fillLastRow(const QStringList& cells);

    sqltext::TqzSQLType FSQLType = sqltext::TqzSQLType::sqltSelect;
    std::vector<std::unique_ptr<TqzSQLBuildTable>> FTables;
    std::vector<std::unique_ptr<TqzSQLBuildConnect>> FConnects;
    TqzSQLBuildTable* FSelected = nullptr;
};

}  // namespace qzo::sql
