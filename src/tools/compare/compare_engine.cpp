#include "tools/compare/compare_engine.h"

#include "app/object_types.h"
#include "app/text_services.h"
#include "sqltext/sql_lex.h"

#include <QRegularExpression>

using namespace qzo::app;

namespace qzo::tools {

QList<int> CompAllKinds() {
    QList<int> kinds;
    for (int code = kCompFirstKind; code <= kCompLastKind; ++code)
        kinds << code;
    return kinds;
}

namespace {

struct KindSelect {
    QString head;
    QString ownerColumn;  // the owner line's start, the literal follows
};

KindSelect kindSelect(int code, bool dbaMode) {
    switch (code) {
    case otMaterializedView:
        return {QStringLiteral("SELECT 'MATERIALIZED VIEW', MVIEW_NAME, OWNER FROM ALL_MVIEWS "),
                QStringLiteral("WHERE OWNER = ")};
    case otMaterializedViewLog:
        return {
            dbaMode
                ? QStringLiteral("SELECT 'MATERIALIZED VIEW LOG', MASTER, LOG_OWNER FROM DBA_MVIEW_LOGS ")
                : QStringLiteral("SELECT 'MATERIALIZED VIEW LOG', MASTER, LOG_OWNER FROM USER_MVIEW_LOGS "),
            QStringLiteral("WHERE LOG_OWNER = ")};
    case otRefreshGroup:
        return {QStringLiteral("SELECT 'REFRESH GROUP', RNAME, ROWNER FROM ALL_REFRESH "),
                QStringLiteral("WHERE ROWNER = ")};
    case otDatabaseLink:
        return {dbaMode ? QStringLiteral("SELECT 'DATABASE LINK', DB_LINK, OWNER FROM DBA_DB_LINKS ")
                        : QStringLiteral("SELECT 'DATABASE LINK', DB_LINK, OWNER FROM ALL_DB_LINKS "),
                QStringLiteral("WHERE OWNER = ")};
    default:
        return {
            QStringLiteral("SELECT OBJECT_TYPE, OBJECT_NAME, OWNER FROM ALL_OBJECTS WHERE OBJECT_TYPE = ") +
                QuoteStr(GetObjectTypeName(code)),
            QStringLiteral(" AND OWNER = ")};
    }
}

}  // namespace

QString BuildObjectListSQL(const QList<int>& kinds, const QString& schema, bool dbaMode) {
    const QList<int> taken = kinds.isEmpty() ? CompAllKinds() : kinds;
    QStringList lines;
    for (int code : taken) {
        if (!lines.isEmpty())
            lines << QStringLiteral("UNION ALL");
        const KindSelect s = kindSelect(code, dbaMode);
        lines << s.head;
        if (schema != kCompAllSchemas)
            lines << s.ownerColumn + QuoteStr(schema);
    }
    lines << QStringLiteral("ORDER BY 1, 2, 3");
    return lines.join(QLatin1Char('\n'));
}

namespace {

// The patterns of one schema, compiled once: a comparison applies the same two
// schemas to every object.
struct SchemaPatterns {
    QString schema;
    QRegularExpression quoted;  // the quoted spelling, exactly
    QRegularExpression bare;    // the bare name ignoring case; invalid when it needs quotes
};

const SchemaPatterns& patternsOf(const QString& schema) {
    thread_local SchemaPatterns cache[2];
    thread_local int next = 0;
    for (const SchemaPatterns& p : cache)
        if (p.schema == schema && p.quoted.isValid() && !p.quoted.pattern().isEmpty())
            return p;
    SchemaPatterns& p = cache[next];
    next = 1 - next;
    p.schema = schema;
    // Only a qualifier is the schema: its name first in a dotted name (no dot
    // nor name character before it) with a dot and the next name right after
    // it. The same letters elsewhere (a column, a grantee, a part of a longer
    // name) are names of their own and stay, on both sides alike.
    const QString before = QStringLiteral("(?<![\\w$#\".])");
    const QString dot = QStringLiteral("\\.(?=[\\w$#\"])");
    const QString quoted = QuoteName(schema);
    if (quoted != schema) {
        // Only the quoted spelling names this schema; the bare letters are some
        // other, upper-case name.
        p.quoted = QRegularExpression(before + QRegularExpression::escape(quoted) + dot,
                                      QRegularExpression::UseUnicodePropertiesOption);
        p.bare = QRegularExpression();
    } else {
        p.quoted = QRegularExpression(
            before + QRegularExpression::escape(QLatin1Char('"') + schema + QLatin1Char('"')) + dot,
            QRegularExpression::UseUnicodePropertiesOption);
        p.bare = QRegularExpression(before + QRegularExpression::escape(schema) + dot,
                                    QRegularExpression::CaseInsensitiveOption |
                                        QRegularExpression::UseUnicodePropertiesOption);
    }
    p.quoted.optimize();
    if (!p.bare.pattern().isEmpty())
        p.bare.optimize();
    return p;
}

}  // namespace

QString RemoveSchemaPrefix(const QString& schema, const QString& text) {
    // No schema holds a double quote (nor could its name be written), so such a
    // text names none.
    if (schema.isEmpty() || schema.contains(QLatin1Char('"')) || !text.contains(schema, Qt::CaseInsensitive))
        return text;
    const SchemaPatterns& p = patternsOf(schema);
    QString result = text;
    result.remove(p.quoted);
    if (!p.bare.pattern().isEmpty())
        result.remove(p.bare);
    return result;
}

QString WithLengthUnits(const QString& ddl, const QString& semantics) {
    // NCHAR and NVARCHAR2 count characters always and take no unit.
    static const QRegularExpression bare(
        QStringLiteral("(?<![\\w$#\"])(VARCHAR2|CHAR)\\s*\\(\\s*([0-9]+)\\s*\\)"),
        QRegularExpression::UseUnicodePropertiesOption);
    QString out;
    qsizetype done = 0;
    sqltext::sqllex::SqlTextWalk walk;
    qsizetype walked = 0;
    for (QRegularExpressionMatchIterator it = bare.globalMatch(ddl); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype at = m.capturedStart();
        sqltext::sqllex::SqlTextWalk::In in = walk.State();
        while (walked <= at)
            in = walk.Step(ddl, walked++);
        if (in != sqltext::sqllex::SqlTextWalk::In::Code)
            continue;
        while (walked < m.capturedEnd())
            walk.Step(ddl, walked++);
        out += QStringView(ddl).mid(done, at - done);
        out += m.captured(1) + u'(' + m.captured(2) + u' ' + semantics + u')';
        done = m.capturedEnd();
    }
    out += QStringView(ddl).mid(done);
    return out;
}

bool CompNamedSchemas(const TCompPlace& side1, const TCompPlace& side2) {
    const bool samePlace = side1.connection == side2.connection && side1.schema == side2.schema;
    return side1.schema != kCompAllSchemas && side2.schema != kCompAllSchemas && !samePlace;
}

bool CompPairByOwner(const TCompPlace& side1, const TCompPlace& side2) {
    return (side1.schema == side2.schema && side1.connection == side2.connection) ||
           side1.schema == kCompAllSchemas || side2.schema == kCompAllSchemas;
}

TCompPairIndex::TCompPairIndex(const QList<TCompEntry>& entries, bool byOwner)
    : m_byOwner(byOwner), m_entries(entries), m_removed(entries.size(), false) {
    m_live.reserve(entries.size());
    for (int i = 0; i < entries.size(); ++i)
        m_live[Key(entries.at(i))].push_back(i);
}

QString TCompPairIndex::Key(const TCompEntry& entry) const {
    // A separator no dictionary text holds keeps ("A B", "C") apart from ("A", "B C").
    const QChar sep(0);
    return (m_byOwner ? entry.owner + sep : QString()) + entry.type + sep + entry.name;
}

int TCompPairIndex::FindMatch(const TCompEntry& entry) const {
    const auto it = m_live.constFind(Key(entry));
    if (it == m_live.constEnd() || it->empty())
        return -1;
    return it->back();
}

void TCompPairIndex::Remove(int index) {
    if (m_removed.at(index))
        return;
    m_removed[index] = true;
    std::vector<int>& live = m_live[Key(m_entries.at(index))];
    std::erase(live, index);
}

bool CompOpensSide1(const QString& result) {
    return result == kCompEqual || result == kCompDiffer || result == kCompOnly1 ||
           result == kCompNotComparable;
}

bool CompOpensSide2(const QString& result) {
    return result == kCompEqual || result == kCompDiffer || result == kCompOnly2 ||
           result == kCompNotComparable;
}

namespace {

TCompRow rowOf(const TCompEntry& e, const QString& owner, const QString& result) {
    return {GetObjectTypeCode(e.type.trimmed()), e.name, owner, e.type, result};
}

bool compareRaw(int code) {
    return code == otIndex || code == otSequence;
}

}  // namespace

bool RunComparison(TCompRun& run) {
    const bool named = CompNamedSchemas(run.side1, run.side2);
    TCompPairIndex index2(run.list2, CompPairByOwner(run.side1, run.side2));
    std::vector<bool> removed1(run.list1.size(), false);
    const bool unitsDiffer =
        !run.semantics1.isEmpty() && !run.semantics2.isEmpty() && run.semantics1 != run.semantics2;
    const auto stop = [&run] { return run.escape && run.escape(); };
    // An Esc pressed while the lists were read is still pending: it ends the
    // comparison before anything is compared.
    if (stop())
        return false;

    for (int i = run.list1.size() - 1; i >= 0; --i) {
        if (stop())
            return false;
        const TCompEntry& e1 = run.list1.at(i);
        const int j = index2.FindMatch(e1);
        if (j < 0)
            continue;
        const TCompEntry& e2 = run.list2.at(j);
        const int code = GetObjectTypeCode(e1.type.trimmed());
        const QString name = e1.name.trimmed();
        const QString owner1 = e1.owner.trimmed();
        const QString owner2 = e2.owner.trimmed();
        // Esc during a read of DDL cancels that read, which then gives no text:
        // the pair was not compared, and the other side's read must not start.
        QString raw2 = run.ddl2(code, owner2, name);
        if (stop())
            return false;
        QString raw1 = run.ddl1(code, owner1, name);
        if (stop())
            return false;
        QString result;
        if (unitsDiffer && (code == otTable || code == otCluster)) {
            raw1 = WithLengthUnits(raw1, run.semantics1);
            raw2 = WithLengthUnits(raw2, run.semantics2);
        }
        if (raw1.isEmpty() || raw2.isEmpty()) {
            result = kCompNotComparable;
        } else {
            const bool same = compareRaw(code)
                                  ? raw1 == raw2
                                  : RemoveSchemaPrefix(owner1, raw1) == RemoveSchemaPrefix(owner2, raw2);
            result = same ? kCompEqual : kCompDiffer;
        }
        const bool show = result == kCompEqual ? run.filter.Equrl : run.filter.NotEqurl;
        if (show)
            run.addRow(rowOf(e1, e1.owner, result));
        removed1[i] = true;
        index2.Remove(j);
    }
    if (run.filter.Only1) {
        for (int i = run.list1.size() - 1; i >= 0; --i) {
            if (stop())
                return false;
            if (!removed1[i])
                run.addRow(
                    rowOf(run.list1.at(i), named ? run.side1.schema : run.list1.at(i).owner, kCompOnly1));
        }
    }
    if (run.filter.Only2) {
        for (int j = run.list2.size() - 1; j >= 0; --j) {
            if (stop())
                return false;
            if (!index2.Removed(j))
                run.addRow(
                    rowOf(run.list2.at(j), named ? run.side2.schema : run.list2.at(j).owner, kCompOnly2));
        }
    }
    return true;
}

TCompScriptOptionGuard::TCompScriptOptionGuard(TScriptOption& options, bool namedSchemas)
    : m_options(options), m_owner(options.Owner), m_index(options.Index), m_insert(options.Insert) {
    if (namedSchemas)
        m_options.Owner = 2;
    m_options.Index = false;
    m_options.Insert = false;
}

TCompScriptOptionGuard::~TCompScriptOptionGuard() {
    m_options.Owner = m_owner;
    m_options.Index = m_index;
    m_options.Insert = m_insert;
}

}  // namespace qzo::tools
