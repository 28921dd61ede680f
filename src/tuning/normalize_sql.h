#pragma once
// Literal values blanked out of a statement, so that statements that differ only
// in the numbers and strings they carry read as one; and the set of distinct
// statement texts a run collects, equal texts found by a hash of their case-folded
// form instead of a walk over every text gathered so far.

#include <QSet>
#include <QString>
#include <QStringList>

namespace qzo::tuning {

// Numbers become "0" (digits inside names such as T1 stay), strings "''";
// comments and double-quoted names are left as they are. A string without its
// closing quote is kept as it stands.
QString NormalizeSQL(const QString& text);

// Distinct statement texts in the order first added; texts that differ only in
// letter case count as one, the first one kept.
class TStatementSet {
public:
    // False when an equal text is there already.
    bool Add(const QString& text);
    bool Contains(const QString& text) const;
    const QStringList& Statements() const { return m_texts; }
    int Count() const { return int(m_texts.size()); }
    void Clear();

private:
    QStringList m_texts;
    QSet<QString> m_keys;
};

}  // namespace qzo::tuning
