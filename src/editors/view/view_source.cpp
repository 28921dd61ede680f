#include "editors/view/view_source.h"

#include "app/server_release.h"
#include "app/text_services.h"
#include "editors/common/statement_lines.h"

#include <QRegularExpression>

using namespace qzo::app;

namespace qzo::editors {

const QString kViewTextQuery =
    QStringLiteral("SELECT TEXT FROM ALL_VIEWS WHERE OWNER = :OWNER AND VIEW_NAME = :NAME");
const QString kViewCommentQuery =
    QStringLiteral("SELECT COMMENTS FROM ALL_TAB_COMMENTS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME");
const QString kLengthSemanticsQuery =
    QStringLiteral("SELECT PARAMETER, VALUE FROM V$NLS_PARAMETERS WHERE  PARAMETER = 'NLS_LENGTH_SEMANTICS'");
const QString kViewTriggersQuery = QStringLiteral(
    "SELECT OWNER, TRIGGER_NAME FROM ALL_TRIGGERS WHERE TABLE_OWNER = :OWNER AND TABLE_NAME = :NAME");

namespace {

QString Ver(int dbVer, int version, const char* s1, const char* s2) {
    return QString::fromLatin1(dbVer >= version ? s1 : s2);
}

}  // namespace

QString ViewColumnQuery(int dbVer) {
    return QStringLiteral("SELECT A.COLUMN_NAME, A.DATA_TYPE, ") +
           Ver(dbVer, app::release::kOracle8, "A.DATA_TYPE_OWNER, ", "' ' DATA_TYPE_OWNER, ") +
           QStringLiteral("A.DATA_LENGTH, A.DATA_PRECISION, A.DATA_SCALE, ") +
           QStringLiteral("DECODE(A.NULLABLE, 'Y', ' ', '1'), A.DATA_DEFAULT, B.COMMENTS, ") +
           Ver(dbVer, app::release::kOracle9, "A.CHAR_LENGTH, ", "A.DATA_LENGTH, ") +
           Ver(dbVer, app::release::kOracle9, "A.CHAR_USED, ", "'B' CHAR_USED, ") +
           Ver(dbVer, app::release::kOracle11, "A.VIRTUAL_COLUMN ", "'NO' VIRTUAL_COLUMN ") +
           QStringLiteral("FROM ") +
           Ver(dbVer, app::release::kOracle11, "ALL_TAB_COLS A, ", "ALL_TAB_COLUMNS A, ") +
           QStringLiteral("ALL_COL_COMMENTS B ") +
           QStringLiteral("WHERE A.OWNER = :OWNER AND A.TABLE_NAME = :TABLENAME AND A.OWNER = B.OWNER AND "
                          "A.TABLE_NAME = B.TABLE_NAME AND A.COLUMN_NAME = B.COLUMN_NAME ") +
           Ver(dbVer, app::release::kOracle11, "AND A.HIDDEN_COLUMN = 'NO' ", "") +
           QStringLiteral("ORDER BY A.COLUMN_ID");
}

QString ViewTextLiteralQuery(const QString& schema, const QString& name) {
    return QStringLiteral("SELECT TEXT FROM ALL_VIEWS WHERE OWNER = ") + QuoteStr(schema) +
           QStringLiteral(" AND VIEW_NAME = ") + QuoteStr(name);
}

QStringList ViewCreateHead(const TViewSource& v) {
    QStringList out;
    const QString head = QStringLiteral("CREATE OR REPLACE ") +
                         (v.force ? QStringLiteral("FORCE ") : QString()) + QStringLiteral("VIEW ") +
                         v.prefix + QuoteName(v.name);
    // A view that never compiled lists no columns: an empty list is refused.
    if (!v.columnList || v.columns.isEmpty()) {
        out << head + QStringLiteral(" AS");
        return out;
    }
    out << head;
    QString line = QStringLiteral("    (");
    for (int i = 0; i < v.columns.size(); ++i) {
        line += QuoteName(v.columns.at(i).name) + QLatin1Char(',');
        if (line.length() > 70 && i != v.columns.size() - 1) {
            out << line;
            line = QStringLiteral("    ");
        }
    }
    line.chop(1);
    out << line + QLatin1Char(')');
    out << QStringLiteral("AS");
    return out;
}

namespace {

QString TableComment(const TViewSource& v) {
    return QStringLiteral("COMMENT ON TABLE ") + v.prefix + QuoteName(v.name) + QStringLiteral(" IS ") +
           QuoteStr(v.comment);
}

QString ColumnComment(const TViewSource& v, const TViewColumnRow& c) {
    return QStringLiteral("COMMENT ON COLUMN ") + v.prefix + QuoteName(v.name) + QLatin1Char('.') +
           QuoteName(c.name) + QStringLiteral(" IS ") + QuoteStr(c.comment);
}

bool Blank(const QString& s) {
    return s.trimmed().isEmpty();
}

}  // namespace

QStringList ViewCreateScript(const TViewSource& v) {
    QStringList out = ViewCreateHead(v);
    out << v.text;
    out << QStringLiteral("/");
    if (!Blank(v.comment))
        out << TableComment(v) << QStringLiteral("/");
    for (const TViewColumnRow& c : v.columns)
        if (!Blank(c.name) && !Blank(c.comment))
            out << ColumnComment(v, c) << QStringLiteral("/");
    return out;
}

QStringList ViewCommentChanges(const TViewSource& v) {
    QStringList out;
    if (v.commentChanged)
        out << TableComment(v) << QStringLiteral("/");
    for (const TViewColumnRow& c : v.columns)
        if (!Blank(c.name) && c.commentChanged)
            out << ColumnComment(v, c) << QStringLiteral("/");
    return out;
}

QStringList NewViewTemplate(const QString& prefix, const QString& name) {
    return {QStringLiteral("CREATE VIEW ") + prefix + QuoteName(name) + QStringLiteral(" AS"),
            QStringLiteral("SELECT")};
}

QString ViewRenameToken(bool schemaBox, const QString& value) {
    return schemaBox ? QuoteName(value) + QLatin1Char('.') : QLatin1Char('.') + QuoteName(value);
}

bool RenameInText(QStringList& lines, const QString& oldToken, const QString& newToken) {
    for (QString& line : lines) {
        if (!line.contains(oldToken, Qt::CaseSensitive))
            continue;
        const int at = line.indexOf(oldToken, 0, Qt::CaseInsensitive);
        line.replace(at, oldToken.length(), newToken);
        return true;
    }
    return false;
}

namespace {

// Whether the statement starting at its first words is a PL/SQL unit.
bool IsPlsqlUnit(const QStringList& statement) {
    QStringList words;
    for (const QString& line : statement) {
        const QString code = line.section(QStringLiteral("--"), 0, 0);
        for (const QString& w : code.split(QRegularExpression(QStringLiteral("[\\s(]+")), Qt::SkipEmptyParts))
            words << w.toUpper();
        if (words.size() >= 6)
            break;
    }
    if (words.isEmpty())
        return false;
    if (words.first() == QLatin1String("BEGIN") || words.first() == QLatin1String("DECLARE"))
        return true;
    if (words.first() != QLatin1String("CREATE"))
        return false;
    static const QStringList kUnits{QStringLiteral("PROCEDURE"), QStringLiteral("FUNCTION"),
                                    QStringLiteral("PACKAGE"),   QStringLiteral("TYPE"),
                                    QStringLiteral("TRIGGER"),   QStringLiteral("LIBRARY"),
                                    QStringLiteral("JAVA")};
    static const QStringList kBetween{QStringLiteral("OR"),          QStringLiteral("REPLACE"),
                                      QStringLiteral("EDITIONABLE"), QStringLiteral("NONEDITIONABLE"),
                                      QStringLiteral("AND"),         QStringLiteral("RESOLVE"),
                                      QStringLiteral("COMPILE"),     QStringLiteral("NOFORCE")};
    for (int i = 1; i < words.size(); ++i) {
        if (kUnits.contains(words.at(i)))
            return true;
        if (!kBetween.contains(words.at(i)))
            return false;
    }
    return false;
}

}  // namespace

QStringList DropStatementSemicolons(const QStringList& lines) {
    QStringList out;
    QStringList statement;
    auto flush = [&] {
        if (!IsPlsqlUnit(statement))
            DropLastCodeSemicolon(statement);
        out << statement;
        statement.clear();
    };
    for (const QString& line : lines) {
        if (line == QLatin1String("/")) {
            flush();
            out << line;
        } else {
            statement << line;
        }
    }
    flush();
    return out;
}

}  // namespace qzo::editors
