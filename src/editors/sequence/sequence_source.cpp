/*
 * Builds the SQL text for sequences and reads an edited CREATE SEQUENCE text back into values. The
 * functions keep no state and run nothing; they take strings and return statements or values.
 * Numbers stay text throughout, so limits too long for 64 bits keep their digits. For an edited
 * source, SequenceSourceValues parses the text, SequenceChangesOf compares the result with the
 * loaded values, and SequenceAlterSource writes a clause for what differs. That comparison is by
 * exact text, so both sides must spell a number the same way.
 */
#include "editors/sequence/sequence_source.h"

#include "app/server_release.h"
#include "app/text_services.h"

using namespace qzo::app;

namespace qzo::editors {

namespace {

QString Qualified(const QString& schema, const QString& name) {
    return QuoteName(schema) + QLatin1Char('.') + QuoteName(name);
}

// Used for the sign of the increment only. Text that is empty, not a number or beyond 64 bits
// gives 0, which both limit tests below treat as neither ascending nor descending.
long long IntegerOf(const QString& text) {
    bool ok = false;
    const long long v = text.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

}  // namespace

// The result is read by column position, so the two scale columns come last and exist only from
// release 18 on. TO_CHAR hands the numbers over as text, with no rounding on the way.
QString SequenceLoadQuery(int dbVer) {
    return QStringLiteral(
               "SELECT\tTO_CHAR(LAST_NUMBER), TO_CHAR(MIN_VALUE), TO_CHAR(MAX_VALUE), TO_CHAR(INCREMENT_BY), "
               "CYCLE_FLAG, ORDER_FLAG, TO_CHAR(CACHE_SIZE) ") +
           (dbVer >= app::release::kOracle18 ? QStringLiteral(", SCALE_FLAG, EXTEND_FLAG ") : QString()) +
           QStringLiteral("FROM ALL_SEQUENCES WHERE SEQUENCE_OWNER = :OWNER AND SEQUENCE_NAME = :NAME");
}

// The server answers CURRVAL only in a session that has already drawn a NEXTVAL from this
// sequence; otherwise the query fails.
QString SequenceCurrvalQuery(const QString& schema, const QString& name) {
    return QStringLiteral("SELECT ") + Qualified(schema, name) + QStringLiteral(".CURRVAL FROM DUAL");
}

// Running this uses up a number, and a rollback does not give it back.
QString SequenceNextvalQuery(const QString& schema, const QString& name) {
    return QStringLiteral("SELECT ") + Qualified(schema, name) + QStringLiteral(".NEXTVAL FROM DUAL");
}

// Which value means "no limit" depends on the direction: with increment 5 it is kSequenceNoMax,
// with increment -5 it is -1. A maximum of -1 on an ascending sequence is therefore an ordinary
// limit.
bool SequenceHasNoMax(const QString& increment, const QString& maxValue) {
    const long long inc = IntegerOf(increment);
    return (inc > 0 && maxValue == QLatin1String(kSequenceNoMax)) ||
           (inc < 0 && maxValue == QLatin1String("-1"));
}

// The mirror image of the maximum: 1 when ascending, kSequenceNoMin when descending.
bool SequenceHasNoMin(const QString& increment, const QString& minValue) {
    const long long inc = IntegerOf(increment);
    return (inc > 0 && minValue == QLatin1String("1")) ||
           (inc < 0 && minValue == QLatin1String(kSequenceNoMin));
}

// Gives one clause per line and a closing "/". The prefix goes in unchanged, so it has to bring
// its own quoting and dot. Empty numbers leave their clause out, except that an empty cache means
// NOCACHE.
QStringList SequenceCreateSource(const QString& prefix, const QString& name, const TSequenceValues& v,
                                 bool scale) {
    QStringList out{QStringLiteral("CREATE SEQUENCE ") + prefix + QuoteName(name)};
    if (!v.increment.isEmpty())
        out << QStringLiteral("INCREMENT BY ") + v.increment;
    if (!v.lastNo.isEmpty())
        out << QStringLiteral("START WITH ") + v.lastNo;
    // The limits are written as the boxes hold them, also while a "no limit"
    // box is ticked: a re-created sequence keeps the limits it had.
    if (!v.maxValue.isEmpty())
        out << QStringLiteral("MAXVALUE ") + v.maxValue;
    if (!v.minValue.isEmpty())
        out << QStringLiteral("MINVALUE ") + v.minValue;
    out << (v.cycle ? QStringLiteral("CYCLE ") : QStringLiteral("NOCYCLE "));
    out << (v.cache.isEmpty() ? QStringLiteral("NOCACHE") : QStringLiteral("CACHE ") + v.cache);
    out << (v.order ? QStringLiteral("ORDER ") : QStringLiteral("NOORDER "));
    if (scale)
        out << (v.scalable ? QStringLiteral("SCALE ") +
                                 (v.extend ? QStringLiteral("EXTEND") : QStringLiteral("NOEXTEND"))
                           : QStringLiteral("NOSCALE"));
    out << QStringLiteral("/");
    return out;
}

QStringList SequenceAlterSource(const QString& schema, const QString& name, const TSequenceValues& v,
                                const TSequenceChanges& c, bool scale) {
    QStringList clauses;
    if (c.increment && !v.increment.isEmpty())
        clauses << QStringLiteral("INCREMENT BY ") + v.increment;
    // A ticked "no limit" takes precedence over the number in the box, so a changed maximum is
    // then written as NOMAXVALUE or not at all.
    if (v.noMax) {
        if (c.noMax)
            clauses << QStringLiteral("NOMAXVALUE");
    } else if (c.maxValue && !v.maxValue.isEmpty()) {
        clauses << QStringLiteral("MAXVALUE ") + v.maxValue;
    }
    if (v.noMin) {
        if (c.noMin)
            clauses << QStringLiteral("NOMINVALUE");
    } else if (c.minValue && !v.minValue.isEmpty()) {
        clauses << QStringLiteral("MINVALUE ") + v.minValue;
    }
    if (c.cycle)
        clauses << (v.cycle ? QStringLiteral("CYCLE ") : QStringLiteral("NOCYCLE "));
    if (c.cache)
        clauses << (v.cache.isEmpty() ? QStringLiteral("NOCACHE") : QStringLiteral("CACHE ") + v.cache);
    if (c.order)
        clauses << (v.order ? QStringLiteral("ORDER ") : QStringLiteral("NOORDER "));
    if (scale) {
        // Switching scaling off writes NOSCALE alone, even if extend changed with it, so the
        // statement never holds both NOSCALE and SCALE.
        if (c.scalable && !v.scalable)
            clauses << QStringLiteral("NOSCALE");
        else if (c.scalable || c.extend)
            clauses << QStringLiteral("SCALE ") +
                           (v.extend ? QStringLiteral("EXTEND") : QStringLiteral("NOEXTEND"));
    }
    if (c.start && !v.lastNo.isEmpty())
        clauses << QStringLiteral("RESTART START WITH ") + v.lastNo;
    // Without this, an unchanged sequence would yield a bare ALTER SEQUENCE with no clause, which
    // the server rejects.
    if (clauses.isEmpty())
        return {};
    return QStringList{QStringLiteral("ALTER SEQUENCE ") + Qualified(schema, name)} + clauses +
           QStringList{QStringLiteral("/")};
}

namespace {

// The words of a statement: blanks separate them, a double-quoted name is one
// word with its quotes; a trailing "/" line and ";" are not part of it.
std::optional<QStringList> StatementWords(const QStringList& lines) {
    QStringList kept = lines;
    while (!kept.isEmpty() &&
           (kept.last().trimmed().isEmpty() || kept.last().trimmed() == QLatin1String("/")))
        kept.removeLast();
    QString text = kept.join(QLatin1Char('\n')).trimmed();
    if (text.endsWith(QLatin1Char(';')))
        text.chop(1);
    QStringList words;
    QString word;
    bool quoted = false;
    for (const QChar ch : text) {
        // Inside quotes blanks belong to the word, and a dot never ends one: "A"."my seq" comes
        // out as a single word, quotes included.
        if (quoted) {
            word += ch;
            quoted = ch != QLatin1Char('"');
        } else if (ch == QLatin1Char('"')) {
            word += ch;
            quoted = true;
        } else if (ch.isSpace()) {
            if (!word.isEmpty())
                words << word;
            word.clear();
        } else {
            // A ";", "/" or "--" inside makes a word no clause has: not one plain CREATE.
            word += ch;
        }
    }
    // An unclosed quote has swallowed the rest of the text, so no word after it can be relied on.
    if (quoted)
        return std::nullopt;
    if (!word.isEmpty())
        words << word;
    return words;
}

// A name as the server stores it: quoted as written, otherwise upper case.
QString StoredName(const QString& word) {
    if (word.size() >= 2 && word.startsWith(QLatin1Char('"')) && word.endsWith(QLatin1Char('"')))
        return word.mid(1, word.size() - 2);
    return word.toUpper();
}

// An integer in the form TO_CHAR gives it: no plus sign, no leading zeros.
std::optional<QString> IntegerText(const QString& word) {
    QString t = word;
    bool negative = false;
    if (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'))) {
        negative = t.startsWith(QLatin1Char('-'));
        t = t.mid(1);
    }
    if (t.isEmpty())
        return std::nullopt;
    for (const QChar ch : t)
        if (!ch.isDigit() || ch.unicode() > 0x7f)
            return std::nullopt;
    while (t.size() > 1 && t.startsWith(QLatin1Char('0')))
        t = t.mid(1);
    if (t == QLatin1String("0"))
        negative = false;
    return negative ? QLatin1Char('-') + t : t;
}

}  // namespace

// Gives values only if every word was understood and the text names this very sequence; one
// unknown clause rejects the whole text, so no edit is silently lost. A name without a schema is
// accepted. If a clause is repeated, the last one counts.
std::optional<TSequenceValues> SequenceSourceValues(const QStringList& lines, const QString& schema,
                                                    const QString& name, bool scale) {
    const std::optional<QStringList> found = StatementWords(lines);
    if (!found)
        return std::nullopt;
    const QStringList& w = *found;
    if (w.size() < 3 || w.at(0).toUpper() != QLatin1String("CREATE") ||
        w.at(1).toUpper() != QLatin1String("SEQUENCE"))
        return std::nullopt;
    // The name: [schema.]name, either part quoted.
    QString target = w.at(2);
    QString targetSchema;
    bool inQuote = false;
    // Only a dot outside quotes separates schema and name, so "A.B".C splits into "A.B" and C.
    for (int i = 0; i < target.size(); ++i) {
        if (target.at(i) == QLatin1Char('"'))
            inQuote = !inQuote;
        else if (target.at(i) == QLatin1Char('.') && !inQuote) {
            targetSchema = target.left(i);
            target = target.mid(i + 1);
            break;
        }
    }
    if (StoredName(target) != name || (!targetSchema.isEmpty() && StoredName(targetSchema) != schema))
        return std::nullopt;

    TSequenceValues v;
    // These are the server's own defaults for a CREATE that leaves the clauses out.
    v.increment = QStringLiteral("1");
    v.cache = QStringLiteral("20");
    bool hasStart = false;
    bool hasMax = false;
    bool hasMin = false;
    for (int i = 3; i < w.size(); ++i) {
        const QString key = w.at(i).toUpper();
        // Both helpers check the index first, so a statement that ends after INCREMENT BY falls
        // through to the rejection below instead of reading past the last word.
        auto number = [&](int at) -> std::optional<QString> {
            return at < w.size() ? IntegerText(w.at(at)) : std::nullopt;
        };
        auto keyword = [&](int at, const char* word) {
            return at < w.size() && w.at(at).toUpper() == QLatin1String(word);
        };
        if (key == QLatin1String("INCREMENT") && keyword(i + 1, "BY") && number(i + 2)) {
            v.increment = *number(i + 2);
            i += 2;
        } else if (key == QLatin1String("START") && keyword(i + 1, "WITH") && number(i + 2)) {
            v.lastNo = *number(i + 2);
            hasStart = true;
            i += 2;
        } else if (key == QLatin1String("MAXVALUE") && number(i + 1)) {
            v.maxValue = *number(++i);
            hasMax = true;
        } else if (key == QLatin1String("NOMAXVALUE")) {
            // Clearing the flag is enough: a number from an earlier MAXVALUE is overwritten by the
            // default after the loop.
            hasMax = false;
        } else if (key == QLatin1String("MINVALUE") && number(i + 1)) {
            v.minValue = *number(++i);
            hasMin = true;
        } else if (key == QLatin1String("NOMINVALUE")) {
            hasMin = false;
        } else if (key == QLatin1String("CYCLE") || key == QLatin1String("NOCYCLE")) {
            v.cycle = key == QLatin1String("CYCLE");
        } else if (key == QLatin1String("CACHE") && number(i + 1)) {
            v.cache = *number(++i);
        } else if (key == QLatin1String("NOCACHE")) {
            v.cache.clear();
        } else if (key == QLatin1String("ORDER") || key == QLatin1String("NOORDER")) {
            v.order = key == QLatin1String("ORDER");
        } else if (scale && key == QLatin1String("SCALE")) {
            // SCALE alone counts as NOEXTEND; the word after it is consumed only if it is one of
            // the two.
            v.scalable = true;
            v.extend = false;
            if (keyword(i + 1, "EXTEND") || keyword(i + 1, "NOEXTEND"))
                v.extend = w.at(++i).toUpper() == QLatin1String("EXTEND");
        } else if (scale && key == QLatin1String("NOSCALE")) {
            v.scalable = false;
            v.extend = false;
        } else {
            return std::nullopt;
        }
    }
    // Without START WITH the server would start at a limit: a restart nobody asked for.
    if (!hasStart)
        return std::nullopt;
    // Missing limits get the text for the direction, so INCREMENT BY -5 without limits has maximum
    // -1 and minimum kSequenceNoMin, and both "no limit" flags come out true. Writing those limits
    // out gives the same result as omitting them.
    const bool ascending = !v.increment.startsWith(QLatin1Char('-'));
    if (!hasMax)
        v.maxValue = ascending ? QString::fromLatin1(kSequenceNoMax) : QStringLiteral("-1");
    if (!hasMin)
        v.minValue = ascending ? QStringLiteral("1") : QString::fromLatin1(kSequenceNoMin);
    v.noMax = SequenceHasNoMax(v.increment, v.maxValue);
    v.noMin = SequenceHasNoMin(v.increment, v.minValue);
    return v;
}

TSequenceChanges SequenceChangesOf(const TSequenceValues& loaded, const TSequenceValues& edited) {
    TSequenceChanges c;
    c.increment = edited.increment != loaded.increment;
    c.maxValue = edited.maxValue != loaded.maxValue;
    c.minValue = edited.minValue != loaded.minValue;
    // "No limit" is another limit once the direction changed: it is written again.
    c.noMax = edited.noMax != loaded.noMax || (edited.noMax && edited.maxValue != loaded.maxValue);
    c.noMin = edited.noMin != loaded.noMin || (edited.noMin && edited.minValue != loaded.minValue);
    c.cycle = edited.cycle != loaded.cycle;
    c.cache = edited.cache != loaded.cache;
    c.order = edited.order != loaded.order;
    c.scalable = edited.scalable != loaded.scalable;
    c.extend = edited.extend != loaded.extend;
    c.start = edited.lastNo != loaded.lastNo;
    return c;
}

QString SequenceExistsQuery() {
    return QStringLiteral(
        "SELECT 1 FROM ALL_SEQUENCES WHERE SEQUENCE_OWNER = :OWNER AND SEQUENCE_NAME = :NAME");
}

// A single statement without the "/" line that ends the CREATE and ALTER texts.
QString SequenceDropStatement(const QString& schema, const QString& name) {
    return QStringLiteral("DROP SEQUENCE ") + Qualified(schema, name);
}

// With an empty value the server picks the restart point itself: the minimum when ascending, the
// maximum when descending. Any other value is inserted as it stands and must already be a number.
QString SequenceResetStatement(const QString& schema, const QString& name, const QString& value) {
    QString s = QStringLiteral("ALTER SEQUENCE ") + Qualified(schema, name) + QStringLiteral(" RESTART");
    if (!value.isEmpty())
        s += QStringLiteral(" START WITH ") + value;
    return s;
}

}  // namespace qzo::editors
