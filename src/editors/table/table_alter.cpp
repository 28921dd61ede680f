#include "editors/table/table_alter.h"

#include "app/server_release.h"
#include "app/text_services.h"
#include "editors/table/table_sql.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

using namespace qzo::app;

namespace qzo::editors::table {

namespace {

bool Blank(const QString& s) {
    return TrimBlank(s).isEmpty();
}

// The quoted name left-aligned in 31 characters, and one blank more unless the
// field ends with one.
QString PieceName(const QString& name) {
    QString text = QuoteName(name);
    if (text.size() < 31)
        text += QString(31 - text.size(), QLatin1Char(' '));
    if (!text.endsWith(QLatin1Char(' ')))
        text += QLatin1Char(' ');
    return text;
}

// The identifier the server sees for a name as the statements write it.
QString ServerName(const QString& name) {
    const QString quoted = QuoteName(name);
    return quoted.startsWith(QLatin1Char('"')) ? UnquoteName(quoted) : quoted.toUpper();
}

// The renames in an order the server takes: a column gives its name up before
// another one takes it, and names passed round in a ring go through a free
// name first.
QVector<QPair<QString, QString>> OrderedRenames(QVector<QPair<QString, QString>> pending,
                                                const QStringList& taken) {
    QVector<QPair<QString, QString>> ordered;
    QStringList used;
    for (const QString& name : taken)
        used << ServerName(name);
    int spare = 0;
    while (!pending.isEmpty()) {
        int next = -1;
        for (int i = 0; i < pending.size() && next < 0; ++i) {
            const QString target = ServerName(pending.at(i).second);
            bool held = false;
            for (int j = 0; j < pending.size() && !held; ++j)
                held = j != i && ServerName(pending.at(j).first) == target;
            if (!held)
                next = i;
        }
        if (next < 0) {
            QString free;
            do
                free = QStringLiteral("RENAME$%1").arg(++spare);
            while (used.contains(free));
            used << free;
            ordered << qMakePair(pending.first().first, free);
            pending.first().first = free;
            continue;
        }
        ordered << pending.takeAt(next);
    }
    return ordered;
}

bool IsLobType(const QString& type) {
    const QString upper = type.toUpper();
    return upper == QLatin1String("NCLOB") || upper == QLatin1String("CLOB") ||
           upper == QLatin1String("BLOB") || upper == QLatin1String("BFILE");
}

// A type change the server makes in place only from LONG to its LOB: any
// other change to or from a LOB is refused and needs the copy.
bool LobTypeChangeNeedsCopy(const TGridRow& r) {
    if (!r.Changed(tcType))
        return false;
    const QString from = r.saved.value(tcType).toUpper(), to = r.cells.value(tcType).toUpper();
    if (!IsLobType(from) && !IsLobType(to))
        return false;
    const bool longToLob =
        (from == QLatin1String("LONG") && (to == QLatin1String("CLOB") || to == QLatin1String("NCLOB"))) ||
        (from == QLatin1String("LONG RAW") && to == QLatin1String("BLOB"));
    return !longToLob;
}

}  // namespace

QStringList AlterSource(const TAlterInput& in, QString* pkColOut) {
    QStringList out;
    const QString table = in.prefix + QuoteName(in.name);
    const QString full = QuoteName(in.schema) + QLatin1Char('.') + QuoteName(in.name);
    auto named = [](const TGridRow& r) { return !r.cells.value(tcName).isEmpty(); };
    const QString one = QStringLiteral("1");

    bool keyChanged = false;
    for (const TGridRow& r : in.rows) {
        if (!named(r))
            continue;
        if ((r.loadPos != 0 && r.Changed(tcKey)) || (r.loadPos == 0 && r.cells.value(tcKey) == one)) {
            keyChanged = true;
            break;
        }
    }
    if (keyChanged)
        for (const TTreeNodeInfo& n : in.nodes)
            if (n.image == kImgConstraint && n.subItems.value(0) == QLatin1String("PRIMARY KEY"))
                out << QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" DROP CONSTRAINT ") +
                           QuoteName(n.text)
                    << QStringLiteral("/");

    // A new column taking a name the table has now waits for the drops and
    // renames that free it.
    QStringList baseline;
    for (const QString& old : in.savedNames)
        if (!old.isEmpty())
            baseline << ServerName(old);
    QStringList pieces, laterPieces, virtualNotNull;
    for (const TGridRow& r : in.rows) {
        if (!named(r))
            continue;
        const QString type = r.cells.value(tcType), size = r.cells.value(tcSize),
                      def = r.cells.value(tcDefault);
        const bool notNull = r.cells.value(tcNotNull) == one;
        const bool virt = in.dbVer >= app::release::kOracle11 && type == QLatin1String("VIRTUAL");
        auto defaultPart = [&] {
            // A loaded identity column's clause says only what changed: its
            // START WITH restated would start the generator there again.
            if (in.dbVer >= app::release::kOracle12 && IsIdentityDefault(type, def))
                return QLatin1Char(' ') +
                       (r.loadPos != 0 && r.identityAtLoad
                            ? IdentityModifyClause(r.saved.value(tcDefault), def,
                                                   in.startsAtLimit.contains(r.saved.value(tcName)))
                            : def);
            return QStringLiteral(" DEFAULT ") + def;
        };
        if (r.loadPos == 0) {
            QString piece = QStringLiteral("ADD(") + PieceName(r.cells.value(tcName));
            if (virt) {
                piece += QStringLiteral("AS (") + def + QStringLiteral(") VIRTUAL");
            } else {
                piece += type;
                if (!Blank(size))
                    piece += QLatin1Char('(') + size + QLatin1Char(')');
                if (!Blank(def))
                    piece += defaultPart();
            }
            if (notNull)
                piece += QStringLiteral(" NOT NULL");
            (baseline.contains(ServerName(r.cells.value(tcName))) ? laterPieces : pieces)
                << piece + QLatin1Char(')');
            continue;
        }
        const bool typeChanged = r.Changed(tcType), sizeChanged = r.Changed(tcSize);
        const bool nnChanged = r.Changed(tcNotNull), defChanged = r.Changed(tcDefault);
        if (!(typeChanged || sizeChanged || nnChanged || defChanged))
            continue;
        QString piece = QStringLiteral("MODIFY(") + PieceName(r.saved.value(tcName));
        if (virt) {
            // The form restating the expression takes no constraint: NOT NULL
            // goes by itself, in a statement of its own.
            if (nnChanged)
                virtualNotNull << piece + (notNull ? QStringLiteral(" NOT NULL)") : QStringLiteral(" NULL)"));
            if (defChanged || !nnChanged)
                pieces << piece + QStringLiteral("AS (") + def + QStringLiteral("))");
            continue;
        }
        if (!((nnChanged || defChanged) && IsLobType(type)))
            piece += type;
        if (!Blank(size))
            piece += QLatin1Char('(') + size + QLatin1Char(')');
        if (defChanged || (in.dbVer >= app::release::kOracle12 && sizeChanged && IsOnNullDefault(def))) {
            if (Blank(def))
                piece += QStringLiteral(" DEFAULT NULL");
            else
                piece += defaultPart();
        }
        if (nnChanged)
            piece += notNull ? QStringLiteral(" NOT NULL") : QStringLiteral(" NULL");
        pieces << piece + QLatin1Char(')');
    }
    pieces << in.storagePieces;

    const bool compress = in.dbVerEx >= app::release::kOracle9_2_0_3Ex && in.compressChanged &&
                          !(pieces.isEmpty() && laterPieces.isEmpty() && virtualNotNull.isEmpty());
    auto alter = [&](const QStringList& list) {
        if (!list.isEmpty())
            out << QStringLiteral("ALTER TABLE ") + full << list << QStringLiteral("/");
    };
    if (compress && !in.compressOn)
        out << QStringLiteral("ALTER TABLE ") + full << QStringLiteral("MOVE NOCOMPRESS")
            << QStringLiteral("/");
    alter(pieces);
    alter(virtualNotNull);

    if (in.dbVer >= app::release::kOracle9_0_2) {
        // Drops first: a dropped column's name is free for a rename or a new
        // column after it.
        for (int i = 0; i < in.savedNames.size(); ++i) {
            const QString old = in.savedNames.at(i);
            if (old.isEmpty())
                continue;
            bool drop = false;
            if (i < in.rows.size()) {
                const TGridRow& r = in.rows.at(i);
                const bool rename = r.loadPos != 0 && named(r) && r.Changed(tcName);
                // A new row in a loaded column's place is another column,
                // even when it is given the old name again.
                drop = !rename && (old != r.cells.value(tcName) || r.loadPos == 0);
            } else {
                drop = true;
            }
            if (drop)
                out << QStringLiteral("ALTER TABLE ") + full + QStringLiteral(" DROP COLUMN ") +
                           QuoteName(old)
                    << QStringLiteral("/");
        }
        QVector<QPair<QString, QString>> renames;
        QStringList taken = in.savedNames;
        for (const TGridRow& r : in.rows) {
            taken << r.cells.value(tcName);
            if (r.loadPos != 0 && named(r) && r.Changed(tcName))
                renames << qMakePair(r.saved.value(tcName), r.cells.value(tcName));
        }
        for (const auto& [from, to] : OrderedRenames(renames, taken))
            out << QStringLiteral("ALTER TABLE ") + full + QStringLiteral(" RENAME COLUMN ") +
                       QuoteName(from) + QStringLiteral(" TO ") + QuoteName(to)
                << QStringLiteral("/");
    }
    alter(laterPieces);
    // A compressed table takes no column drop and no new column with a
    // default: compression comes after the column statements.
    if (compress && in.compressOn)
        out << QStringLiteral("ALTER TABLE ") + full << QStringLiteral("MOVE COMPRESS")
            << QStringLiteral("/");

    out << in.partitionStatements << in.externalStatements;
    if (!in.projectedColumn.isEmpty())
        out << in.projectedColumn << QStringLiteral("/");

    if (keyChanged) {
        QStringList keys;
        for (const TGridRow& r : in.rows)
            if (named(r) && r.cells.value(tcKey) == one)
                keys << QuoteName(r.cells.value(tcName));
        QString keyName = DefaultKeyName(in.name, in.dbVer);
        for (const TTreeNodeInfo& n : in.nodes)
            if (n.image == kImgConstraint && n.subItems.value(0) == QLatin1String("PRIMARY KEY")) {
                keyName = n.text;
                break;
            }
        if (!keys.isEmpty()) {
            const QString pkCol = QLatin1Char('(') + keys.join(QStringLiteral(", ")) + QLatin1Char(')');
            if (pkColOut)
                *pkColOut = pkCol;
            out << QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" ADD CONSTRAINT ") +
                       QuoteName(keyName)
                << QStringLiteral("PRIMARY KEY ") + pkCol << QStringLiteral("/");
        }
    }

    if (in.commentChanged)
        out << QStringLiteral("COMMENT ON TABLE ") + table + QStringLiteral(" IS ") + QuoteStr(in.comment)
            << QStringLiteral("/");
    for (const TGridRow& r : in.rows)
        if (!Blank(r.cells.value(tcName)) && r.Changed(tcComment))
            out << QStringLiteral("COMMENT ON COLUMN ") + table + QLatin1Char('.') +
                       QuoteName(r.cells.value(tcName)) + QStringLiteral(" IS ") +
                       QuoteStr(r.cells.value(tcComment))
                << QStringLiteral("/");
    out << in.inMemoryStatements;
    return out;
}

QStringList DropSource(const QString& schema, const QString& name, bool cascade, bool purge, int dbVer) {
    QString s = QStringLiteral("DROP TABLE ") + QuoteName(schema) + QLatin1Char('.') + QuoteName(name);
    if (cascade)
        s += QStringLiteral(" CASCADE CONSTRAINTS");
    if (purge && dbVer >= app::release::kOracle10)
        s += QStringLiteral(" PURGE");
    return {s, QStringLiteral("/")};
}

bool NeedsRebuild(const TRebuildInput& in) {
    if (in.isNew || in.scriptMode || in.sourcePage || in.storageIsCreate)
        return true;
    if (!in.gridChanged)
        return false;
    int existing = 0;
    const int lastData = int(in.rows.size()) - 2;  // index of row RowCount-2
    for (int i = 0; i <= lastData; ++i) {
        const TGridRow& r = in.rows.at(i);
        if (r.loadPos != 0) {
            ++existing;
            if (r.loadPos != existing)
                return true;
            if (r.Changed(tcName) && in.dbVer < app::release::kOracle9_0_2)
                return true;
            if (in.dbVer >= app::release::kOracle12 &&
                IsIdentityDefault(r.cells.value(tcType), r.cells.value(tcDefault)) != r.identityAtLoad)
                return true;
            if (r.cells.value(tcType) == QLatin1String("JSON") &&
                (r.Changed(tcNotNull) || r.Changed(tcDefault)))
                return true;
            if (LobTypeChangeNeedsCopy(r))
                return true;
        } else if (i != lastData) {
            return true;
        }
    }
    return false;
}

TColumnProblem CheckColumnRows(const QVector<TGridRow>& rows) {
    bool any = false;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList& c = rows.at(i).cells;
        const int row = i + 1;
        if (c.value(tcName).isEmpty()) {
            if (!c.value(tcType).isEmpty() || !c.value(tcSize).isEmpty() || !c.value(tcNotNull).isEmpty() ||
                !c.value(tcDefault).isEmpty())
                return {QCoreApplication::translate("qzo::editors::table", "列の名前を指定して下さい。"),
                        tcName, row};
            continue;
        }
        any = true;
        const QString type = c.value(tcType);
        if (type.isEmpty())
            return {QCoreApplication::translate("qzo::editors::table", "列の型を指定して下さい。"), tcType,
                    row};
        if (c.value(tcSize).isEmpty() && (type == QLatin1String("VARCHAR2") ||
                                          type == QLatin1String("NVARCHAR2") || type == QLatin1String("RAW")))
            return {QCoreApplication::translate("qzo::editors::table", "列の長さを指定して下さい。"), tcSize,
                    row};
    }
    if (!any)
        return {QCoreApplication::translate("qzo::editors::table", "項目列を１つ以上指定して下さい。"), -1,
                -1};
    return {};
}

QString DefaultAutoQuote(const QString& cell, int dbVer) {
    if (cell.isEmpty() || cell.startsWith(QLatin1Char('\'')))
        return cell;
    bool number = false;
    QLocale().toDouble(cell, &number);
    if (!number)
        cell.toDouble(&number);
    if (number)
        return cell;
    if (dbVer >= app::release::kOracle12 && IsOnNullDefault(cell))
        return cell;
    return QuoteStr(cell);
}

QString DefaultAutoQuote(const TGridRow& row, int dbVer) {
    const QString cell = row.cells.value(tcDefault), type = row.cells.value(tcType);
    if (!row.Changed(tcDefault) || type == QLatin1String("VIRTUAL") ||
        (dbVer >= app::release::kOracle12 && IsIdentityDefault(type, cell)))
        return cell;
    return DefaultAutoQuote(cell, dbVer);
}

QString CopyBackColumnQuery(int dbVer) {
    return QStringLiteral("SELECT COLUMN_NAME, COLUMN_ID FROM ") +
           (dbVer >= app::release::kOracle11 ? QStringLiteral("ALL_TAB_COLS ")
                                             : QStringLiteral("ALL_TAB_COLUMNS ")) +
           QStringLiteral("WHERE OWNER = :OWNER AND TABLE_NAME = :NAME ") +
           (dbVer >= app::release::kOracle11
                ? QStringLiteral("AND HIDDEN_COLUMN = 'NO' AND VIRTUAL_COLUMN = 'NO'")
                : QString());
}

QString InvisibleColumnQuery() {
    return QStringLiteral("SELECT COLUMN_NAME FROM ALL_TAB_COLS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME "
                          "AND HIDDEN_COLUMN = "
                          "'YES' AND USER_GENERATED = 'YES' ORDER BY INTERNAL_COLUMN_ID");
}

QString TableExistsQuery() {
    return QStringLiteral(
        "SELECT 1 FROM ALL_OBJECTS WHERE OWNER = :OWNER AND OBJECT_NAME = :NAME AND OBJECT_TYPE = 'TABLE'");
}

QStringList CopyBackLines(const QString& schema, const QString& table, const QString& copy,
                          const QVector<TCurrentColumn>& current, const QVector<TGridRow>& rows) {
    QStringList targets, sources;
    for (const TCurrentColumn& c : current)
        for (const TGridRow& r : rows)
            if (r.loadPos == c.columnId) {
                if (!r.cells.value(tcName).trimmed().isEmpty()) {
                    targets << QuoteName(r.cells.value(tcName));
                    sources << QuoteName(c.name);
                }
                break;
            }
    if (targets.isEmpty())
        return {};
    const QString full = QuoteName(schema) + QLatin1Char('.') + QuoteName(table);
    return {QStringLiteral("INSERT INTO ") + full,
            QStringLiteral("  (") + targets.join(QStringLiteral(", ")) + QLatin1Char(')'),
            QStringLiteral("  SELECT ") + sources.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                QuoteName(schema) + QLatin1Char('.') + QuoteName(copy),
            QStringLiteral("/"),
            QStringLiteral("COMMIT"),
            QStringLiteral("/")};
}

namespace {

// Where the generation of an identity clause lies: from after GENERATED to
// AS IDENTITY; false when the text is no identity clause.
bool GenerationSpan(const QString& clause, int* from, int* to) {
    const int generated = int(clause.indexOf(QLatin1String("GENERATED"), 0, Qt::CaseInsensitive));
    if (generated < 0)
        return false;
    *from = generated + 9;
    *to = int(clause.indexOf(QLatin1String("AS IDENTITY"), *from, Qt::CaseInsensitive));
    return *to >= *from;
}

}  // namespace

bool IsCopiedIdentity(const TGridRow& row, int dbVer) {
    return dbVer >= app::release::kOracle12 && row.loadPos != 0 &&
           !row.cells.value(tcName).trimmed().isEmpty() &&
           IsIdentityDefault(row.cells.value(tcType), row.cells.value(tcDefault));
}

QString IdentityGeneration(const QString& clause) {
    int from = 0, to = 0;
    if (!GenerationSpan(clause, &from, &to))
        return {};
    const QString generation = clause.mid(from, to - from).simplified().toUpper();
    return generation.isEmpty() ? QStringLiteral("ALWAYS") : generation;
}

QString CopyBackCreateDefault(const TGridRow& row, int dbVer) {
    const QString cell = row.cells.value(tcDefault);
    int from = 0, to = 0;
    if (!IsCopiedIdentity(row, dbVer) || IdentityGeneration(cell) != QLatin1String("ALWAYS") ||
        !GenerationSpan(cell, &from, &to))
        return cell;
    return cell.left(from) + QStringLiteral(" BY DEFAULT ") + cell.mid(to);
}

namespace {

// One option of an identity clause: its kind (the option's first word, NO
// taken off: START, INCREMENT, MAXVALUE for MAXVALUE n and NOMAXVALUE, ...)
// and its words as typed, one blank between them.
struct TIdentityOption {
    QString kind;
    QString text;
};

QList<TIdentityOption> IdentityOptions(const QString& clause) {
    int from = 0, to = 0;
    QString options = GenerationSpan(clause, &from, &to) ? clause.mid(to + 11).trimmed() : QString();
    if (options.startsWith(QLatin1Char('(')) && options.endsWith(QLatin1Char(')')))
        options = options.mid(1, options.size() - 2);
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = options.split(blanks, Qt::SkipEmptyParts);
    static const QStringList negated = {QStringLiteral("MAXVALUE"), QStringLiteral("MINVALUE"),
                                        QStringLiteral("CYCLE"),    QStringLiteral("CACHE"),
                                        QStringLiteral("ORDER"),    QStringLiteral("SCALE"),
                                        QStringLiteral("KEEP")};
    auto upper = [&](int i) { return i < words.size() ? words.at(i).toUpper() : QString(); };
    QList<TIdentityOption> out;
    for (int i = 0; i < words.size();) {
        QString kind = upper(i);
        int take = 1;
        if (kind == QLatin1String("START"))
            take = upper(i + 2) == QLatin1String("LIMIT") ? 4 : 3;  // START WITH n | LIMIT VALUE
        else if (kind == QLatin1String("INCREMENT"))
            take = 3;  // INCREMENT BY n
        else if (kind == QLatin1String("MAXVALUE") || kind == QLatin1String("MINVALUE") ||
                 kind == QLatin1String("CACHE"))
            take = 2;
        else if (kind == QLatin1String("SCALE"))
            take = upper(i + 1).endsWith(QLatin1String("EXTEND")) ? 2 : 1;
        else if (kind.startsWith(QLatin1String("NO")) && negated.contains(kind.mid(2)))
            kind = kind.mid(2);
        take = std::min(take, int(words.size()) - i);
        out << TIdentityOption{kind, words.mid(i, take).join(QLatin1Char(' '))};
        i += take;
    }
    return out;
}

QString OptionOf(const QList<TIdentityOption>& options, const QString& kind) {
    for (const TIdentityOption& o : options)
        if (o.kind == kind)
            return o.text;
    return {};
}

// The START WITH integer of a clause; empty for none or LIMIT VALUE.
QString StartWithValue(const QString& clause) {
    const QString start = OptionOf(IdentityOptions(clause), QStringLiteral("START"));
    static const QRegularExpression integer(QStringLiteral("^START\\s+WITH\\s+([-+]?\\d+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return integer.match(start).captured(1);
}

// "(" + the options + ")", nothing for none.
QString InParentheses(const QStringList& options) {
    return options.isEmpty() ? QString()
                             : QStringLiteral(" (") + options.join(QLatin1Char(' ')) + QLatin1Char(')');
}

}  // namespace

QString IdentityModifyClause(const QString& loaded, const QString& cell, bool atLimit) {
    const QList<TIdentityOption> before = IdentityOptions(loaded);
    QStringList changed;
    for (const TIdentityOption& o : IdentityOptions(cell))
        if (OptionOf(before, o.kind).toUpper() != o.text.toUpper())
            changed << (atLimit && o.kind == QLatin1String("START") ? QStringLiteral("START WITH LIMIT VALUE")
                                                                    : o.text);
    return QStringLiteral("GENERATED ") + IdentityGeneration(cell) + QStringLiteral(" AS IDENTITY") +
           InParentheses(changed);
}

QString IdentityRestartOptions(const QString& clause, bool keepStart) {
    QStringList options;
    for (const TIdentityOption& o : IdentityOptions(clause))
        if (keepStart || o.kind != QLatin1String("START"))
            options << o.text;
    if (!keepStart)
        options.prepend(QStringLiteral("START WITH LIMIT VALUE"));
    return InParentheses(options).mid(1);
}

QString TypedIdentityStart(const TGridRow& row) {
    const QString typed = StartWithValue(row.cells.value(tcDefault));
    if (typed.isEmpty() || !IsIdentityDefault(row.saved.value(tcType), row.saved.value(tcDefault)))
        return typed;
    return typed == StartWithValue(row.saved.value(tcDefault)) ? QString() : typed;
}

bool IdentityDescends(const QString& clause) {
    return OptionOf(IdentityOptions(clause), QStringLiteral("INCREMENT"))
        .section(QLatin1Char(' '), 2, 2)
        .startsWith(QLatin1Char('-'));
}

QString IdentityKeyQuery(const QString& schema, const QString& table, const QString& column,
                         bool descending) {
    const QString name = QuoteName(column);
    return QStringLiteral("SELECT ") + (descending ? QStringLiteral("MIN(") : QStringLiteral("MAX(")) + name +
           QStringLiteral(") FROM ") + QuoteName(schema) + QLatin1Char('.') + QuoteName(table) +
           QStringLiteral(" WHERE ") + name + (descending ? QStringLiteral(" <= ") : QStringLiteral(" >= ")) +
           QStringLiteral("TO_NUMBER(:START_WITH)");
}

QStringList IdentityRestartLines(const QString& schema, const QString& table, const QVector<TGridRow>& rows,
                                 int dbVer, const QStringList& startsKept) {
    QStringList out;
    const QString full = QuoteName(schema) + QLatin1Char('.') + QuoteName(table);
    for (const TGridRow& r : rows)
        if (IsCopiedIdentity(r, dbVer)) {
            const QString clause = r.cells.value(tcDefault);
            const QString column = r.cells.value(tcName);
            auto modify = [&](bool keepStart) {
                return QStringLiteral("ALTER TABLE ") + full + QStringLiteral(" MODIFY (") +
                       QuoteName(column) + QStringLiteral(" GENERATED ") + IdentityGeneration(clause) +
                       QStringLiteral(" AS IDENTITY ") + IdentityRestartOptions(clause, keepStart) +
                       QLatin1Char(')');
            };
            const QString start = StartWithValue(clause);
            if (!startsKept.contains(column) || start.isEmpty()) {
                out << modify(false) << QStringLiteral("/");
                continue;
            }
            // The start is an integer as typed (StartWithValue matched it), the
            // statements go as literals with their quotes doubled.
            const bool descending = IdentityDescends(clause);
            const QString name = QuoteName(column);
            out << QStringLiteral("DECLARE") << QStringLiteral("  MET NUMBER;") << QStringLiteral("BEGIN")
                << QStringLiteral("  SELECT ") +
                       (descending ? QStringLiteral("MIN(") : QStringLiteral("MAX(")) + name +
                       QStringLiteral(") INTO MET FROM ") + full + QStringLiteral(" WHERE ") + name +
                       (descending ? QStringLiteral(" <= ") : QStringLiteral(" >= ")) + start +
                       QLatin1Char(';')
                << QStringLiteral("  IF MET IS NULL THEN")
                << QStringLiteral("    EXECUTE IMMEDIATE ") + QuoteStr(modify(true)) + QLatin1Char(';')
                << QStringLiteral("  ELSE")
                << QStringLiteral("    EXECUTE IMMEDIATE ") + QuoteStr(modify(false)) + QLatin1Char(';')
                << QStringLiteral("  END IF;") << QStringLiteral("END;") << QStringLiteral("/");
        }
    return out;
}

QStringList ColumnsNotCopiedBack(const QVector<TGridRow>& rows, const QStringList& savedNames) {
    QStringList left;
    for (int i = 0; i < savedNames.size(); ++i) {
        if (savedNames.at(i).isEmpty())
            continue;
        const bool carried = std::any_of(rows.begin(), rows.end(), [i](const TGridRow& r) {
            return r.loadPos == i + 1 && !r.cells.value(tcName).trimmed().isEmpty();
        });
        if (!carried)
            left << QuoteName(savedNames.at(i));
    }
    return left;
}

QString TablePrivilegeQuery(bool dbaMode) {
    return dbaMode ? QStringLiteral(
                         "SELECT GRANTEE, PRIVILEGE, GRANTABLE FROM DBA_TAB_PRIVS WHERE OWNER = :OWNER "
                         "AND TABLE_NAME = :NAME ORDER BY GRANTEE, PRIVILEGE")
                   : QStringLiteral(
                         "SELECT GRANTEE, PRIVILEGE, GRANTABLE FROM ALL_TAB_PRIVS WHERE TABLE_SCHEMA = "
                         ":OWNER AND TABLE_NAME = :NAME ORDER BY GRANTEE, PRIVILEGE");
}

QString ColumnPrivilegeQuery(bool dbaMode) {
    return dbaMode
               ? QStringLiteral(
                     "SELECT GRANTEE, PRIVILEGE, GRANTABLE, COLUMN_NAME FROM DBA_COL_PRIVS WHERE "
                     "OWNER = :OWNER AND TABLE_NAME = :NAME ORDER BY GRANTEE, PRIVILEGE, COLUMN_NAME")
               : QStringLiteral("SELECT GRANTEE, PRIVILEGE, GRANTABLE, COLUMN_NAME FROM ALL_COL_PRIVS WHERE "
                                "TABLE_SCHEMA = :OWNER AND TABLE_NAME = :NAME ORDER BY GRANTEE, PRIVILEGE, "
                                "COLUMN_NAME");
}

QString GrantStatement(const QString& privilege, const QString& column, const QString& schema,
                       const QString& table, const QString& grantee, bool grantable) {
    QString s = QStringLiteral("GRANT ") + privilege.trimmed();
    if (!column.isEmpty())
        s += QStringLiteral(" (") + QuoteName(column) + QLatin1Char(')');
    s += QStringLiteral(" ON ") + QuoteName(schema) + QLatin1Char('.') + QuoteName(table) +
         QStringLiteral(" TO ") + GranteeName(grantee);
    if (grantable)
        s += QStringLiteral(" WITH GRANT OPTION");
    return s;
}

QString BackupCopyName(const QString& cutName, const QDateTime& now) {
    return cutName + QLatin1Char('_') + now.toString(QStringLiteral("MMddhhmmss"));
}

}  // namespace qzo::editors::table
