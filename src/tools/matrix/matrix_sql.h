#pragma once
// The dictionary statements of the object matrix: the SYS access probe, the two
// dependency statements (read from ALL_DEPENDENCIES or, for a DBA who may read
// them, from the SYS base tables), the primary-key statement and the column
// statement of the columns view.

#include <QString>

namespace qzo::tools {

// The three views, in the order of their pages.
enum class TMatrixView {
    Referenced,  // "OBJECT＼被参照": the objects that reference each selected one
    References,  // "OBJECT＼参照": the objects each selected one references
    Columns,     // "項目＼表": the columns of the selected tables, views, clusters and indexes
};

// The view's name as the page and the workbook's cell A1 show it.
QString MatrixViewName(TMatrixView view);

// Whether the SYS base tables may be read. A constant is selected: nothing of
// the user rows (password hashes among them) has to travel for the answer.
extern const QString kMatrixProbeSql;

// A dependency statement of an object view; sysTables reads SYS.DEPENDENCY$ and
// its neighbours instead of ALL_DEPENDENCIES; materializedView leaves out the
// materialized view's own table. Binds :OWNER, :NAME and :TYPE.
QString MatrixDependencySql(TMatrixView view, bool sysTables, bool materializedView);
// The value bound to :TYPE: a materialized view is found through its table by
// the objects that reference it.
QString MatrixDependencyType(TMatrixView view, const QString& typeName);

// The primary-key columns of a table: bound (:OWNER, :NAME) below 12.1, with the
// names written as literals from 12.1 on.
QString MatrixKeySql(int dbVer, const QString& owner, const QString& name);
// Whether the key statement of the version binds its values.
bool MatrixKeySqlBinds(int dbVer);

// The columns of a selected object by its object-type code. Binds :OWNER, :NAME.
QString MatrixColumnSql(int code, int dbVer);

}  // namespace qzo::tools
