#include "tuning/index_advice.h"

#include "db/sql_text.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace qzo::tuning {

QString ExtractDQuote(const QString& text) {
    if (!text.startsWith(u'"'))
        return text;
    // The text up to the closing quote; a doubled quote stands for one. Without
    // a closing quote the rest is taken.
    QString out;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"') {
            if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                out += c;
                ++i;
                continue;
            }
            break;
        }
        out += c;
    }
    return out;
}

QString EraseStr(const QString& name) {
    QString n = name;
    if (n.endsWith(u';'))
        n.chop(1);
    if (n.startsWith(u'"'))
        return ExtractDQuote(n);
    return QLocale().toUpper(n);
}

QString TTableEntry::NodeText() const {
    return qualified ? owner + u'.' + name : name;
}

TTableEntry SplitTableEntry(const QString& entry, const QString& defaultOwner) {
    const qsizetype dot = entry.indexOf(u'.');
    if (dot < 0)
        return {defaultOwner, EraseStr(entry), false};
    return {EraseStr(entry.left(dot)), EraseStr(entry.mid(dot + 1)), true};
}

bool TIndexAnalysis::IsUsed(const QString& owner, const QString& name) const {
    return std::any_of(m_used.begin(), m_used.end(),
                       [&](const TqzIndexList& i) { return i.IndexOwner == owner && i.IndexName == name; });
}

bool IsColumnItem(const QString& item) {
    using Type = qzo::db::SqlToken::Type;
    // The words a condition is built with, never a column's name unquoted.
    static const QStringList kConditionWords = {
        QStringLiteral("AND"),    QStringLiteral("OR"),      QStringLiteral("NOT"),
        QStringLiteral("NULL"),   QStringLiteral("IS"),      QStringLiteral("LIKE"),
        QStringLiteral("LIKEC"),  QStringLiteral("LIKE2"),   QStringLiteral("LIKE4"),
        QStringLiteral("IN"),     QStringLiteral("BETWEEN"), QStringLiteral("EXISTS"),
        QStringLiteral("ESCAPE"), QStringLiteral("PRIOR"),   QStringLiteral("ANY"),
        QStringLiteral("ALL"),    QStringLiteral("SOME")};
    const std::vector<qzo::db::SqlToken> tokens = qzo::db::tokenizeSql(item);
    const auto name = [&](size_t i) {
        const qzo::db::SqlToken& t = tokens[i];
        return t.type == Type::QuotedName || (t.type == Type::Word && !kConditionWords.contains(t.text));
    };
    if (tokens.size() == 1)
        return name(0);
    return tokens.size() == 3 && name(0) && tokens[1].type == Type::Symbol &&
           tokens[1].text == QLatin1String(".") && name(2);
}

void TIndexAnalysis::BuildCandidates(const QStringList& conditions) {
    m_candidates.clear();
    m_orCount = 0;
    for (const QString& item : conditions) {
        TqzNewIndexList c;
        const qsizetype dot = item.indexOf(u'.');
        if (dot < 0) {
            c.ColumnName = EraseStr(item);
        } else {
            c.TableName = EraseStr(item.left(dot));
            c.ColumnName = EraseStr(item.mid(dot + 1));
        }
        c.Name = IsColumnItem(item);
        if (item.compare(QLatin1String("OR"), Qt::CaseInsensitive) == 0)
            ++m_orCount;
        c.IndexNo = m_orCount;
        m_candidates.push_back(c);
    }
}

QStringList TIndexAnalysis::TakeColumns(int alternative, const QString& qualifier,
                                        const std::function<bool(const QString&)>& isColumn) {
    QStringList columns;
    for (TqzNewIndexList& c : m_candidates) {
        if (c.IndexNo != alternative || c.Find || !c.Name)
            continue;
        const bool found = c.TableName.isEmpty() ? isColumn(c.ColumnName) : c.TableName == qualifier;
        if (!found)
            continue;
        c.Find = true;
        if (!c.ColumnName.trimmed().isEmpty() && !columns.contains(c.ColumnName, Qt::CaseInsensitive))
            columns << c.ColumnName;
    }
    return columns;
}

QList<QStringList> ProposalColumnSets(const QStringList& columns, int limit) {
    QList<QStringList> lists;
    const int n = int(columns.size());
    const int width = std::min(std::max(limit, 0), n);
    for (int k = 0; k < n; ++k) {
        QStringList part;
        for (int j = 0; j < width; ++j)
            part << columns.at((k + j) % n);
        lists << part;
    }
    return lists;
}

QString ColumnListText(const QStringList& columns) {
    return columns.join(QStringLiteral(", "));
}

QString ProposalName(const QString& table, const std::function<bool(const QString&)>& taken) {
    const QString base = QStringLiteral("IDX_") + table;
    QString name = base;
    for (int counter = 1; taken(name);)
        name = base + QString::number(++counter);
    return name;
}

int FindCreatedIndex(const std::vector<TExistingIndex>& indexes, const QString& columns) {
    for (size_t i = 0; i < indexes.size(); ++i)
        if (indexes[i].columns == columns)
            return int(i);
    return -1;
}

QString CostDifferenceText(qint64 before, qint64 after) {
    if (after < before)
        return QStringLiteral("-") + QString::number(before - after);
    if (after > before)
        return QStringLiteral("+") + QString::number(after - before);
    return QStringLiteral(" ±0");
}

QString CostTestReport(const QString& before, const QString& after, const QString& difference) {
    return QCoreApplication::translate("qzo::tuning::TfrmIndexAdviser",
                                       "              【テスト結果】              \r\n\r\n"
                                       "[インデックス作成前]　　%1\r\n"
                                       "[インデックス作成後]　　%2\r\n"
                                       "-------------------------\r\n"
                                       "[　 　 　結果      　] 　%3\r\n\r\n"
                                       "※単位：コスト　(実行計画より算出します。\r\n"
                                       "コストが少ないほど処理時間は早くなります。)")
        .arg(before, after, difference);
}

}  // namespace qzo::tuning
