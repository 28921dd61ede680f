#pragma once
// The statements and clipboard texts of the table and column browser, as plain
// functions of their inputs so each text can be compared exactly.

#include <QList>
#include <QString>
#include <QStringList>

namespace qzo::tools {

// Which object kinds the table list shows.
struct TFieldKinds {
    bool table = true;
    bool view = true;
    bool mview = true;
    bool synonym = true;
};

// The table-list statement (bind :OWNER); empty when no kind is shown. Tables
// and views carry their comments; materialized views and synonyms are added
// after a " UNION " line.
QString FieldTableListSQL(const TFieldKinds& kinds);

// How a column-browser statement passes its values: bound, or from server
// 12.1 on (with a client that binds wide strings) written in as literals.
bool FieldUsesLiterals(qint64 clientVersion, int dbVer);

// Synonym target, bound (:OWNER, :NAME) or with the values written in.
QString FieldSynonymSQL();
QString FieldSynonymLiteralSQL(const QString& owner, const QString& name);
enum TFieldSynonymCol { fscOwner, fscName, fscCount };
// Columns of one object (bind :OWNER, :NAME), by server version.
QString FieldColumnSQL(int dbVer);
enum TFieldColumnCol {
    fccName,
    fccType,
    fccLength,
    fccPrecision,
    fccScale,
    fccCharLength,
    fccCharUsed,
    fccVirtual,
    fccComment,
    fccCount
};
// Primary-key columns of one table, bound or with the values written in.
QString FieldKeySQL();
QString FieldKeyLiteralSQL(const QString& owner, const QString& name);

// Owner prefix of the skeletons: the quoted owner and "." unless the owner is
// the login user.
QString FieldOwnerPrefix(const QString& owner, const QString& userName);

// One selected column row: its caption ("COL", or "TABLE.COL" when several
// tables are listed) and, for several tables, the aliases by table name.
struct TFieldColumn {
    QString table;  // empty when only one table is listed
    QString column;
};
QString FieldColumnItem(const TFieldColumn& column, const QStringList& tables, const QStringList& aliases);

// The unformatted skeletons. tables are the selected table names in list order,
// aliases the answers of the alias question (used with more than one table).
QString FieldSelectText(const QString& prefix, const QStringList& tables, const QStringList& aliases,
                        const QList<TFieldColumn>& columns);
QString FieldInsertText(const QString& prefix, const QString& table, const QStringList& columns);
QString FieldUpdateText(const QString& prefix, const QString& table, const QStringList& columns);

}  // namespace qzo::tools
