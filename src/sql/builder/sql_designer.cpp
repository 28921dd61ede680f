#include "sql/builder/sql_designer.h"

#include "app/text_services.h"

#include <algorithm>
#include <cstdlib>

#include <QScopeGuard>

using namespace qzo::sqltext;

using namespace qzo::app;

namespace qzo::sql {

namespace {

const QStringList kJoinOps = {QStringLiteral("="), QStringLiteral(">"),  QStringLiteral(">="),
                              QStringLiteral("<"), QStringLiteral("<="), QStringLiteral("!="),
                              QStringLiteral("<>")};

TqzSQLBuildConnectType joinTypeOf(const QString& op) {
    static const TqzSQLBuildConnectType types[] = {TqzSQLBuildConnectType::ctEQ, TqzSQLBuildConnectType::ctGT,
                                                   TqzSQLBuildConnectType::ctGE, TqzSQLBuildConnectType::ctLT,
                                                   TqzSQLBuildConnectType::ctLE, TqzSQLBuildConnectType::ctNE,
                                                   TqzSQLBuildConnectType::ctNE};
    return types[kJoinOps.indexOf(op)];
}

bool isConditionOp(const QString& op) {
    const QString u = op.toUpper();
    return kJoinOps.contains(u) || u == QLatin1String("IS") || u == QLatin1String("IN") ||
           u == QLatin1String("LIKE") || u == QLatin1String("BETWEEN");
}

QString oneLine(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text.trimmed();
}

// A name as the dictionary holds it: a quoted one unquoted, any other in upper
// case, since the server reads unquoted names so.
QString identifierName(const QString& text) {
    const QString name = text.trimmed();
    return name.startsWith(QLatin1Char('"')) ? UnquoteName(name) : name.toUpper();
}

// Splits "q.c" at the first "." into unquoted qualifier and the column's name.
void splitRef(const QString& text, QString& qualifier, QString& column) {
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        qualifier.clear();
        column = identifierName(text);
        return;
    }
    qualifier = UnquoteName(text.left(dot).trimmed());
    column = identifierName(text.mid(dot + 1));
}

// Conditions are joined by AND, so one holding OR outside parentheses and quotes
// must be enclosed, or the statement read back would mean something else.
bool hasTopLevelOr(const QString& text) {
    int depth = 0;
    QChar quote;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            quote = c;
        else if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (depth == 0 && (c == QLatin1Char('O') || c == QLatin1Char('o')) && i + 1 < text.size() &&
                 text.at(i + 1).toUpper() == QLatin1Char('R')) {
            const bool startOk =
                i == 0 || !(text.at(i - 1).isLetterOrNumber() || text.at(i - 1) == QLatin1Char('_') ||
                            text.at(i - 1) == QLatin1Char('.') || text.at(i - 1) == QLatin1Char('$') ||
                            text.at(i - 1) == QLatin1Char('#'));
            const bool endOk = i + 2 >= text.size() ||
                               !(text.at(i + 2).isLetterOrNumber() || text.at(i + 2) == QLatin1Char('_') ||
                                 text.at(i + 2) == QLatin1Char('$') || text.at(i + 2) == QLatin1Char('#'));
            if (startOk && endOk)
                return true;
        }
    }
    return false;
}

QString conditionItem(const QString& column, const QString& condition) {
    const QString whole = column + QLatin1Char(' ') + condition;
    if (hasTopLevelOr(whole))
        return QStringLiteral("  (") + whole.trimmed() + QStringLiteral(") AND ");
    return QStringLiteral("  ") + whole + QStringLiteral(" AND ");
}

bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

// Replaces the qualifier "from" (ending in ".") by "to" where it starts a
// reference, never inside a literal, a quoted name or a longer name, so that
// renaming alias a leaves 'a.%' and data.X as they were typed.
QString replaceQualifier(const QString& text, const QString& from, const QString& to) {
    QString result;
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        const bool starts = i == 0 || !(isNameChar(text.at(i - 1)) || text.at(i - 1) == QLatin1Char('.') ||
                                        text.at(i - 1) == QLatin1Char('"'));
        if (starts && !from.isEmpty() &&
            QStringView(text).mid(i, from.size()).compare(from, Qt::CaseInsensitive) == 0) {
            result += to;
            i += int(from.size());
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype end = text.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? text.size() : end + 1;
            result += text.mid(i, stop - i);
            i = int(stop);
            continue;
        }
        result += c;
        ++i;
    }
    return result;
}

// A FROM entry as the dictionary names it: each part of schema.name unquoted
// when quoted, else in upper case as the server reads it.
QString dictionaryTableName(const QString& name) {
    int dot = -1;
    bool quoted = false;
    for (int i = 0; i < name.size() && dot < 0; ++i) {
        if (name.at(i) == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && name.at(i) == QLatin1Char('.'))
            dot = i;
    }
    if (dot < 0)
        return identifierName(name);
    return identifierName(name.left(dot)) + QLatin1Char('.') + identifierName(name.mid(dot + 1));
}

}  // namespace

const QStringList& PickGroupType() {
    static const QStringList list = {QString(),
                                     kGroupBy,
                                     kHaving,
                                     QStringLiteral("AVG"),
                                     QStringLiteral("COUNT"),
                                     QStringLiteral("MAX"),
                                     QStringLiteral("MEDIAN"),
                                     QStringLiteral("MIN"),
                                     QStringLiteral("STDDEV"),
                                     QStringLiteral("STDDEV_POP"),
                                     QStringLiteral("STDDEV_SAMP"),
                                     QStringLiteral("SUM"),
                                     QStringLiteral("VAR_POP"),
                                     QStringLiteral("VAR_SAMP"),
                                     QStringLiteral("VARIANCE")};
    return list;
}

QStringList PickSortType() {
    return {QString(), SortAscText(), SortDescText()};
}

bool IsSelecting(TqzSQLType kind) {
    return kind == TqzSQLType::sqltSelect || kind == TqzSQLType::sqltCreateView;
}

QStringList GridCaptions(TqzSQLType kind) {
    return {QCoreApplication::translate("qzo::sql::TqzSQLDesigner", "項目名/式"),
            IsSelecting(kind) ? QCoreApplication::translate("qzo::sql::TqzSQLDesigner", "別名")
                              : QCoreApplication::translate("qzo::sql::TqzSQLDesigner", "値"),
            QCoreApplication::translate("qzo::sql::TqzSQLDesigner", "表示"),
            QCoreApplication::translate("qzo::sql::TqzSQLDesigner", "ソート"),
            QCoreApplication::translate("qzo::sql::TqzSQLDesigner", "ソート順序"),
            QCoreApplication::translate("qzo::sql::TqzSQLDesigner", "グルーピング"),
            QCoreApplication::translate("qzo::sql::TqzSQLDesigner", "抽出条件")};
}

bool CellApplies(TqzSQLType kind, int col) {
    if (col == gcExpr)
        return true;
    if (IsSelecting(kind))
        return true;
    switch (kind) {
    case TqzSQLType::sqltInsert: return col == gcAlias;
    case TqzSQLType::sqltUpdate: return col == gcAlias || col == gcWhere;
    case TqzSQLType::sqltDelete: return col == gcWhere;
    default: return false;
    }
}

// ---------------------------------------------------------------- boxes

int TqzSQLBuildTable::IndexOfItem(const QString& column) const {
    for (int i = 0; i < Items.size(); ++i)
        if (Items[i].name == column)
            return i;
    return -1;
}

QString TqzSQLBuildTable::HeaderText() const {
    return TableSchema.isEmpty() ? TableName : TableSchema + QLatin1Char('.') + TableName;
}

QString TqzSQLBuildTable::GetSchema() const {
    const QString schema = TableSchema.trimmed();
    if (schema.isEmpty() || schema == FOwner->UserName)
        return {};
    return QuoteName(schema) + QLatin1Char('.');
}

QString TqzSQLBuildTable::GetRefName() const {
    if (AliasText.isEmpty())
        // without an alias the FROM entry is the quoted name, and so must be
        // the qualifier, or a lower-case name would not be found
        return IsSelecting(FOwner->SQLType()) && !IsInlineView() ? QuoteName(TableName) + QLatin1Char('.')
                                                                 : QString();
    return AliasText + QLatin1Char('.');
}

// ---------------------------------------------------------------- joins

QString ConnectLabel(TqzSQLBuildConnectType type, TqzSQLBuildJoinType join, bool mirrored) {
    static const char* normal[] = {"=", ">", ">=", "<", "<=", "!="};
    static const char* mirror[] = {"=", "<", "<=", ">", ">=", "!="};
    const QString symbol = QString::fromLatin1((mirrored ? mirror : normal)[int(type)]);
    const QString plus = QStringLiteral("(+)");
    const QString blank = QStringLiteral(" ");
    if (join == TqzSQLBuildJoinType::jtInner)
        return blank + symbol + blank;
    const bool after = (join == TqzSQLBuildJoinType::jtLeftOuter) != mirrored;
    return after ? blank + symbol + plus : plus + symbol + blank;
}

bool LineHitTest(const std::array<QPoint, 4>& lines, QPoint p) {
    for (int i = 0; i < 3; ++i) {
        const qint64 dx = lines[i + 1].x() - lines[i].x();
        const qint64 dy = lines[i + 1].y() - lines[i].y();
        if (dx == 0 && dy == 0)
            continue;
        const qint64 cross = std::llabs((lines[i].x() - p.x()) * dy - (lines[i].y() - p.y()) * dx);
        const qint64 ax = std::llabs(dx), ay = std::llabs(dy);
        if (cross < std::max(ax, ay) + std::min(ax, ay) / 2)
            return true;
    }
    return false;
}

void TqzSQLBuildConnect::CalcLines(QPoint scroll) {
    auto endY = [&](const TqzSQLBuildTable* box, const QString& column, int& y) {
        const int index = box->IndexOfItem(column);
        if (index < 0)
            return;
        int top = (index - box->TopIndex) * box->ItemHeight;
        int bottom = top + box->ItemHeight;
        top = std::clamp(top, 0, box->ListClientHeight);
        bottom = std::clamp(bottom, 0, box->ListClientHeight);
        y = scroll.y() + box->Bounds.top() + box->ListTop + top + (bottom - top) / 2 + 4;
    };
    int y0 = FLines[0].y(), y3 = FLines[3].y();
    endY(FromTable, FromColumn, y0);
    endY(ToTable, ToColumn, y3);
    const QRect f = FromTable->Bounds, t = ToTable->Bounds;
    int x0, x1, x2, x3;
    if (t.left() < f.left()) {
        x0 = f.left() + scroll.x();
        x3 = t.left() + t.width() + scroll.x();
        x1 = x0 - 16;
        x2 = x3 + 16;
    } else {
        x0 = f.left() + f.width() + scroll.x();
        x3 = t.left() + scroll.x();
        x1 = x0 + 16;
        x2 = x3 - 16;
    }
    FLines = {QPoint(x0, y0), QPoint(x1, y0), QPoint(x2, y3), QPoint(x3, y3)};
}

bool TqzSQLBuildConnect::HitTest(QPoint contentPoint) const {
    return LineHitTest(FLines, contentPoint);
}

QString TqzSQLBuildConnect::Label() const {
    return ConnectLabel(ConnectType, JoinType, ToTable->Bounds.left() < FromTable->Bounds.left());
}

// ---------------------------------------------------------------- placement and aliases

QString NextFreeAlias(const QStringList& taken) {
    QString candidate = QStringLiteral("a");
    while (taken.contains(candidate)) {
        if (candidate.endsWith(QLatin1Char('z'))) {
            candidate[candidate.size() - 1] = QLatin1Char('a');
            candidate += QLatin1Char('a');
        } else {
            candidate[candidate.size() - 1] = QChar(candidate.at(candidate.size() - 1).unicode() + 1);
        }
    }
    return candidate;
}

QRect PlaceBox(QRect r, const QVector<QRect>& others, int canvasWidth) {
    bool moved = true;
    while (moved) {
        moved = false;
        for (const QRect& o : others) {
            if (!o.intersects(r))
                continue;
            r.translate(150, 0);
            if (r.left() > canvasWidth)
                r.moveTo(16, r.top() + 176);
            moved = true;
            break;
        }
    }
    return r;
}

// ---------------------------------------------------------------- the designer

TqzSQLDesigner::TqzSQLDesigner() {
    ClearGrid();
}

TqzSQLDesigner::~TqzSQLDesigner() {
    Clear();
}

void TqzSQLDesigner::SetSQLType(TqzSQLType kind) {
    if (kind == FSQLType)
        return;
    FSQLType = kind;
    if (!SQLDesign) {
        SQLDesign = true;
        Clear();
        ClearGrid();
        Text.clear();
        FSaveSQL.clear();
        SQLDesign = false;
    }
    if (!Grid.isEmpty())
        Grid[0] = GridCaptions(kind);
}

void TqzSQLDesigner::Clear() {
    FSelected = nullptr;
    FConnects.clear();
    FTables.clear();
}

QString TqzSQLDesigner::GetNewAlias() const {
    QStringList taken;
    for (const auto& box : FTables)
        taken << box->Alias();
    return NextFreeAlias(taken);
}

TqzSQLBuildTable* TqzSQLDesigner::AddTable(const QString& name) {
    return AddTable(name, IsSelecting(FSQLType) ? GetNewAlias() : QString());
}

TqzSQLBuildTable* TqzSQLDesigner::AddTable(const QString& name, const QString& alias) {
    auto owned = std::make_unique<TqzSQLBuildTable>(this);
    TqzSQLBuildTable* box = owned.get();
    box->Bounds = QRect(16, 16, 120, DefaultBoxHeight);
    QVector<QRect> others;
    for (const auto& other : FTables)
        others << other->Bounds;
    FTables.push_back(std::move(owned));
    box->SetAlias(alias);
    box->Bounds = PlaceBox(box->Bounds, others, CanvasWidth);

    const QString text = TrimBlank(name);
    const bool selecting = IsSelecting(FSQLType);
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'))) {
        box->TableName = text;
        if (selecting)
            box->Items << TqzSQLBuildColumn{QStringLiteral("*"), false};
        if (InlineReader)
            for (const QString& column : InlineReader(text.mid(1, text.size() - 2)))
                box->Items << TqzSQLBuildColumn{column, false};
        return box;
    }
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        box->TableSchema = UserName;
        box->TableName = text;
    } else {
        box->TableSchema = text.left(dot);
        box->TableName = text.mid(dot + 1);
    }
    if (selecting)
        box->Items << TqzSQLBuildColumn{QStringLiteral("*"), false};
    if (ColumnReader)
        box->Items += ColumnReader(box->TableSchema, box->TableName);
    return box;
}

void TqzSQLDesigner::RemoveTable(TqzSQLBuildTable* box, bool regenerate) {
    if (FSelected == box)
        FSelected = nullptr;
    for (int i = int(FConnects.size()) - 1; i >= 0; --i)
        if (FConnects[size_t(i)]->FromTable == box || FConnects[size_t(i)]->ToTable == box)
            FConnects.erase(FConnects.begin() + i);
    const QString prefix = box->GetRefName().isEmpty() ? box->Alias() + QLatin1Char('.') : box->GetRefName();
    auto it = std::find_if(FTables.begin(), FTables.end(), [&](const auto& p) { return p.get() == box; });
    if (it != FTables.end())
        FTables.erase(it);
    if (!regenerate)
        return;
    for (int row = RowCount() - 1; row >= 1; --row)
        if (Cell(gcExpr, row).trimmed().startsWith(prefix))
            Grid.remove(row);
    DesignToSQL();
}

TqzSQLBuildConnect* TqzSQLDesigner::AddConnect(TqzSQLBuildTable* from, TqzSQLBuildTable* to,
                                               const QString& fromColumn, const QString& toColumn) {
    auto c = std::make_unique<TqzSQLBuildConnect>();
    c->FromTable = from;
    c->ToTable = to;
    c->FromColumn = fromColumn;
    c->ToColumn = toColumn;
    FConnects.push_back(std::move(c));
    return FConnects.back().get();
}

void TqzSQLDesigner::RemoveConnect(TqzSQLBuildConnect* connect) {
    auto it =
        std::find_if(FConnects.begin(), FConnects.end(), [&](const auto& p) { return p.get() == connect; });
    if (it != FConnects.end())
        FConnects.erase(it);
}

TqzSQLBuildTable* TqzSQLDesigner::FindTable(const QString& alias, const QString& column) const {
    TqzSQLBuildTable* found = nullptr;
    for (const auto& box : FTables)
        if ((alias.isEmpty() || box->Alias().compare(alias, Qt::CaseInsensitive) == 0) &&
            box->HasItem(column))
            found = box.get();
    return found;
}

TqzSQLBuildConnect* TqzSQLDesigner::ConnectAt(QPoint contentPoint) const {
    for (const auto& c : FConnects)
        if (c->HitTest(contentPoint))
            return c.get();
    return nullptr;
}

// ---------------------------------------------------------------- grid

QString TqzSQLDesigner::Cell(int col, int row) const {
    if (row < 0 || row >= Grid.size() || col < 0 || col >= Grid[row].size())
        return {};
    return Grid[row][col];
}

void TqzSQLDesigner::SetCell(int col, int row, const QString& text) {
    if (row < 0 || col < 0 || col >= kGridCols)
        return;
    while (Grid.size() <= row)
        Grid << QStringList(kGridCols, QString());
    Grid[row][col] = text;
}

void TqzSQLDesigner::ClearGrid() {
    Grid = {GridCaptions(FSQLType), QStringList(kGridCols, QString())};
}

void TqzSQLDesigner::AppendEmptyRow() {
    Grid << QStringList(kGridCols, QString());
}

void TqzSQLDesigner::AddColumnRows(TqzSQLBuildTable* box, const QStringList& columns) {
    if (SQLDesign)
        return;
    for (const QString& column : columns) {
        const int row = RowCount() - 1;
        Grid[row] = QStringList(kGridCols, QString());
        SetCell(gcExpr, row, box->GetRefName() + (column == QLatin1String("*") ? column : QuoteName(column)));
        SetCell(gcShow, row, IsSelecting(FSQLType) ? QStringLiteral("1") : QString());
        AppendEmptyRow();
    }
    DesignToSQL();
}

QStringList TqzSQLDesigner::PickColumns() const {
    QStringList list;
    for (const auto& box : FTables)
        for (const TqzSQLBuildColumn& item : box->Items)
            list << box->GetRefName() + (item.name == QLatin1String("*") ? item.name : QuoteName(item.name));
    return list;
}

bool TqzSQLDesigner::GridCellEdited(int col, int row) {
    if (col == gcSort && CellEmpty(gcSort, row))
        SetCell(gcSortNo, row, QString());
    if (col == gcSortNo && CellEmpty(gcSortNo, row))
        SetCell(gcSort, row, QString());
    if (row == RowCount() - 1 && (!CellEmpty(gcExpr, row) || !CellEmpty(gcAlias, row))) {
        AppendEmptyRow();
        if (col != gcShow && IsSelecting(FSQLType))
            SetCell(gcShow, row, QStringLiteral("1"));
    }
    if (SQLDesign)
        return false;
    DesignToSQL();
    return true;
}

bool TqzSQLDesigner::AliasChanged(TqzSQLBuildTable* box, const QString& prevAlias) {
    const QString alias = box->Alias();
    if (alias == prevAlias || SQLDesign || prevAlias.isEmpty())
        return true;
    for (const auto& other : FTables)
        if (other.get() != box && other->Alias().compare(alias, Qt::CaseInsensitive) == 0)
            return false;
    // a box that had no alias was referred to by its quoted name
    QStringList from = {prevAlias + QLatin1Char('.')};
    if (prevAlias == box->TableName && QuoteName(prevAlias) != prevAlias)
        from << QuoteName(prevAlias) + QLatin1Char('.');
    const QString to = box->GetRefName();
    for (int row = 1; row < RowCount(); ++row)
        for (int col : {int(gcExpr), int(gcWhere)}) {
            QString text = Cell(col, row);
            for (const QString& qualifier : from)
                text = replaceQualifier(text, qualifier, to);
            SetCell(col, row, text);
        }
    DesignToSQL();
    return true;
}

// ---------------------------------------------------------------- design to SQL

QStringList TqzSQLDesigner::BuildSQLLines() {
    QStringList lines;
    const bool selecting = IsSelecting(FSQLType);
    const bool hasBox = !FTables.empty();
    // drops the separator of the last item of a clause
    auto endClause = [&](int lastItem, int sepLength) {
        if (lastItem >= 0)
            lines[lastItem].chop(sepLength);
    };
    auto tableText = [](const TqzSQLBuildTable* box) {
        QString text = box->IsInlineView() ? box->TableName : box->GetSchema() + QuoteName(box->TableName);
        if (box->Alias() != box->TableName)
            text += QLatin1Char(' ') + box->Alias();
        return text;
    };
    const int rows = RowCount();

    if (FSQLType == TqzSQLType::sqltCreateView)
        lines << QStringLiteral("CREATE VIEW ") + ViewName + QStringLiteral(" AS");
    if (selecting) {
        if (hasBox)
            lines << QStringLiteral("SELECT");
        int last = -1;
        for (int row = 1; row < rows; ++row) {
            if ((CellEmpty(gcExpr, row) && CellEmpty(gcAlias, row)) ||
                Cell(gcShow, row) != QLatin1String("1"))
                continue;
            if (lines.isEmpty())
                lines << QStringLiteral("SELECT");
            const QString group = Cell(gcGroup, row);
            QString expr = Cell(gcExpr, row);
            if (!(CellEmpty(gcGroup, row) || group == kGroupBy || group == kHaving))
                expr = group + QLatin1Char('(') + expr + QLatin1Char(')');
            if (!CellEmpty(gcAlias, row))
                expr += QLatin1Char(' ') + Cell(gcAlias, row);
            lines << QStringLiteral("  ") + expr + QLatin1Char(',');
            last = lines.size() - 1;
        }
        endClause(last, 1);
        if (hasBox) {
            lines << QStringLiteral("FROM");
            for (const auto& box : FTables)
                lines << QStringLiteral("  ") + tableText(box.get()) + QLatin1Char(',');
            endClause(lines.size() - 1, 1);
        }
    }
    if (hasBox && FSQLType == TqzSQLType::sqltInsert) {
        lines << QStringLiteral("INSERT INTO ") + tableText(FTables.front().get());
        // Values go by position: once one row names its column, a value without
        // one would land in the next row's column, so such rows are left out.
        bool named = false;
        for (int row = 1; row < rows; ++row)
            named = named || (!CellEmpty(gcAlias, row) && !CellEmpty(gcExpr, row));
        QString columns, values;
        for (int row = 1; row < rows; ++row) {
            if (CellEmpty(gcAlias, row) || (named && CellEmpty(gcExpr, row)))
                continue;
            if (!CellEmpty(gcExpr, row)) {
                if (!columns.isEmpty())
                    columns += QStringLiteral(", ");
                columns += Cell(gcExpr, row);
            }
            if (!values.isEmpty())
                values += QStringLiteral(", ");
            values += Cell(gcAlias, row);
        }
        if (!columns.isEmpty())
            lines << QStringLiteral("  (") + columns + QLatin1Char(')');
        if (!values.isEmpty())
            lines << QStringLiteral("  VALUES(") + values + QLatin1Char(')');
    }
    if (hasBox && FSQLType == TqzSQLType::sqltUpdate) {
        lines << QStringLiteral("UPDATE ") + tableText(FTables.front().get()) + QStringLiteral(" SET");
        int last = -1;
        for (int row = 1; row < rows; ++row) {
            if (CellEmpty(gcExpr, row) || CellEmpty(gcAlias, row))
                continue;
            lines << QStringLiteral("  ") + Cell(gcExpr, row) + QStringLiteral(" = ") + Cell(gcAlias, row) +
                         QLatin1Char(',');
            last = lines.size() - 1;
        }
        endClause(last, 1);
    }
    if (hasBox && FSQLType == TqzSQLType::sqltDelete)
        lines << QStringLiteral("DELETE FROM ") + tableText(FTables.front().get());

    const bool conditions =
        selecting || FSQLType == TqzSQLType::sqltUpdate || FSQLType == TqzSQLType::sqltDelete;
    if (conditions) {
        static const char* cmp[] = {" = ", " > ", " >= ", " < ", " <= ", " != "};
        int last = -1;
        if (!FConnects.empty())
            lines << QStringLiteral("WHERE");
        for (const auto& c : FConnects) {
            QString text = c->FromTable->GetRefName() + QuoteName(c->FromColumn);
            if (c->JoinType == TqzSQLBuildJoinType::jtRightOuter)
                text += QStringLiteral("(+)");
            text += QString::fromLatin1(cmp[int(c->ConnectType)]);
            text += c->ToTable->GetRefName() + QuoteName(c->ToColumn);
            if (c->JoinType == TqzSQLBuildJoinType::jtLeftOuter)
                text += QStringLiteral("(+)");
            lines << QStringLiteral("  ") + text + QStringLiteral(" AND ");
            last = lines.size() - 1;
        }
        for (int row = 1; row < rows; ++row) {
            const QString group = Cell(gcGroup, row);
            if (CellEmpty(gcWhere, row) || group == kGroupBy || group == kHaving)
                continue;
            if (last < 0)
                lines << QStringLiteral("WHERE");
            lines << conditionItem(Cell(gcExpr, row), Cell(gcWhere, row));
            last = lines.size() - 1;
        }
        endClause(last, 5);
    }
    if (selecting) {
        QStringList groups;
        for (int row = 1; row < rows; ++row)
            if (!CellEmpty(gcExpr, row) && Cell(gcGroup, row) == kGroupBy)
                groups << Cell(gcExpr, row);
        if (!groups.isEmpty())
            lines << QStringLiteral("GROUP BY ") + groups.join(QLatin1Char(','));
    }
    if (conditions) {
        int last = -1;
        for (int row = 1; row < rows; ++row) {
            const QString group = Cell(gcGroup, row);
            if (CellEmpty(gcWhere, row) || !(group == kGroupBy || group == kHaving))
                continue;
            if (last < 0)
                lines << QStringLiteral("HAVING");
            lines << conditionItem(Cell(gcExpr, row), Cell(gcWhere, row));
            last = lines.size() - 1;
        }
        endClause(last, 5);
    }
    if (selecting) {
        std::vector<std::pair<QString, int>> keys;
        for (int row = 1; row < rows; ++row) {
            if ((CellEmpty(gcExpr, row) && CellEmpty(gcAlias, row)) ||
                (CellEmpty(gcSortNo, row) && CellEmpty(gcSort, row)))
                continue;
            QString digits;
            for (QChar ch : Cell(gcSortNo, row).trimmed())
                if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
                    digits += ch;
            if (!digits.isEmpty() || !CellEmpty(gcSort, row)) {
                bool ok = false;
                int value = digits.toInt(&ok);
                if (digits.isEmpty() || !ok)
                    value = 99999;
                keys.emplace_back(QString::asprintf("%.5d", value), row);
            }
            SetCell(gcSortNo, row, QString());
        }
        if (!keys.empty()) {
            std::stable_sort(keys.begin(), keys.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            QStringList items;
            int n = 0;
            for (const auto& [key, row] : keys) {
                QString item = CellEmpty(gcAlias, row) ? Cell(gcExpr, row) : Cell(gcAlias, row);
                if (Cell(gcSort, row) == SortDescText())
                    item += QStringLiteral(" DESC");
                if (CellEmpty(gcSort, row))
                    SetCell(gcSort, row, SortAscText());
                SetCell(gcSortNo, row, QString::number(++n));
                items << item;
            }
            lines << QStringLiteral("ORDER BY ") + items.join(QLatin1Char(','));
        }
    }
    return lines;
}

void TqzSQLDesigner::DesignToSQL() {
    if (SQLDesign)
        return;
    SQLDesign = true;
    const auto finish = qScopeGuard([this] {
        if (!TextModified && !Text.isEmpty())
            TextModified = true;
        FSaveSQL = Text;
        SQLDesign = false;
    });
    Text.clear();
    const QStringList lines = BuildSQLLines();
    Text = lines.join(QStringLiteral("\r\n"));
    Text = FormatSQLText(Text, FormatOptions);
    if (OnChanged)
        OnChanged();
}

// ---------------------------------------------------------------- SQL to design

int TqzSQLDesigner::findRow(const QString& text) const {
    for (int col : {int(gcAlias), int(gcExpr)})
        for (int row = 1; row < RowCount(); ++row)
            if (Cell(col, row).compare(text, Qt::CaseInsensitive) == 0)
                return row;
    return -1;
}

void TqzSQLDesigner::fillLastRow(const QStringList& cells) {
    const int row = RowCount() - 1;
    Grid[row] = cells;
    while (Grid[row].size() < kGridCols)
        Grid[row] << QString();
    AppendEmptyRow();
}

void TqzSQLDesigner::completeCondition(QString L, QString O, QString R, bool leftOuter, bool rightOuter,
                                       bool having) {
    if (!having) {
        // L and R carry their outer marks where they stood; a join keeps them as its type
        const QString plus = QStringLiteral("(+)");
        QString lq, lc, rq, rc;
        splitRef(rightOuter && L.endsWith(plus) ? L.chopped(plus.size()) : L, lq, lc);
        splitRef(leftOuter && R.endsWith(plus) ? R.chopped(plus.size()) : R, rq, rc);
        TqzSQLBuildTable* lt = FindTable(lq, lc);
        TqzSQLBuildTable* rt = FindTable(rq, rc);
        if (lt && rt && kJoinOps.contains(O)) {
            TqzSQLBuildConnect* c = AddConnect(lt, rt, lc, rc);
            c->ConnectType = joinTypeOf(O);
            if (leftOuter)
                c->JoinType = TqzSQLBuildJoinType::jtLeftOuter;
            if (rightOuter)
                c->JoinType = TqzSQLBuildJoinType::jtRightOuter;
            return;
        }
    }
    addConditionRow(L, O, R, having);
}

void TqzSQLDesigner::addConditionRow(QString L, QString O, QString R, bool having) {
    if (!isConditionOp(O)) {
        L = L + QLatin1Char(' ') + O + QLatin1Char(' ') + R;
        O.clear();
        R.clear();
    }
    const int row = findRow(L);
    const QString group = Cell(gcGroup, row);
    if (row >= 1 && CellEmpty(gcWhere, row) && (!having || group.isEmpty() || group == kGroupBy)) {
        SetCell(gcWhere, row, oneLine(O + QLatin1Char(' ') + R));
        if (having && group.isEmpty())
            SetCell(gcGroup, row, kHaving);
        return;
    }
    QStringList cells(kGridCols, QString());
    if (!L.isEmpty() && !O.isEmpty() && !R.isEmpty()) {
        cells[gcExpr] = oneLine(L);
        cells[gcWhere] = oneLine(O + QLatin1Char(' ') + R);
    } else {
        cells[gcWhere] = oneLine(L + QLatin1Char(' ') + O + QLatin1Char(' ') + R);
    }
    if (having)
        cells[gcGroup] = kHaving;
    fillLastRow(cells);
}

namespace {

// Whether a condition's tokens hold OR outside parentheses: its ANDs then bind
// inside the ORs, and splitting at them would change which rows it selects.
bool tokensHaveTopLevelOr(const QStringList& tokens) {
    int depth = 0;
    for (const QString& t : tokens) {
        if (t.startsWith(QLatin1Char('\'')) || t.startsWith(QLatin1Char('"')))
            continue;
        if (depth == 0 && t.compare(QLatin1String("OR"), Qt::CaseInsensitive) == 0)
            return true;
        depth += int(t.count(QLatin1Char('('))) - int(t.count(QLatin1Char(')')));
    }
    return false;
}

}  // namespace

void TqzSQLDesigner::readConditions(QStringList tokens, bool having) {
    if (tokensHaveTopLevelOr(tokens)) {
        // One row, read as it stands: a first word, an operator and the rest.
        int i = 0;
        QString L = tokens.value(i++);
        while (i < tokens.size() &&
               (L.endsWith(QLatin1Char('.')) || tokens.at(i).startsWith(QLatin1Char('.'))))
            L += tokens.at(i++);
        const QString O = tokens.value(i++);
        addConditionRow(L, O, tokens.mid(i).join(QLatin1Char(' ')), having);
        return;
    }
    tokens << QStringLiteral("AND");
    QString L, O, R;
    bool leftOuter = false, rightOuter = false, between = false;
    const QString plus = QStringLiteral("(+)");
    auto collect = [&](const QString& T) {
        if (having) {
            if (L.isEmpty())
                L = T;
            else if (O.isEmpty())
                O = T;
            else if (R.isEmpty())
                R = T;
            else
                R += QLatin1Char(' ') + T;
            return;
        }
        if (L.isEmpty() || L.endsWith(QLatin1Char('.')))
            L += T;
        else if (O.isEmpty()) {
            if (T == plus) {
                rightOuter = true;
                L += T;
            } else {
                O = T;
            }
        } else if (R.isEmpty())
            R = T;
        else if (T == plus) {
            leftOuter = true;
            R += T;
        } else
            R += QLatin1Char(' ') + T;
    };
    for (const QString& T : tokens) {
        const QString u = T.toUpper();
        if (u == QLatin1String("BETWEEN")) {
            between = true;
            collect(T);
        } else if (u == QLatin1String("AND") && between) {
            between = false;
            collect(T);
        } else if (u == QLatin1String("AND")) {
            if (!L.isEmpty() || !O.isEmpty() || !R.isEmpty())
                completeCondition(L, O, R, leftOuter, rightOuter, having);
            L.clear();
            O.clear();
            R.clear();
            leftOuter = rightOuter = false;
        } else {
            collect(T);
        }
    }
}

namespace {

// The words of a statement outside literals, quoted names and parentheses,
// upper-cased, with the position of each in positions when given; qualified
// names and bind names are left out.
QStringList topLevelWords(const QString& sql, QVector<int>* positions = nullptr) {
    QStringList words;
    int depth = 0;
    for (int i = 0; i < sql.size();) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype end = sql.indexOf(c, i + 1);
            i = end < 0 ? int(sql.size()) : int(end) + 1;
        } else if (c == QLatin1Char('(')) {
            ++depth, ++i;
        } else if (c == QLatin1Char(')')) {
            --depth, ++i;
        } else if (isNameChar(c)) {
            const int start = i;
            while (i < sql.size() && isNameChar(sql.at(i)))
                ++i;
            const QChar before = start > 0 ? sql.at(start - 1) : QChar();
            if (depth == 0 && before != QLatin1Char('.') && before != QLatin1Char(':')) {
                words << sql.mid(start, i - start).toUpper();
                if (positions)
                    *positions << start;
            }
        } else {
            ++i;
        }
    }
    return words;
}

// Whether a statement holds a clause that the boxes and the grid cannot hold:
// the design would silently drop or garble it on its next rewrite.
bool holdsUnshownClause(const QString& sql, TqzSQLType kind) {
    const QStringList w = topLevelWords(sql);
    auto at = [&](qsizetype i) { return w.value(i); };
    bool ordered = false;
    for (qsizetype i = 0; i < w.size(); ++i) {
        const QString& word = w.at(i);
        if (word == QLatin1String("MINUS") || word == QLatin1String("INTERSECT") ||
            word == QLatin1String("WITH") ||
            (word == QLatin1String("CONNECT") && at(i + 1) == QLatin1String("BY")))
            return true;
        if (word == QLatin1String("OFFSET") &&
            (at(i + 1).startsWith(QLatin1String("ROW")) || at(i + 2).startsWith(QLatin1String("ROW"))))
            return true;
        if (word == QLatin1String("FETCH") &&
            (at(i + 1) == QLatin1String("FIRST") || at(i + 1) == QLatin1String("NEXT")))
            return true;
        if (ordered && word == QLatin1String("NULLS") &&
            (at(i + 1) == QLatin1String("FIRST") || at(i + 1) == QLatin1String("LAST")))
            return true;
        if ((word == QLatin1String("RETURNING") || word == QLatin1String("RETURN")) &&
            w.indexOf(QLatin1String("INTO"), i + 1) > i)
            return true;
        if (kind == TqzSQLType::sqltInsert && word == QLatin1String("SELECT"))
            return true;
        // of the ANSI joins only one inner join with its ON condition has a design
        if ((word == QLatin1String("LEFT") || word == QLatin1String("RIGHT") ||
             word == QLatin1String("FULL") || word == QLatin1String("CROSS") ||
             word == QLatin1String("NATURAL") || word == QLatin1String("OUTER")) &&
            (at(i + 1) == QLatin1String("JOIN") || at(i + 1) == QLatin1String("OUTER") ||
             at(i + 1) == QLatin1String("APPLY")))
            return true;
        if (word == QLatin1String("JOIN") &&
            (w.indexOf(QLatin1String("JOIN"), i + 1) > i || w.indexOf(QLatin1String("USING"), i + 1) > i))
            return true;
        ordered = ordered || word == QLatin1String("ORDER");
    }
    return false;
}

// Whether a FROM entry is a table the design can hold: [schema.]name and an
// alias, each one name; a database link, a flashback or a sample clause is not.
bool isPlainTableEntry(const QString& name, const QString& alias) {
    static const QString ident = QStringLiteral("(?:\"[^\"]+\"|[\\p{L}\\p{N}_$#]+)");
    static const QRegularExpression table(QStringLiteral("^\\s*%1(?:\\s*\\.\\s*%1)?\\s*$").arg(ident));
    static const QRegularExpression single(QStringLiteral("^\\s*(?:%1)?\\s*$").arg(ident));
    return table.match(name).hasMatch() && single.match(alias).hasMatch();
}

// The parser reads an inner join's ON condition and the WHERE clause after it
// as one run of tokens; the WHERE becomes the AND that it means there. False
// when either side holds an OR outside parentheses, which the AND would bind.
bool joinOnWithWhere(QString& sql) {
    QVector<int> at;
    const QStringList w = topLevelWords(sql, &at);
    const qsizetype join = w.indexOf(QLatin1String("JOIN"));
    const qsizetype on = join < 0 ? -1 : w.indexOf(QLatin1String("ON"), join + 1);
    const qsizetype where = on < 0 ? -1 : w.indexOf(QLatin1String("WHERE"), on + 1);
    if (where < 0)
        return true;
    qsizetype end = where + 1;
    while (end < w.size() && !(w.at(end) == QLatin1String("GROUP") || w.at(end) == QLatin1String("ORDER") ||
                               w.at(end) == QLatin1String("HAVING")))
        ++end;
    const int onEnd = at[on] + 2, whereStart = at[where], whereEnd = whereStart + 5;
    const int clauseEnd = end < w.size() ? at[end] : int(sql.size());
    if (hasTopLevelOr(sql.mid(onEnd, whereStart - onEnd)) ||
        hasTopLevelOr(sql.mid(whereEnd, clauseEnd - whereEnd)))
        return false;
    sql.replace(whereStart, 5, QStringLiteral("AND"));
    return true;
}

}  // namespace

void TqzSQLDesigner::SQLToDesign() {
    if (SQLDesign || Text == FSaveSQL)
        return;
    SQLDesign = true;
    const auto finish = qScopeGuard([this] {
        FSaveSQL = Text;
        SQLDesign = false;
    });
    Clear();
    ClearGrid();

    QStringList lines = Text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    DeleteLeadingComments(lines, true);
    if (lines.join(QString()).trimmed().isEmpty())
        return;
    QString sql = lines.join(QStringLiteral("\r\n"));
    sql.replace(QChar(0x3000), QLatin1Char(' '));
    ViewName.clear();
    TqzParseList items, tables, orders;
    QStringList where, groups, having;
    TqzSQLType kind;
    try {
        if (!joinOnWithWhere(sql))
            throw ESQLParseError(RefuseText());
        kind = ParseSQL(sql, items, tables, orders, where, groups, having, RefuseText(), ViewName);
        if (holdsUnshownClause(sql, kind))
            throw ESQLParseError(RefuseText());
        for (int i = 0; i < tables.Count(); ++i)
            if (!tables.GetObjectName(i).trimmed().startsWith(QLatin1Char('(')) &&
                !isPlainTableEntry(tables.GetObjectName(i), tables.GetAlias(i)))
                throw ESQLParseError(RefuseText());
    } catch (const ESQLParseError&) {
        Clear();
        ClearGrid();
        throw;
    }
    SetSQLType(kind);

    for (int i = 0; i < tables.Count(); ++i) {
        QString name = tables.GetObjectName(i);
        if (!name.trimmed().startsWith(QLatin1Char('('))) {
            name = dictionaryTableName(name);
            tables.SetObjectName(i, name);
        }
        AddTable(name, tables.GetAlias(i));
    }

    const bool selecting = IsSelecting(FSQLType);
    Grid.resize(1);
    for (int i = 0; i < items.Count(); ++i) {
        QStringList cells(kGridCols, QString());
        QString expr = items.GetObjectName(i);
        cells[gcAlias] = items.GetAlias(i);
        cells[gcShow] = selecting ? QStringLiteral("1") : QString();
        const QString upper = expr.toUpper();
        for (const QString& choice : PickGroupType()) {
            if (upper.startsWith(choice + QLatin1Char('(')) && upper.endsWith(QLatin1Char(')'))) {
                expr = expr.mid(choice.size() + 1, expr.size() - choice.size() - 2).trimmed();
                cells[gcGroup] = choice;
                break;
            }
        }
        cells[gcExpr] = expr;
        Grid << cells;
    }
    AppendEmptyRow();

    for (const QString& item : groups) {
        int row = -1;
        for (int r = 1; r < RowCount(); ++r)
            if (Cell(gcExpr, r).compare(item, Qt::CaseInsensitive) == 0) {
                row = r;
                break;
            }
        if (row >= 1) {
            SetCell(gcGroup, row, kGroupBy);
        } else {
            QStringList cells(kGridCols, QString());
            cells[gcExpr] = item;
            cells[gcGroup] = kGroupBy;
            fillLastRow(cells);
        }
    }

    readConditions(where, false);
    readConditions(having, true);

    for (int i = 0; i < orders.Count(); ++i) {
        const QString expr = orders.GetObjectName(i);
        const QString direction = orders.GetAlias(i).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0
                                      ? SortDescText()
                                      : SortAscText();
        const int row = findRow(expr);
        if (row >= 1) {
            SetCell(gcSort, row, direction);
            SetCell(gcSortNo, row, QString::number(i + 1));
        } else {
            QStringList cells(kGridCols, QString());
            cells[gcExpr] = expr;
            cells[gcSort] = direction;
            cells[gcSortNo] = QString::number(i + 1);
            fillLastRow(cells);
        }
    }
    Grid[RowCount() - 1] = QStringList(kGridCols, QString());
    if (OnChanged)
        OnChanged();
}

}  // namespace qzo::sql
