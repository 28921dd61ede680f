#pragma once
// The schema comparison without its window: the object-list statement of one
// side, the pairing of the two lists, the removal of the schema name from DDL
// and the walk that compares the pairs and lists what is left on each side.

#include "app/options.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace qzo::tools {

// The text of a schema combo meaning every schema of its side.
inline const QString kCompAllSchemas = QStringLiteral("(全て)");

// The 21 kinds of the tool bar, in its order: codes 45 (TABLE) to 65 (LIBRARY).
inline constexpr int kCompFirstKind = 45;
inline constexpr int kCompLastKind = 65;
QList<int> CompAllKinds();

// The statement listing type name, name and owner of one side's objects of the
// given kinds (all kinds when the list is empty), for schema text S ("(全て)":
// every schema). dbaMode reads the materialized-view-log and database-link
// lists from the DBA_ views.
QString BuildObjectListSQL(const QList<int>& kinds, const QString& schema, bool dbaMode);

// The DDL text with schema S taken out where it qualifies a name: the quoted
// form exactly and, for a name that needs no quotes, the bare name ignoring
// case, each with its "." and only first in a dotted name. Never inside another
// name, and never a column, grantee or other name that merely reads the same.
QString RemoveSchemaPrefix(const QString& schema, const QString& text);

// The DDL of a table or cluster as its session wrote it, with the length unit
// written into every CHAR and VARCHAR2 length that leaves it to the session
// (whose NLS_LENGTH_SEMANTICS is semantics, "BYTE" or "CHAR"). Literals and
// comments stay as they are.
QString WithLengthUnits(const QString& ddl, const QString& semantics);

struct TCompEntry {
    QString owner;
    QString name;
    QString type;
};

// Where one side's objects come from: a database (by its connection text) and a
// schema text.
struct TCompPlace {
    QString connection;
    QString schema;
};

// Both sides hold a named schema and they are not the same schema of the same
// database: pairs then go by type and name, and DDL leaves out the owner.
bool CompNamedSchemas(const TCompPlace& side1, const TCompPlace& side2);
// Pairs match on owner, type and name (else on type and name alone).
bool CompPairByOwner(const TCompPlace& side1, const TCompPlace& side2);

// The live entries of one list by their pairing key. A lookup gives the last
// matching entry still in the list (-1 when none); removing takes it out.
class TCompPairIndex {
public:
    TCompPairIndex(const QList<TCompEntry>& entries, bool byOwner);
    int FindMatch(const TCompEntry& entry) const;
    void Remove(int index);
    bool Removed(int index) const { return m_removed.at(index); }

private:
    QString Key(const TCompEntry& entry) const;
    bool m_byOwner;
    const QList<TCompEntry>& m_entries;
    QHash<QString, std::vector<int>> m_live;
    std::vector<bool> m_removed;
};

// Result texts of a row (the window shows them translated).
inline const QString kCompEqual = QStringLiteral(QT_TRANSLATE_NOOP("qzo::tools::CompareResults", "内容一致"));
inline const QString kCompDiffer =
    QStringLiteral(QT_TRANSLATE_NOOP("qzo::tools::CompareResults", "内容不一致"));
inline const QString kCompOnly1 =
    QStringLiteral(QT_TRANSLATE_NOOP("qzo::tools::CompareResults", "比較先１にのみ存在"));
inline const QString kCompOnly2 =
    QStringLiteral(QT_TRANSLATE_NOOP("qzo::tools::CompareResults", "比較先２にのみ存在"));
// A pair whose DDL could not be written on a side (Java classes and resources,
// a script that failed): nothing was compared, so it is not called equal.
inline const QString kCompNotComparable =
    QStringLiteral(QT_TRANSLATE_NOOP("qzo::tools::CompareResults", "比較不可"));

// Which sides a result row opens on.
bool CompOpensSide1(const QString& result);
bool CompOpensSide2(const QString& result);

struct TCompRow {
    int code = -1;
    QString name;
    QString owner;
    QString type;
    QString result;
};

struct TCompRun {
    TCompPlace side1, side2;
    QList<TCompEntry> list1, list2;
    app::TCompOption filter;
    // DDL of an object on a side (type code, owner, name); empty when none.
    std::function<QString(int, const QString&, const QString&)> ddl1, ddl2;
    // Each side's NLS_LENGTH_SEMANTICS ("" when unknown): the script of a table
    // leaves out the unit its session takes by default.
    QString semantics1, semantics2;
    // Polled between objects; true stops the walk with the rows so far.
    std::function<bool()> escape;
    // Each row as it is found.
    std::function<void(const TCompRow&)> addRow;
};

// Pairs and compares; false when ESC stopped it.
bool RunComparison(TCompRun& run);

// Sets the script options for comparing DDL and puts back what they were on
// every way out.
class TCompScriptOptionGuard {
public:
    TCompScriptOptionGuard(app::TScriptOption& options, bool namedSchemas);
    ~TCompScriptOptionGuard();
    TCompScriptOptionGuard(const TCompScriptOptionGuard&) = delete;
    TCompScriptOptionGuard& operator=(const TCompScriptOptionGuard&) = delete;

private:
    app::TScriptOption& m_options;
    int m_owner;
    bool m_index;
    bool m_insert;
};

}  // namespace qzo::tools
