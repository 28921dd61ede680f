#include "tools/matrix/matrix_model.h"

#include <algorithm>

namespace qzo::tools {

namespace {

const QString kTab = QStringLiteral("\t");

}  // namespace

int TMatrixBuilder::Place(std::vector<THead>& heads, const QString& key, const QString& first,
                          const QString& second, int code, bool matchCode) {
    // The heads stand in ascending ordinal order of their keys, so the ones with
    // an equal key lie together from the first key not below this one.
    const auto from = std::lower_bound(heads.begin(), heads.end(), key, [](const THead& h, const QString& k) {
        return QString::compare(h.key, k, Qt::CaseSensitive) < 0;
    });
    for (auto it = from; it != heads.end() && it->key == key; ++it)
        if (!matchCode || it->code == code)
            return int(it - heads.begin());
    const int id = int(heads.size());
    const auto at = heads.insert(from, THead{key, first, second, code, id});
    return int(at - heads.begin());
}

void TMatrixBuilder::AddObjectRow(const QString& name, const QString& owner, int code) {
    m_rows.push_back(THead{QString(), name, owner, code, int(m_rows.size())});
    m_marks.append(QVector<QPair<int, QString>>());
}

void TMatrixBuilder::MarkRelated(const QString& owner, const QString& name, int code) {
    if (m_rows.empty())
        return;
    const int at = Place(m_columns, owner + kTab + name, owner, name, code, true);
    m_marks[m_rows.back().id].append({m_columns[size_t(at)].id, QStringLiteral("○")});
}

void TMatrixBuilder::AddObjectColumn(const QString& owner, const QString& name, int code) {
    m_columns.push_back(THead{QString(), owner, name, code, int(m_columns.size())});
}

void TMatrixBuilder::MarkColumn(const QString& columnName, const QString& typeText, bool key) {
    if (m_columns.empty())
        return;
    const int before = int(m_rows.size());
    const int at = Place(m_rows, columnName + kTab + typeText, columnName, typeText, 0, false);
    if (int(m_rows.size()) > before)
        m_marks.append(QVector<QPair<int, QString>>());
    m_marks[m_rows[size_t(at)].id].append(
        {m_columns.back().id, key ? QStringLiteral("◎") : QStringLiteral("○")});
}

int TMatrixBuilder::RowCount() const {
    return std::max(3, 2 + int(m_rows.size()));
}

int TMatrixBuilder::ColCount() const {
    return std::max(3, 2 + int(m_columns.size()));
}

TMatrixTable TMatrixBuilder::Table() const {
    TMatrixTable t;
    const int rows = RowCount(), cols = ColCount();
    t.cells.fill(QStringList(QList<QString>(cols)), rows);
    t.codes.fill(QVector<int>(cols), rows);
    QVector<int> columnAt(int(m_columns.size()));
    for (int c = 0; c < int(m_columns.size()); ++c) {
        const THead& h = m_columns[size_t(c)];
        columnAt[h.id] = c + 2;
        t.cells[0][c + 2] = h.first;
        t.cells[1][c + 2] = h.second;
        t.codes[1][c + 2] = h.code;
    }
    for (int r = 0; r < int(m_rows.size()); ++r) {
        const THead& h = m_rows[size_t(r)];
        QStringList& line = t.cells[r + 2];
        line[0] = h.first;
        line[1] = h.second;
        t.codes[r + 2][0] = h.code;
        for (const auto& [column, mark] : m_marks[h.id])
            line[columnAt[column]] = mark;
    }
    return t;
}

QList<TBlockCopy> MatrixBlockCopies(int gridRows, int gridCols, int blockRows, int blockCols) {
    QList<TBlockCopy> copies;
    // A template without a block size has nothing to repeat.
    if (blockRows <= 0 || blockCols <= 0)
        return copies;
    const int R = blockRows, C = blockCols;
    const int nR = std::max(0, (gridRows + R - 3) / R - 1);
    for (int k = 1; k <= nR; ++k)
        copies.append({3, 1, R + 2, C + 2, k * R + 3, 1, (k + 1) * R + 2, C + 2});
    const int nC = std::max(0, (gridCols + C - 3) / C - 1);
    const int height = (nR + 1) * R + 2;
    for (int k = 1; k <= nC; ++k)
        copies.append({1, 3, height, C + 2, 1, k * C + 3, height, (k + 1) * C + 2});
    return copies;
}

QString MatrixTypeText(const QString& dataType, const QString& lengthText) {
    return lengthText.isEmpty() ? dataType : dataType + QLatin1Char('(') + lengthText + QLatin1Char(')');
}

}  // namespace qzo::tools
