#pragma once
// The materialized-view editor's dictionary queries and statements: the
// CREATE statement of the edited state, the ALTER statements of an existing
// object, the test whether a change needs the object dropped and created
// again, and the refresh.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace qzo::editors {

// The definition query for the server versions (DBVer, DBVerEx).
QString MViewQuery(int dbVer, int dbVerEx);
extern const QString kMViewScheduleQuery;  // binds :OWNER, :NAME
extern const QString kMViewExistsQuery;    // binds :OWNER, :NAME
extern const QString kMViewColumnQuery;    // binds :OWNER, :TABLENAME

enum class TMViewMode { None, Commit, Demand, Statement };

// The refresh settings of the definition page.
struct TMViewRefresh {
    int method = 0;  // 0 COMPLETE, 1 FAST, 2 FORCE, -1 none
    TMViewMode mode = TMViewMode::Commit;
    bool forUpdate = false;
    bool queryComputation = false;
    QString start;
    QString next;
    // Made NEVER REFRESH and left so (no method or mode chosen since the
    // load): written NEVER REFRESH, so that the view made again is never
    // refreshed either.
    bool never = false;
    bool operator==(const TMViewRefresh&) const = default;
};

struct TMViewCreate {
    QString prefix;  // schema prefix, already quoted
    QString name;
    TMViewRefresh refresh;
    int dbVerEx = 0;
    QStringList inMemory;  // in-memory clause lines
    QStringList storage;   // storage clause lines
    QStringList query;
    QString dateFormat;  // DateFormat
    QString timeFormat;  // TimeOracle
};

// A start or next time as written into a statement: a text that reads as a
// date in the date format (or the date format, a blank and the time format)
// goes through TO_DATE with a format of its own ('yyyy/MM/dd' or
// 'yyyy/MM/dd hh24:mi:ss'); any other text is an expression, written as typed.
QString MViewTimeText(const QString& text, const QString& dateFormat, const QString& timeFormat);
// A moment as that TO_DATE expression: 'yyyy/MM/dd' for the date alone, else
// 'yyyy/MM/dd hh24:mi:ss'.
QString FixedToDate(const QDateTime& at, bool withTime);

QStringList MViewCreateSource(const TMViewCreate& c);

struct TMViewRebuildTest {
    bool isNew = false;
    bool scriptMode = false;
    bool sourcePage = false;
    bool storageNeedsCreate = false;
    bool refreshChanged = false;  // method, updatable flag or mode differs from the baseline
    bool queryChanged = false;
};
bool MViewNeedsRebuild(const TMViewRebuildTest& t);

struct TMViewAlter {
    QString schema;
    QString name;
    TMViewRefresh refresh;
    int dbVerEx = 0;
    QStringList storageN;  // GetSourceAlterN clause lines
    bool compressChanged = false;
    bool compress = false;
    QStringList storageP;  // GetSourceAlterP statements
    QStringList inMemory;  // in-memory statements
    QString dateFormat;
    QString timeFormat;
};
QStringList MViewAlterSource(const TMViewAlter& a);

// The source page's text as one statement that the grants can follow: trailing
// blank lines and a closing "/" dropped, one ";" at its very end removed, and a
// "/" line added. Nothing for a text of blanks only.
QStringList MViewSourceStatement(const QStringList& lines);

QString MViewRefreshBlock(const QString& schema, const QString& name);

}  // namespace qzo::editors
