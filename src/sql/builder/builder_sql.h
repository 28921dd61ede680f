#pragma once
// The dictionary statements of the SQL builder and its table picker, and the
// readers that run them on a connection.

#include "sql/builder/sql_designer.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace qzo::db {
class Connection;
}

namespace qzo::sql {

extern const QString kBuilderColumnSql;
extern const QString kBuilderSynonymSql;
extern const QString kBuilderKeySqlOld;  // client libraries before 9.0
extern const QString kBuilderKeySql;

// The columns of schema.name, key columns flagged. A name without columns is
// looked up as a synonym of the schema, then of PUBLIC. Database errors pass.
QVector<TqzSQLBuildColumn> ReadTableColumns(qzo::db::Connection* conn, const QString& schema,
                                            const QString& name);

// Whether a text is a query (SELECT or WITH first), so that running it to learn
// its columns reads nothing and changes nothing.
bool IsQueryText(const QString& text);

// The field names of an inline view's inner text; a text that is not a query is
// not run, and an error keeps the names read before it.
QStringList ReadInlineViewColumns(qzo::db::Connection* conn, const QString& innerText);

// The picker's list query for the kinds shown, by server version and DBA mode.
QString TableListSql(bool tables, bool views, bool mviews, bool synonyms, int dbVer, bool dbaMode);
enum TTableListCol { tlcName, tlcType, tlcCount };

// major*10000 + minor*100 + third from a version text; 999999 when unreadable.
int VersionNumber(const QString& version);

}  // namespace qzo::sql
