#include "editors/constraint/constraint_source.h"

#include "app/options.h"
#include "app/server_release.h"
#include "app/text_services.h"

using namespace qzo::app;

namespace qzo::editors {

namespace {

QString Ver(int dbVer, int version, const char* s1, const char* s2) {
    return QString::fromLatin1(dbVer >= version ? s1 : s2);
}

QString QuotedList(const QStringList& names) {
    QStringList quoted;
    for (const QString& n : names)
        quoted << QuoteName(n);
    return quoted.join(QStringLiteral(", "));
}

}  // namespace

QStringList ConstraintTypeTexts() {
    return {QStringLiteral("PRIMARY KEY"), QStringLiteral("UNIQUE KEY"), QStringLiteral("FOREIGN KEY"),
            QStringLiteral("CHECK")};
}

QString ConstraintRowQuery(bool literal, const QString& schema, const QString& name, int dbVer) {
    const QString head =
        QStringLiteral("SELECT TABLE_NAME, CONSTRAINT_TYPE, SEARCH_CONDITION, R_OWNER, R_CONSTRAINT_NAME, "
                       "DELETE_RULE, STATUS, ") +
        Ver(dbVer, app::release::kOracle8, "DEFERRABLE, DEFERRED, VALIDATED ",
            "'NOT DEFERRABLE' DEFERRABLE, 'IMMEDIATE' DEFERRED, 'VALIDATED' VALIDATED ") +
        QStringLiteral("FROM ALL_CONSTRAINTS WHERE OWNER = ");
    if (literal)
        return head + QuoteStr(schema) + QStringLiteral(" AND CONSTRAINT_NAME = ") + QuoteStr(name);
    return head + QStringLiteral(":OWNER AND CONSTRAINT_NAME = :CONST");
}

QString ConstraintIndexQuery(int dbVer, bool dbaMode) {
    QString sql = QStringLiteral("SELECT PCT_FREE, INI_TRANS, MAX_TRANS, TABLESPACE_NAME, INITIAL_EXTENT, "
                                 "NEXT_EXTENT, MIN_EXTENTS, MAX_EXTENTS, PCT_INCREASE, ");
    sql += Ver(dbVer, app::release::kOracle7_2, "FREELISTS, FREELIST_GROUPS, ",
               "' ' FREELISTS, ' ' FREELIST_GROUPS, ");
    sql += Ver(dbVer, app::release::kOracle8, "BUFFER_POOL, LOGGING, ", "' ' BUFFER_POOL, ' ' LOGGING, ");
    sql += Ver(dbVer, app::release::kOracle8_1, "DURATION ", "' ' DURATION ");
    sql += dbaMode ? QStringLiteral("FROM DBA_INDEXES WHERE OWNER = :OWNER AND INDEX_NAME = :NAME")
                   : QStringLiteral("FROM ALL_INDEXES WHERE OWNER = :OWNER AND INDEX_NAME = :NAME");
    return sql;
}

QString ConstraintTableColumnsQuery() {
    return QStringLiteral(
        "SELECT COLUMN_NAME FROM ALL_TAB_COLUMNS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME AND "
        "COLUMN_NAME IN (SELECT COLUMN_NAME FROM ALL_COL_COMMENTS WHERE OWNER = :OWNER AND TABLE_NAME = "
        ":NAME) ORDER BY COLUMN_ID");
}

QString ConstraintColumnsQuery() {
    return QStringLiteral("SELECT OWNER, TABLE_NAME, COLUMN_NAME FROM ALL_CONS_COLUMNS WHERE OWNER = :OWNER "
                          "AND CONSTRAINT_NAME = :NAME ORDER BY POSITION");
}

QString ConstraintForeignColumnsQuery() {
    return QStringLiteral("SELECT COLUMN_NAME FROM ALL_CONS_COLUMNS WHERE OWNER = :OWNER AND TABLE_NAME = "
                          ":NAME AND CONSTRAINT_NAME = :CONST ORDER BY POSITION");
}

QString ConstraintReferenceKeyQuery() {
    return QStringLiteral(
        "SELECT INDEX_NAME FROM ALL_INDEXES WHERE TABLE_OWNER = :OWNER AND TABLE_NAME = :NAME");
}

QString CheckConditionText(const QString& text) {
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    if (lines.last().isEmpty())
        lines.removeLast();
    // A line break becomes a blank only where a blank means the same: one inside
    // a literal is part of its value, and one that ends a "--" comment ends it
    // (a blank would comment out the rest of the condition and the parenthesis).
    enum class In { Code, Literal, QuoteLiteral, Name, LineComment, BlockComment };
    auto word = [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') ||
               c == QLatin1Char('#');
    };
    In in = In::Code;
    QChar closing;
    QString out;
    for (int n = 0; n < lines.size(); ++n) {
        const QString& line = lines.at(n);
        for (int i = 0; i < line.size(); ++i) {
            const QChar c = line.at(i);
            const QChar next = i + 1 < line.size() ? line.at(i + 1) : QChar();
            out += c;
            switch (in) {
            case In::Code:
                if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
                    in = In::LineComment;
                } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
                    out += next;
                    ++i;
                    in = In::BlockComment;
                } else if (c == QLatin1Char('"')) {
                    in = In::Name;
                } else if (c == QLatin1Char('\'')) {
                    // q'[...]' (also nq'...'): the literal ends at its closing
                    // character followed by a quote.
                    const bool q =
                        i >= 1 && line.at(i - 1).toUpper() == QLatin1Char('Q') && !next.isNull() &&
                        (i < 2 || !word(line.at(i - 2)) ||
                         (line.at(i - 2).toUpper() == QLatin1Char('N') && (i < 3 || !word(line.at(i - 3)))));
                    if (q) {
                        static const QString open = QStringLiteral("[{<("), close = QStringLiteral("]}>)");
                        const qsizetype at = open.indexOf(next);
                        closing = at >= 0 ? close.at(at) : next;
                        out += next;
                        ++i;
                        in = In::QuoteLiteral;
                    } else {
                        in = In::Literal;
                    }
                }
                break;
            case In::Literal:
                if (c == QLatin1Char('\'')) {
                    if (next == QLatin1Char('\'')) {
                        out += next;
                        ++i;
                    } else {
                        in = In::Code;
                    }
                }
                break;
            case In::QuoteLiteral:
                if (c == closing && next == QLatin1Char('\'')) {
                    out += next;
                    ++i;
                    in = In::Code;
                }
                break;
            case In::Name:
                if (c == QLatin1Char('"'))
                    in = In::Code;
                break;
            case In::BlockComment:
                if (c == QLatin1Char('*') && next == QLatin1Char('/')) {
                    out += next;
                    ++i;
                    in = In::Code;
                }
                break;
            case In::LineComment: break;
            }
        }
        if (in == In::LineComment) {
            out += QLatin1Char('\n');
            in = In::Code;
        } else {
            const bool inValue = in == In::Literal || in == In::QuoteLiteral || in == In::Name;
            out += n + 1 < lines.size() && inValue ? QLatin1Char('\n') : QLatin1Char(' ');
        }
    }
    return out;
}

bool ConstraintUsesIndexClause(bool showStorageSource, bool scriptMode, const TScriptOption& o) {
    return showStorageSource || (scriptMode && (o.Pct || o.Trn || o.TBS || o.Storage || o.CacheLog));
}

QStringList ConstraintCreateSource(const TConstCreate& d) {
    QStringList s;
    // The server takes an index clause only for a key it enables.
    const bool indexClause = d.usingIndex && d.enabled;
    s << QStringLiteral("ALTER TABLE ") + d.tablePrefix + QuoteName(d.table) +
             QStringLiteral(" ADD CONSTRAINT ") + QuoteName(d.name);
    switch (d.type) {
    case ctCheck:
        s << QStringLiteral("CHECK (") + CheckConditionText(d.condition) + QStringLiteral(")");
        break;
    case ctPrimary:
    case ctUnique:
        s << (d.type == ctPrimary ? QStringLiteral("PRIMARY KEY (") : QStringLiteral("UNIQUE (")) +
                 QuotedList(d.keyColumns) + QStringLiteral(")");
        if (indexClause) {
            s << QStringLiteral("USING INDEX");
            s << d.storage;
        }
        break;
    case ctForeign: {
        QStringList own, ref;
        for (const TForeignRow& r : d.foreignRows) {
            own << r.tableColumn;
            ref << r.refColumn;
        }
        QString line = QStringLiteral("FOREIGN KEY (") + QuotedList(own) + QStringLiteral(") REFERENCES ") +
                       d.refPrefix + QuoteName(d.refTable) + QStringLiteral("(") + QuotedList(ref) +
                       QStringLiteral(")");
        if (d.deleteRule == 0)
            line += QStringLiteral(" ON DELETE CASCADE");
        else if (d.deleteRule == 1)
            line += QStringLiteral(" ON DELETE SET NULL");
        s << line;
        break;
    }
    default: break;
    }
    if (d.deferrable) {
        // The deferral goes before the index clause.
        const int at = indexClause && (d.type == ctPrimary || d.type == ctUnique)
                           ? int(s.indexOf(QStringLiteral("USING INDEX")))
                           : int(s.size());
        s.insert(at, d.initiallyDeferred ? QStringLiteral("DEFERRABLE INITIALLY DEFERRED")
                                         : QStringLiteral("DEFERRABLE"));
    }
    s << (!d.enabled     ? QStringLiteral("DISABLE")
          : d.noValidate ? QStringLiteral("ENABLE NOVALIDATE")
                         : QStringLiteral("ENABLE"));
    s << QStringLiteral("/");
    return s;
}

QString ConstraintDropStatement(const QString& schema, const QString& table, const QString& name) {
    return QStringLiteral("ALTER TABLE ") + QuoteName(schema) + QLatin1Char('.') + QuoteName(table) +
           QStringLiteral(" DROP CONSTRAINT ") + QuoteName(name);
}

QStringList ConstraintDropSource(const QString& schema, const QString& table, const QString& name) {
    return {ConstraintDropStatement(schema, table, name), QStringLiteral("/")};
}

QStringList ConstraintStorageLines(const QStringList& createLines) {
    QStringList out;
    bool after = false;
    for (const QString& line : createLines) {
        if (line == QLatin1String("/"))
            break;
        if (after)
            out << QStringLiteral("        ") + line;
        else if (line == QLatin1String("USING INDEX"))
            after = true;
    }
    return out;
}

}  // namespace qzo::editors
