#include "connection/object_actions_sql.h"

#include "app/object_types.h"
#include "app/server_release.h"
#include "app/text_services.h"
#include "sqltext/sql_lex.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QVector>

using namespace qzo::sqltext;

using namespace qzo::app;

namespace qzo::connection {

namespace {

QString Q(const QString& name) {
    return QuoteName(name);
}
QString QQ(const QString& schema, const QString& name) {
    return Q(schema) + QLatin1Char('.') + Q(name);
}

bool isIdentChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

enum Region : char { rCode, rQuoted, rLiteral, rComment };

// The region of every character of line, starting in state; state becomes the
// state at the line's end.
QVector<char> regions(const QString& line, TLexState& state) {
    QVector<char> mask(line.size(), rCode);
    int i = 0;
    const int n = int(line.size());
    while (i < n) {
        if (state == TLexState::BlockComment) {
            const int end = int(line.indexOf(QLatin1String("*/"), i));
            const int stop = end < 0 ? n : end + 2;
            for (; i < stop; ++i)
                mask[i] = rComment;
            if (end >= 0)
                state = TLexState::Code;
            continue;
        }
        if (state.kind == TLexState::Literal) {
            while (i < n) {
                mask[i] = rLiteral;
                if (line[i] == QLatin1Char('\'')) {
                    if (i + 1 < n && line[i + 1] == QLatin1Char('\'')) {
                        mask[i + 1] = rLiteral;
                        i += 2;
                        continue;
                    }
                    ++i;
                    state = TLexState::Code;
                    break;
                }
                ++i;
            }
            continue;
        }
        if (state.kind == TLexState::QLiteral) {
            // Only the closing character right before a quote ends it; doubled
            // quotes mean nothing inside.
            while (i < n) {
                mask[i] = rLiteral;
                if (line[i] == QChar(state.close) && i + 1 < n && line[i + 1] == QLatin1Char('\'')) {
                    mask[i + 1] = rLiteral;
                    i += 2;
                    state = TLexState::Code;
                    break;
                }
                ++i;
            }
            continue;
        }
        const QChar c = line[i];
        if (c == QLatin1Char('-') && i + 1 < n && line[i + 1] == QLatin1Char('-')) {
            for (; i < n; ++i)
                mask[i] = rComment;
        } else if (c == QLatin1Char('/') && i + 1 < n && line[i + 1] == QLatin1Char('*')) {
            mask[i] = mask[i + 1] = rComment;
            i += 2;
            state = TLexState::BlockComment;
        } else if (c == QLatin1Char('\'') && sqllex::IsQQuoteStart(line, i)) {
            // The prefix letters belong to the literal too.
            for (int k = i - sqllex::LiteralPrefixLength(line, i); k < i; ++k)
                mask[k] = rLiteral;
            mask[i] = mask[i + 1] = rLiteral;
            state = TLexState(TLexState::QLiteral, sqllex::QQuoteCloser(line[i + 1]).unicode());
            i += 2;
        } else if (c == QLatin1Char('\'')) {
            mask[i++] = rLiteral;
            state = TLexState::Literal;
        } else if (c == QLatin1Char('"')) {
            const int end = int(line.indexOf(QLatin1Char('"'), i + 1));
            const int stop = end < 0 ? n : end + 1;
            for (; i < stop; ++i)
                mask[i] = rQuoted;
        } else {
            ++i;
        }
    }
    return mask;
}

// Positions where pattern stands as a whole token in an allowed region.
QList<int> tokenPositions(const QString& line, const QString& pattern, Qt::CaseSensitivity cs,
                          TLexState state, bool inLiterals, bool firstOnly) {
    QList<int> found;
    if (pattern.isEmpty())
        return found;
    const QVector<char> mask = regions(line, state);
    const bool quotedPattern = pattern.contains(QLatin1Char('"'));
    const bool checkBefore = isIdentChar(pattern.front());
    const bool checkAfter = isIdentChar(pattern.back());
    const int len = int(pattern.size());
    int from = 0;
    while (true) {
        const int at = int(line.indexOf(pattern, from, cs));
        if (at < 0)
            break;
        bool ok = true;
        for (int k = at; k < at + len && ok; ++k) {
            const char r = mask[k];
            ok = r == rCode || (r == rQuoted && quotedPattern) || (r == rLiteral && inLiterals);
        }
        if (ok && checkBefore && at > 0 &&
            (isIdentChar(line[at - 1]) || (!quotedPattern && line[at - 1] == QLatin1Char('"'))))
            ok = false;
        if (ok && checkAfter && at + len < line.size() &&
            (isIdentChar(line[at + len]) || (!quotedPattern && line[at + len] == QLatin1Char('"'))))
            ok = false;
        if (ok) {
            found << at;
            if (firstOnly)
                break;
            from = at + len;
        } else {
            from = at + 1;
        }
    }
    return found;
}

}  // namespace

TLexState LexStateAfter(const QString& line, TLexState state) {
    regions(line, state);
    return state;
}

int ReplaceToken(QString& line, const QString& pattern, const QString& replacement, Qt::CaseSensitivity cs,
                 bool firstOnly, TLexState state, bool inLiterals) {
    const QList<int> at = tokenPositions(line, pattern, cs, state, inLiterals, firstOnly);
    for (auto it = at.crbegin(); it != at.crend(); ++it)
        line.replace(*it, pattern.size(), replacement);
    return int(at.size());
}

bool ContainsToken(const QString& line, const QString& pattern, Qt::CaseSensitivity cs, TLexState state) {
    return !tokenPositions(line, pattern, cs, state, false, true).isEmpty();
}

// ---------------------------------------------------------------------------
// Drop

TDropStatement DropStatement(const TDropTarget& t, const TDropOptions& o, const QString& loginUser) {
    TDropStatement out;
    out.kind = TDropKind::Statement;
    const QString sn = QQ(t.schema, t.name);
    const auto simple = [&](const char* head) { return QString::fromLatin1(head) + sn; };
    switch (t.objectType) {
    case otTable:
        out.sql = simple("DROP TABLE ");
        if (o.cascadeConstraints)
            out.sql += QStringLiteral(" CASCADE CONSTRAINTS");
        if (o.purge)
            out.sql += QStringLiteral(" PURGE");
        break;
    case otIndex: out.sql = simple("DROP INDEX "); break;
    case otView: out.sql = simple("DROP VIEW "); break;
    case otJavaSource: out.sql = simple("DROP JAVA SOURCE "); break;
    case otJavaClass: out.sql = simple("DROP JAVA CLASS "); break;
    case otJavaResource: out.sql = simple("DROP JAVA RESOURCE "); break;
    case otProcedure: out.sql = simple("DROP PROCEDURE "); break;
    case otFunction: out.sql = simple("DROP FUNCTION "); break;
    case otPackage: out.sql = simple("DROP PACKAGE "); break;
    case otPackageBody: out.sql = simple("DROP PACKAGE BODY "); break;
    case otType:
        out.sql = simple("DROP TYPE ");
        if (o.force)
            out.sql += QStringLiteral(" FORCE");
        break;
    case otTypeBody: out.sql = simple("DROP TYPE BODY "); break;
    case otTrigger: out.sql = simple("DROP TRIGGER "); break;
    case otSequence: out.sql = simple("DROP SEQUENCE "); break;
    case otCluster:
        out.sql = simple("DROP CLUSTER ");
        if (o.includingTables) {
            out.sql += QStringLiteral(" INCLUDING TABLES");
            if (o.cascadeConstraints)
                out.sql += QStringLiteral(" CASCADE CONSTRAINTS");
        }
        break;
    case otSynonym:
        out.sql = t.schema == QLatin1String("PUBLIC") ? QStringLiteral("DROP PUBLIC SYNONYM ") + Q(t.name)
                                                      : simple("DROP SYNONYM ");
        break;
    case otMaterializedView: out.sql = simple("DROP MATERIALIZED VIEW "); break;
    case otMaterializedViewLog: out.sql = simple("DROP MATERIALIZED VIEW LOG ON "); break;
    case otRefreshGroup:
        // The group's name is a string argument: written as a quoted literal.
        out.sql = QStringLiteral("BEGIN SYS.DBMS_REFRESH.DESTROY(") + QuoteStr(sn) +
                  QStringLiteral(");COMMIT;END;");
        out.commits = true;
        break;
    case otDatabaseLink:
        if (t.schema == QLatin1String("PUBLIC"))
            out.sql = QStringLiteral("DROP PUBLIC DATABASE LINK ") + Q(t.name);
        else if (t.schema.trimmed() == loginUser)
            out.sql = QStringLiteral("DROP DATABASE LINK ") + Q(t.name);
        else
            out.kind = TDropKind::OtherUsersDBLink;
        break;
    case otLibrary: out.sql = simple("DROP LIBRARY "); break;
    case otConstraint:
        out.sql = QStringLiteral("ALTER TABLE ") + QQ(t.schema, t.tableName) +
                  QStringLiteral(" DROP CONSTRAINT ") + Q(t.name);
        break;
    case otDirectory: out.sql = QStringLiteral("DROP DIRECTORY ") + Q(t.name); break;
    case otTablePartition:
    case otIndexPartition:
    case otTableSubpartition: {
        // A caption whose parts cannot be told drops nothing rather than guess
        // at another table's partition.
        const std::optional<TSubobjectName> parts = SplitSubobject(t.name, t.partition);
        if (!parts) {
            out.kind = TDropKind::NoStatement;
            break;
        }
        out.sql = (t.objectType == otIndexPartition ? QStringLiteral("ALTER INDEX ")
                                                    : QStringLiteral("ALTER TABLE ")) +
                  QQ(t.schema, parts->owner) +
                  (t.objectType == otTableSubpartition ? QStringLiteral(" DROP SUBPARTITION ")
                                                       : QStringLiteral(" DROP PARTITION ")) +
                  Q(parts->name);
        break;
    }
    default: out.kind = TDropKind::NoStatement; break;
    }
    return out;
}

TDropOffer DropOffer(const QList<int>& codes, int dbVer) {
    TDropOffer offer;
    for (int code : codes) {
        if (code == otTable) {
            offer.cascadeConstraints = true;
            if (dbVer >= app::release::kOracle10)
                offer.purge = true;
        } else if (code == otType) {
            offer.force = true;
        } else if (code == otCluster) {
            offer.includingTables = true;
            offer.cascadeConstraints = true;
        }
    }
    return offer;
}

bool IsNotExistsError(const QString& message) {
    static const char* const codes[] = {"ORA-00942", "ORA-01418", "ORA-04043", "ORA-04080",
                                        "ORA-02289", "ORA-00943", "ORA-01432", "ORA-01434",
                                        "ORA-12003", "ORA-12002", "ORA-02024"};
    // Only the error the statement itself ended with counts: the same codes
    // further down the stack tell why a trigger or recursive statement failed,
    // and the object is still there.
    static const QRegularExpression first(QStringLiteral("ORA-\\d{5}"));
    const QString code = first.match(message).captured();
    for (const char* c : codes)
        if (code == QLatin1String(c))
            return true;
    return false;
}

std::optional<TSubobjectName> SplitSubobject(const QString& caption, const QString& subobject) {
    if (!subobject.isNull()) {
        const qsizetype ownerLength = caption.size() - subobject.size() - 1;
        if (ownerLength <= 0 || !caption.endsWith(subobject) || caption[ownerLength] != QLatin1Char('.'))
            return std::nullopt;
        return TSubobjectName{caption.left(ownerLength), subobject};
    }
    const qsizetype dot = caption.indexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == caption.size() - 1 || caption.indexOf(QLatin1Char('.'), dot + 1) >= 0)
        return std::nullopt;
    return TSubobjectName{caption.left(dot), caption.mid(dot + 1)};
}

// ---------------------------------------------------------------------------
// The end of a run

QString FailedObjectLine(const QString& schema, const QString& name, const QString& error) {
    static const QRegularExpression lineBreaks(QStringLiteral("\\s*[\\r\\n]+\\s*"));
    const QString object = schema.isEmpty() ? name : schema + QLatin1Char('.') + name;
    return object + QStringLiteral(": ") + error.trimmed().replace(lineBreaks, QStringLiteral(" "));
}

QString ListedResultText(const QString& done, const QString& head, const QStringList& items, bool anyDone) {
    if (items.isEmpty())
        return done;
    // A long list is cut: the box must still fit on the screen.
    constexpr int kShown = 20;
    QString text = anyDone ? done + QStringLiteral("\r\n\r\n") : QString();
    text += head;
    for (qsizetype i = 0; i < items.size() && i < kShown; ++i)
        text += QStringLiteral("\r\n") + items.at(i);
    if (items.size() > kShown)
        text +=
            QStringLiteral("\r\n") + QCoreApplication::translate("qzo::connection::ScriptOutput", "他 %1 件")
                                         .arg(items.size() - kShown);
    return text;
}

QString BatchResultText(const QString& done, const QStringList& failed, bool anyDone) {
    return ListedResultText(
        done,
        QCoreApplication::translate("qzo::connection::ObjectActionsSql",
                                    "次のオブジェクトはエラーのため処理できませんでした。"),
        failed, anyDone);
}

// ---------------------------------------------------------------------------
// Recompile

QString CompileStatement(int objectType, const QString& schema, const QString& name, int dbVer) {
    const QString sn = QQ(schema, name);
    switch (objectType) {
    case otView: return QStringLiteral("ALTER VIEW ") + sn + QStringLiteral(" COMPILE");
    case otJavaSource: return QStringLiteral("ALTER JAVA SOURCE ") + sn + QStringLiteral(" COMPILE");
    case otJavaClass: return QStringLiteral("ALTER JAVA CLASS  ") + sn + QStringLiteral(" COMPILE");
    case otProcedure: return QStringLiteral("ALTER PROCEDURE ") + sn + QStringLiteral(" COMPILE");
    case otFunction: return QStringLiteral("ALTER FUNCTION ") + sn + QStringLiteral(" COMPILE");
    case otPackage: return QStringLiteral("ALTER PACKAGE ") + sn + QStringLiteral(" COMPILE PACKAGE");
    case otPackageBody: return QStringLiteral("ALTER PACKAGE ") + sn + QStringLiteral(" COMPILE BODY");
    case otType: return QStringLiteral("ALTER TYPE ") + sn + QStringLiteral(" COMPILE SPECIFICATION");
    case otTypeBody: return QStringLiteral("ALTER TYPE ") + sn + QStringLiteral(" COMPILE BODY");
    case otTrigger:
        return dbVer >= app::release::kOracle7_3
                   ? QStringLiteral("ALTER TRIGGER ") + sn + QStringLiteral(" COMPILE")
                   : QString();
    case otSynonym:
        // A public synonym has no schema: the server knows it by the PUBLIC keyword.
        return schema == QLatin1String("PUBLIC")
                   ? QStringLiteral("ALTER PUBLIC SYNONYM ") + Q(name) + QStringLiteral(" COMPILE")
                   : QStringLiteral("ALTER SYNONYM ") + sn + QStringLiteral(" COMPILE");
    case otMaterializedView:
        return QStringLiteral("ALTER MATERIALIZED VIEW ") + sn + QStringLiteral(" COMPILE");
    default: return QString();
    }
}

// ---------------------------------------------------------------------------
// Grants

QString GrantQuery(bool dbaMode) {
    return QStringLiteral("SELECT GRANTEE, PRIVILEGE, GRANTABLE, TABLE_NAME") +
           (dbaMode
                ? QStringLiteral(" FROM DBA_TAB_PRIVS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME")
                : QStringLiteral(" FROM ALL_TAB_PRIVS WHERE TABLE_SCHEMA = :OWNER AND TABLE_NAME = :NAME")) +
           QStringLiteral(" ORDER BY 1, 2, 3");
}

QStringList GrantLines(const QList<TGrantRow>& rows, const QString& schema, int ownerMode,
                       const QString& loginUser) {
    QStringList lines;
    const bool prefix = ownerMode == 0 || (ownerMode == 1 && schema != loginUser);
    for (const TGrantRow& row : rows) {
        const QString type = row.objectType.trimmed();
        const bool keyword = type == QLatin1String("JAVA SOURCE") || type == QLatin1String("JAVA RESOURCE") ||
                             type == QLatin1String("MINING MODEL") ||
                             type == QLatin1String("SQL TRANSLATION PROFILE");
        const bool schemaless = type == QLatin1String("EDITION") || type == QLatin1String("DIRECTORY");
        const QString object = (schemaless || keyword ? type + QLatin1Char(' ') : QString()) +
                               (prefix && !schemaless ? Q(schema) + QLatin1Char('.') : QString()) +
                               Q(row.tableName);
        QString sql = QStringLiteral("GRANT ") + row.privilege.trimmed() + QStringLiteral(" ON ") + object +
                      QStringLiteral(" TO ") + qzo::app::GranteeName(row.grantee);
        if (row.grantable == QLatin1String("YES"))
            sql += QStringLiteral(" WITH GRANT OPTION");
        lines << sql << QStringLiteral("/");
    }
    return lines;
}

// ---------------------------------------------------------------------------
// Paste

bool IsStoredCodeKind(int objectType) {
    return objectType == otJavaSource || (objectType >= otProcedure && objectType <= otTrigger);
}

QString TypedObjectName(const QString& text, bool keepCase) {
    const QString typed = text.trimmed();
    if (typed.size() > 2 && typed.startsWith(u'"') && typed.endsWith(u'"') &&
        !typed.mid(1, typed.size() - 2).contains(u'"'))
        return typed.mid(1, typed.size() - 2);
    return keepCase ? typed : typed.toUpper();
}

QString TypedNameText(const QString& name, bool keepCase) {
    return TypedObjectName(name, keepCase) == name ? name : u'"' + name + u'"';
}

QString PasteNameProblem(const QString& newName, const QString& schema, const QString& name,
                         const QString& targetSchema) {
    if (newName.trimmed().isEmpty())
        return QCoreApplication::translate("qzo::connection::ObjectActionsSql",
                                           "新規オブジェクト名を入力してください。");
    if (newName == name && targetSchema == schema)
        return QCoreApplication::translate("qzo::connection::ObjectActionsSql",
                                           "同じスキーマに同じ名前のオブジェクトは作成できません。");
    return QString();
}

namespace {

// The state at the start of every line.
QVector<TLexState> lineStates(const QStringList& lines) {
    QVector<TLexState> states;
    states.reserve(lines.size());
    TLexState state = TLexState::Code;
    for (const QString& line : lines) {
        states << state;
        state = LexStateAfter(line, state);
    }
    return states;
}

void rewriteCodeHeader(QStringList& lines, const QVector<TLexState>& states, const TPasteRewrite& r) {
    const QString oldPrefix = Q(r.schema) + QLatin1Char('.');
    const QString newPrefix = Q(r.targetSchema) + QLatin1Char('.');
    for (int l = 0; l < lines.size(); ++l) {
        if (!ContainsToken(lines[l], oldPrefix, Qt::CaseSensitive, states[l]))
            continue;
        QString line = lines[l];
        ReplaceToken(line, oldPrefix, newPrefix, Qt::CaseSensitive, false, states[l]);
        const QList<int> at = tokenPositions(line, newPrefix, Qt::CaseSensitive, states[l], false, true);
        const int start = at.isEmpty() ? int(line.indexOf(newPrefix)) + int(newPrefix.size())
                                       : at.first() + int(newPrefix.size());
        int e = int(line.indexOf(QLatin1Char(' '), start));
        if (e < 0)
            e = int(line.indexOf(QLatin1Char('('), start));
        if (e < 0)
            e = int(line.size()) - 1;
        QString part = line.mid(start, e - start + 1);
        if (ReplaceToken(part, Q(r.name), Q(r.newName), Qt::CaseSensitive, false) == 0)
            ReplaceToken(part, r.name, Q(r.newName), Qt::CaseSensitive, false);
        lines[l] = line.left(start) + part + line.mid(e + 1);
        return;
    }
}

// The first line of a non-code object's script made to create the copy: the
// words between CREATE and the kind (GLOBAL TEMPORARY, FORCE ...) and what
// follows the name (AS, OF type) stay, or the copy would be another kind of
// object or no statement at all. OR REPLACE goes, so that an object of the new
// name is never replaced, and PUBLIC, as the copy is made in the target schema.
// A line of another shape becomes the plain statement head.
QString pasteCreateLine(const QString& line, int objectType, const QString& newQualified) {
    const QString kind = GetObjectTypeName(objectType);
    const QString plain = QStringLiteral("CREATE ") + kind + QLatin1Char(' ') + newQualified;
    if (kind.isEmpty())
        return plain;
    static const QString part = QStringLiteral(R"((?:"[^"]+"|[^\s."(]+))");
    const QRegularExpression shape(
        QStringLiteral(R"(^\s*CREATE\s+((?:[A-Z]+\s+)*?))") +
            QRegularExpression::escape(kind).replace(QStringLiteral("\\ "), QStringLiteral("\\s+")) +
            QStringLiteral(R"(\s+)") + part + QStringLiteral(R"((?:\s*\.\s*)") + part +
            QStringLiteral(R"()*(.*)$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = shape.match(line);
    if (!m.hasMatch())
        return plain;
    static const QRegularExpression dropped(QStringLiteral(R"(\b(?:OR\s+REPLACE|PUBLIC)\s+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString words = m.captured(1).replace(dropped, QString()).simplified();
    return QStringLiteral("CREATE ") + (words.isEmpty() ? QString() : words + QLatin1Char(' ')) + kind +
           QLatin1Char(' ') + newQualified + m.captured(2);
}

// A refresh group names itself in a string argument: the names are replaced
// there as whole names, doubled quotes kept valid.
QString inLiteral(const QString& text) {
    QString out = text;
    return out.replace(QLatin1Char('\''), QStringLiteral("''"));
}

}  // namespace

QStringList RewritePasteScript(const QStringList& script, const TPasteRewrite& r) {
    QStringList lines = script;
    if (lines.isEmpty())
        return lines;
    const QVector<TLexState> states = lineStates(lines);
    const QString newQualified = QQ(r.targetSchema, r.newName);

    if (IsStoredCodeKind(r.objectType)) {
        rewriteCodeHeader(lines, states, r);
    } else if (r.constraintType == QLatin1String("C")) {
        ReplaceToken(lines[0], Q(r.name), Q(r.newName), Qt::CaseSensitive, false, states[0]);
    } else if (r.objectType == otRefreshGroup) {
        if (lines.size() >= 3) {
            ReplaceToken(lines[2], Q(r.name), inLiteral(Q(r.newName)), Qt::CaseSensitive, false, states[2],
                         true);
            ReplaceToken(lines[2], Q(r.schema), inLiteral(Q(r.targetSchema)), Qt::CaseSensitive, true,
                         states[2], true);
        }
        if (lines.size() >= 4)
            lines[3] = QStringLiteral("    '',");
    } else if (r.objectType == otMaterializedViewLog) {
        lines[0] = QStringLiteral("CREATE ") + GetObjectTypeName(otMaterializedViewLog) +
                   QStringLiteral(" ON ") + newQualified;
    } else {
        lines[0] = pasteCreateLine(lines[0], r.objectType, newQualified);
    }

    if (r.objectType == otTable && !r.indexes.isEmpty()) {
        const QString oldTableOn = QStringLiteral("ON ") + QQ(r.schema, r.name);
        for (int l = 0; l < lines.size(); ++l) {
            for (const TIndexRename& pair : r.indexes) {
                const QString pk =
                    QStringLiteral("CONSTRAINT ") + Q(pair.oldName) + QStringLiteral(" PRIMARY KEY");
                const QString idx = QStringLiteral("INDEX ") + QQ(r.schema, pair.oldName);
                if (ContainsToken(lines[l], pk, Qt::CaseSensitive, states[l])) {
                    ReplaceToken(lines[l], pk,
                                 QStringLiteral("CONSTRAINT ") + Q(pair.newName) +
                                     QStringLiteral(" PRIMARY KEY"),
                                 Qt::CaseSensitive, false, states[l]);
                } else if (ContainsToken(lines[l], idx, Qt::CaseSensitive, states[l])) {
                    ReplaceToken(lines[l], idx, QStringLiteral("INDEX ") + QQ(r.targetSchema, pair.newName),
                                 Qt::CaseSensitive, false, states[l]);
                    if (l + 1 < lines.size() &&
                        ContainsToken(lines[l + 1], oldTableOn, Qt::CaseSensitive, states[l + 1]))
                        lines[l + 1] = QStringLiteral("ON ") + newQualified;
                }
            }
        }
    }

    if (r.objectType >= otProcedure && r.objectType <= otPackageBody) {
        for (int l = int(lines.size()) - 1; l >= 0; --l) {
            if (ReplaceToken(lines[l], Q(r.name), Q(r.newName), Qt::CaseInsensitive, true, states[l]) > 0)
                break;
            if (ReplaceToken(lines[l], r.name, Q(r.newName), Qt::CaseInsensitive, true, states[l]) > 0)
                break;
            if (ContainsToken(lines[l], QStringLiteral("END"), Qt::CaseInsensitive, states[l]))
                break;
        }
    }

    if (r.objectType == otTable && r.withData)
        lines << QStringLiteral("INSERT INTO ") + newQualified + QStringLiteral(" SELECT * FROM ") +
                     QQ(r.schema, r.name)
              << QStringLiteral("/") << QStringLiteral("COMMIT") << QStringLiteral("/");
    return lines;
}

}  // namespace qzo::connection
