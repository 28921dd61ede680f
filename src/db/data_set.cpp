#include "db/data_set.h"

#include "db/errors.h"
#include "db/sql_text.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <bit>
#include <cstring>
#include <new>
#include <stdexcept>

namespace qzo::db {

// ---- base table ------------------------------------------------------------

namespace {

// Rows of a block when every row is fetched at once: a full fetch's rowset.
constexpr int kRowsPerBlock = 1000;

using T = SqlToken::Type;

bool isWord(const SqlToken& t, const char* w) {
    return t.type == T::Word && t.text == QLatin1String(w);
}
bool isSym(const SqlToken& t, const char* s) {
    return t.type == T::Symbol && t.text == QLatin1String(s);
}
bool isName(const SqlToken& t) {
    return t.type == T::Word || t.type == T::QuotedName;
}

const QSet<QString>& clauseWords() {
    static const QSet<QString> s{
        QStringLiteral("WHERE"),  QStringLiteral("GROUP"),   QStringLiteral("ORDER"),
        QStringLiteral("HAVING"), QStringLiteral("CONNECT"), QStringLiteral("START"),
        QStringLiteral("FOR"),    QStringLiteral("FETCH"),   QStringLiteral("OFFSET")};
    return s;
}

const QSet<QString>& pseudoColumns() {
    static const QSet<QString> s{QStringLiteral("SYSDATE"),
                                 QStringLiteral("SYSTIMESTAMP"),
                                 QStringLiteral("USER"),
                                 QStringLiteral("UID"),
                                 QStringLiteral("ROWNUM"),
                                 QStringLiteral("LEVEL"),
                                 QStringLiteral("CURRENT_DATE"),
                                 QStringLiteral("CURRENT_TIMESTAMP"),
                                 QStringLiteral("LOCALTIMESTAMP"),
                                 QStringLiteral("SESSIONTIMEZONE"),
                                 QStringLiteral("DBTIMEZONE"),
                                 QStringLiteral("ORA_ROWSCN"),
                                 QStringLiteral("NULL")};
    return s;
}

struct SelectItem {
    enum Kind { Star, Column, RowId, Expression } kind;
    QString column;  // Column: the base column
    QString output;  // the name the result gives it, empty when unknown
};

QString nameOf(const SqlToken& t) {
    return t.text;
}  // words come upper-cased, quoted names as written

SelectItem classifyItem(const std::vector<SqlToken>& t) {
    size_t n = t.size();
    if (n == 1 && isSym(t[0], "*"))
        return {SelectItem::Star, {}, {}};
    if (n == 3 && isName(t[0]) && isSym(t[1], ".") && isSym(t[2], "*"))
        return {SelectItem::Star, {}, {}};
    // [AS] alias at the end
    QString alias;
    size_t end = n;
    if (n >= 2 && isName(t[n - 1]) && !isSym(t[n - 2], ".")) {
        const SqlToken& before = t[n - 2];
        if (isWord(before, "AS")) {
            alias = nameOf(t[n - 1]);
            end = n - 2;
        } else if (isSym(before, ")") || before.type == T::Literal || before.type == T::Number ||
                   isName(before)) {
            alias = nameOf(t[n - 1]);
            end = n - 1;
        }
    }
    // name(.name)*
    bool plain = end >= 1 && end % 2 == 1;
    for (size_t i = 0; plain && i < end; ++i)
        plain = i % 2 == 0 ? isName(t[i]) : isSym(t[i], ".");
    if (plain) {
        const SqlToken& last = t[end - 1];
        if (last.type == T::Word && last.text == QLatin1String("ROWID"))
            return {SelectItem::RowId, {}, alias.isEmpty() ? QStringLiteral("ROWID") : alias};
        if (!(last.type == T::Word && pseudoColumns().contains(last.text)))
            return {SelectItem::Column, nameOf(last), alias.isEmpty() ? nameOf(last) : alias};
    }
    return {SelectItem::Expression, {}, alias};
}

}  // namespace

UpdateTarget analyzeUpdateTarget(const QString& sql, const std::vector<ColumnInfo>& fields) {
    UpdateTarget r;
    r.columns.assign(fields.size(), QString());
    std::vector<SqlToken> t;
    try {
        t = tokenizeSql(sql);
    } catch (const DbError&) {
    }
    while (!t.empty() && isSym(t.back(), ";"))
        t.pop_back();
    // A row limit around a statement, "SELECT * FROM (<statement>) WHERE ROWNUM
    // <= n", hands the statement's rows through as they are: they are edited as
    // the statement's own.
    if (t.size() > 4 && isWord(t[0], "SELECT") && isSym(t[1], "*") && isWord(t[2], "FROM") &&
        isSym(t[3], "(")) {
        size_t close = 4;
        while (close < t.size() && !(t[close].depth == 0 && isSym(t[close], ")")))
            ++close;
        if (close + 6 == t.size() && isWord(t[close + 1], "WHERE") && isWord(t[close + 2], "ROWNUM") &&
            isSym(t[close + 3], "<") && isSym(t[close + 4], "=") && t[close + 5].type == T::Number)
            return analyzeUpdateTarget(sql.mid(t[4].pos, t[close].pos - t[4].pos), fields);
    }
    if (t.empty() || !isWord(t[0], "SELECT")) {
        r.refusal = QCoreApplication::translate("qzo::db::DataSet",
                                                "編集できるのは1つの表に対する単純なSELECT文だけです");
        return r;
    }
    size_t from = 0;
    for (size_t i = 1; i < t.size(); ++i) {
        if (t[i].depth != 0 || t[i].type != T::Word)
            continue;
        if (t[i].text == QLatin1String("UNION") || t[i].text == QLatin1String("INTERSECT") ||
            t[i].text == QLatin1String("MINUS") || t[i].text == QLatin1String("EXCEPT")) {
            r.refusal = QCoreApplication::translate("qzo::db::DataSet",
                                                    "問合せが複数の結果を組み合わせています（%1）")
                            .arg(t[i].text);
            return r;
        }
        if (!from && t[i].text == QLatin1String("FROM"))
            from = i;
    }
    if (!from) {
        r.refusal = QCoreApplication::translate("qzo::db::DataSet", "問合せが表を参照していません");
        return r;
    }
    // FROM name(.name)*[@name(.name)*] [alias] then a clause or the end
    size_t i = from + 1;
    if (i >= t.size() || !isName(t[i])) {
        r.refusal =
            QCoreApplication::translate("qzo::db::DataSet", "問合せが副問合せまたは表式から読み込んでいます");
        return r;
    }
    size_t start = i;
    ++i;
    while (i + 1 < t.size() && (isSym(t[i], ".") || isSym(t[i], "@")) && isName(t[i + 1]))
        i += 2;
    r.table = sql.mid(t[start].pos, t[i - 1].pos + t[i - 1].len - t[start].pos);
    if (i < t.size() && isName(t[i]) && !(t[i].type == T::Word && clauseWords().contains(t[i].text)))
        ++i;  // alias
    if (i < t.size() && !(t[i].depth == 0 && t[i].type == T::Word && clauseWords().contains(t[i].text))) {
        r.refusal = QCoreApplication::translate("qzo::db::DataSet", "問合せが複数の表を参照しています");
        r.table.clear();
        return r;
    }

    // select list items between SELECT [DISTINCT|UNIQUE|ALL] and FROM
    std::vector<SelectItem> items;
    std::vector<SqlToken> cur;
    size_t k = 1;
    if (k < from && (isWord(t[k], "DISTINCT") || isWord(t[k], "UNIQUE") || isWord(t[k], "ALL")))
        ++k;
    for (; k <= from; ++k) {
        if (k == from || (t[k].depth == 0 && isSym(t[k], ","))) {
            items.push_back(classifyItem(cur));
            cur.clear();
        } else {
            cur.push_back(t[k]);
        }
    }
    bool star = false;
    for (const SelectItem& it : items)
        star = star || it.kind == SelectItem::Star;
    for (size_t f = 0; f < fields.size(); ++f) {
        const ColumnInfo& c = fields[f];
        const SelectItem* match = nullptr;
        if (!star && items.size() == fields.size()) {
            match = &items[f];
        } else {
            for (const SelectItem& it : items)
                if (it.kind != SelectItem::Star && it.output == c.name)
                    match = &it;
        }
        if (c.type == FieldType::RowId || (match && match->kind == SelectItem::RowId)) {
            if (r.rowIdField < 0)
                r.rowIdField = int(f);
            continue;
        }
        if (c.type == FieldType::Cursor)
            continue;
        if (match) {
            if (match->kind == SelectItem::Column)
                r.columns[f] = match->column;
        } else if (star) {
            r.columns[f] = c.name;
        }
    }
    // A field is editable only when its column is beyond doubt. Two fields of one
    // name (an alias that reuses a column's name next to a star) cannot be told
    // apart by name, so either could be matched to the other's column; and two
    // fields on one column would write it twice. Such fields are read-only.
    QHash<QString, int> names;
    for (const ColumnInfo& c : fields)
        ++names[c.name];
    for (size_t f = 0; f < fields.size(); ++f)
        if (names.value(fields[f].name) > 1)
            r.columns[f].clear();
    QHash<QString, int> sources;
    for (const QString& col : r.columns)
        if (!col.isEmpty())
            ++sources[col];
    for (QString& col : r.columns)
        if (!col.isEmpty() && sources.value(col) > 1)
            col.clear();
    return r;
}

// ---- DataSet ---------------------------------------------------------------

DataSet::DataSet(Query& query) : m_query(&query) {
    if (!query.Active())
        throw EDatabaseError(QCoreApplication::translate("qzo::db::DataSet", "問合せが開かれていません。"));
    m_columns = query.columns();
    for (size_t i = 0; i < m_columns.size(); ++i)
        m_fields.push_back(std::make_unique<Field>(this, int(i), m_columns[i]));
    if (auto b = query.takeCurrentBlock())
        addBlock(std::move(b));
    if (!m_rows.empty()) {
        m_current = 0;
        m_eof = m_bof = false;
    }
}

DataSet::~DataSet() = default;

namespace {
// The rows' states and their unread marks are kept only from the first edit
// on: until then every row is Unchanged and read, and a row fetched after the
// edit is too, so they cover the rows up to the last edit's.
RowState stateOf(const std::vector<RowState>& states, int row) {
    return size_t(row) < states.size() ? states[size_t(row)] : RowState::Unchanged;
}
bool isUnread(const std::vector<bool>& unread, int row) {
    return size_t(row) < unread.size() && unread[size_t(row)];
}
// Makes both cover the first `rows` rows, before an edit changes them.
void coverRows(std::vector<RowState>& states, std::vector<bool>& unread, size_t rows) {
    if (states.size() < rows)
        states.resize(rows, RowState::Unchanged);
    if (unread.size() < rows)
        unread.resize(rows, false);
}
// A table named over a database link (SCOTT.EMP@SALES): an "@" outside the
// quoted parts of the name.
bool isRemote(const QString& table) {
    bool quoted = false;
    for (const QChar ch : table) {
        if (ch == QLatin1Char('"'))
            quoted = !quoted;
        else if (ch == QLatin1Char('@') && !quoted)
            return true;
    }
    return false;
}
}  // namespace

void DataSet::addBlock(std::shared_ptr<RowBlock> block) {
    int n = block->rowCount();
    if (n == 0)
        return;
    const quint32 index = quint32(m_blocks.size());
    m_blocks.push_back(std::move(block));
    // The block's rows in one growth of the index, which grows to powers of two
    // as it would a row at a time: growing from the block's size instead would
    // hold up to half as much again unused.
    const size_t at = m_rows.size();
    if (m_rows.capacity() < at + size_t(n))
        m_rows.reserve(std::bit_ceil(at + size_t(n)));
    m_rows.append(index, quint32(n));
}

void DataSet::RowIndex::reserve(size_t n) {
    if (n <= m_capacity)
        return;
    auto* refs = static_cast<RowRef*>(std::realloc(m_refs, n * sizeof(RowRef)));
    if (!refs)
        throw std::bad_alloc();
    m_refs = refs;
    m_capacity = n;
}

void DataSet::RowIndex::append(quint32 block, quint32 n) {
    reserve(m_size + n);
    RowRef* w = m_refs + m_size;  // each reference written once, not cleared first
    for (quint32 r = 0; r < n; ++r)
        w[r] = RowRef{block, r};
    m_size += n;
}

void DataSet::RowIndex::insert(size_t at, RowRef ref) {
    if (m_size == m_capacity)
        reserve(std::max<size_t>(8, m_capacity * 2));
    std::memmove(m_refs + at + 1, m_refs + at, (m_size - at) * sizeof(RowRef));
    m_refs[at] = ref;
    ++m_size;
}

void DataSet::RowIndex::erase(size_t at) {
    std::memmove(m_refs + at, m_refs + at + 1, (m_size - at - 1) * sizeof(RowRef));
    --m_size;
}

const DataSet::RowRef& DataSet::RowIndex::at(size_t i) const {
    if (i >= m_size)
        throw std::out_of_range("DataSet row");
    return m_refs[i];
}

bool DataSet::fetchMore() {
    if (!m_query->Active())
        return false;
    std::shared_ptr<RowBlock> b = m_query->fetchBlock();
    if (!b)
        return false;
    addBlock(std::move(b));
    return true;
}

void DataSet::FetchAll() {
    if (!m_query->Active())
        return;
    // Blocks of about the rows of a large rowset whatever the rowset size: a
    // block a round trip of a small one shares few of its texts and costs a
    // block's bookkeeping every few rows.
    m_query->fetchRest(kRowsPerBlock, [this](std::shared_ptr<RowBlock> b) { addBlock(std::move(b)); });
}

bool DataSet::ensureRow(int row) {
    while (row >= int(m_rows.size()))
        if (!fetchMore())
            return false;
    return row >= 0;
}

void DataSet::requireBrowse() const {
    if (m_state != DataSetState::Browse)
        throw EDatabaseError(
            QCoreApplication::translate("qzo::db::DataSet", "編集中の行を先に確定するか取り消して下さい。"));
}

bool DataSet::MoveTo(int row) {
    requireBrowse();
    if (!ensureRow(row))
        return false;
    m_current = row;
    m_eof = m_bof = false;
    return true;
}

void DataSet::First() {
    if (!MoveTo(0))
        m_eof = m_bof = true;
}

void DataSet::Last() {
    requireBrowse();
    FetchAll();
    if (m_rows.empty()) {
        m_eof = m_bof = true;
        return;
    }
    m_current = int(m_rows.size()) - 1;
    m_eof = m_bof = false;
}

void DataSet::Next() {
    requireBrowse();
    if (m_rows.empty() || !ensureRow(m_current + 1)) {
        m_eof = true;
        return;
    }
    ++m_current;
    m_bof = false;
}

void DataSet::Prior() {
    requireBrowse();
    if (m_current <= 0) {
        m_bof = true;
        return;
    }
    --m_current;
    m_eof = false;
}

Field* DataSet::FindField(const QString& name) {
    for (auto& f : m_fields)
        if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

Field& DataSet::FieldByName(const QString& name) {
    if (Field* f = FindField(name))
        return *f;
    throw EDatabaseError(
        QCoreApplication::translate("qzo::db::DataSet", "フィールド '%1' が見つかりません。").arg(name));
}

Value DataSet::value(int row, int col) const {
    const RowRef& r = m_rows.at(size_t(row));
    if (r.block == kOwnRow)
        return m_ownRows[r.row][size_t(col)];
    return m_blocks[r.block]->value(int(r.row), col);
}

std::vector<Value> DataSet::rowValues(int row) const {
    std::vector<Value> v(m_columns.size());
    for (size_t c = 0; c < v.size(); ++c)
        v[c] = value(row, int(c));
    return v;
}

Value DataSet::fieldValue(int col) const {
    if (m_state != DataSetState::Browse)
        return m_buffer[size_t(col)];
    if (m_current < 0 || m_current >= int(m_rows.size()))
        return Value();
    return value(m_current, col);
}

RowState DataSet::UpdateStatus() const {
    if (m_current < 0 || m_current >= int(m_rows.size()))
        return RowState::Unchanged;
    return stateOf(m_states, m_current);
}

const UpdateTarget& DataSet::updateTarget() {
    if (!m_target)
        m_target = std::make_unique<UpdateTarget>(analyzeUpdateTarget(m_query->SQL(), m_columns));
    return *m_target;
}

QString DataSet::whyNotEditable() {
    if (m_readOnly)
        return QCoreApplication::translate("qzo::db::DataSet", "結果は読み取り専用です");
    return updateTarget().refusal;
}

void DataSet::requireEditable() {
    QString why = whyNotEditable();
    if (!why.isEmpty())
        throw EDatabaseError(
            QCoreApplication::translate("qzo::db::DataSet", "結果を編集できません：%1。").arg(why));
}

void DataSet::setFieldValue(int col, const Value& v) {
    if (m_state == DataSetState::Browse)
        throw EDatabaseError(QCoreApplication::translate("qzo::db::DataSet",
                                                         "データセットが編集中でも挿入中でもありません。"));
    if (updateTarget().columns[size_t(col)].isEmpty())
        throw EDatabaseError(
            QCoreApplication::translate("qzo::db::DataSet", "フィールド '%1' は変更できません。")
                .arg(m_columns[size_t(col)].name));
    m_buffer[size_t(col)] = v;
    m_assigned[size_t(col)] = true;
}

void DataSet::requireFindable() const {
    if (isUnread(m_unread, m_current))
        throw EDatabaseError(QCoreApplication::translate(
            "qzo::db::DataSet", "挿入した行は、結果を読み直すまで変更できません"
                                "（問合せが行を特定するROWIDを選択していません）。"));
}

void DataSet::Edit() {
    if (m_state == DataSetState::Edit)
        return;
    requireBrowse();
    requireEditable();
    if (m_current < 0 || m_current >= int(m_rows.size()))
        throw EDatabaseError(QCoreApplication::translate("qzo::db::DataSet", "編集する行がありません。"));
    requireFindable();
    m_buffer = rowValues(m_current);
    m_assigned.assign(m_columns.size(), false);
    m_state = DataSetState::Edit;
}

void DataSet::Insert() {
    requireBrowse();
    requireEditable();
    m_insertAt = m_rows.empty() ? 0 : std::max(0, m_current);
    m_buffer.assign(m_columns.size(), Value());
    m_assigned.assign(m_columns.size(), false);
    m_state = DataSetState::Insert;
}

void DataSet::Append() {
    requireBrowse();
    requireEditable();
    FetchAll();
    Insert();
    m_insertAt = int(m_rows.size());
}

void DataSet::Cancel() {
    m_state = DataSetState::Browse;
    m_buffer.clear();
    m_assigned.clear();
}

bool DataSet::whereClause(QString& sql, std::vector<std::pair<QString, Value>>& binds,
                          const std::vector<Value>& original) {
    const UpdateTarget& t = updateTarget();
    const bool byRowId = t.rowIdField >= 0 && !original[size_t(t.rowIdField)].isNull();
    QStringList conds;
    if (byRowId) {
        conds << QStringLiteral("ROWID = :RID");
        binds.emplace_back(QStringLiteral("RID"), original[size_t(t.rowIdField)]);
        if (m_rowMatch == RowMatch::KeyOnly) {
            sql += QStringLiteral(" WHERE ") + conds.front();
            return true;
        }
    }
    int n = 0;
    for (size_t c = 0; c < m_columns.size(); ++c) {
        if (t.columns[c].isEmpty() || int(c) == t.rowIdField)
            continue;
        FieldType type = m_columns[c].type;
        // LOB and LONG values cannot be compared in SQL
        if (isLobType(type) || type == FieldType::Long || type == FieldType::LongRaw)
            continue;
        QString col = quoteIdentifier(t.columns[c]);
        // The server stores an empty string or RAW as NULL: compared with '=' it
        // would find nothing.
        const Value& o = original[c];
        const bool empty = (o.kind() == Value::Kind::String && o.textView().isEmpty()) ||
                           (o.kind() == Value::Kind::Bytes && o.toBytes().isEmpty());
        if (o.isNull() || empty) {
            conds << col + QStringLiteral(" IS NULL");
        } else {
            QString b = QStringLiteral("O%1").arg(++n);
            conds << col + QStringLiteral(" = :") + b;
            binds.emplace_back(b, original[c]);
        }
    }
    if (conds.isEmpty())
        throw EDatabaseError(
            QCoreApplication::translate("qzo::db::DataSet", "行を特定できる列がありません。"));
    sql += QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND "));
    return byRowId;
}

DmlStatement DataSet::insertStatement() {
    const UpdateTarget& t = updateTarget();
    DmlStatement st;
    QStringList cols, vals;
    bool any = std::find(m_assigned.begin(), m_assigned.end(), true) != m_assigned.end();
    for (size_t c = 0; c < m_columns.size(); ++c) {
        if (t.columns[c].isEmpty() || (any && !m_assigned[c]))
            continue;
        QString b = QStringLiteral("N%1").arg(cols.size() + 1);
        cols << quoteIdentifier(t.columns[c]);
        vals << QLatin1Char(':') + b;
        st.binds.emplace_back(b, m_buffer[c]);
    }
    if (cols.isEmpty())
        throw EDatabaseError(QCoreApplication::translate("qzo::db::DataSet", "挿入できる列がありません。"));
    st.sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(t.table, cols.join(QStringLiteral(", ")), vals.join(QStringLiteral(", ")));
    // A table over a database link takes no RETURNING clause: the new row
    // stays unknown until the result is read again.
    if (t.rowIdField >= 0 && !isRemote(t.table)) {
        st.sql += QStringLiteral(" RETURNING ROWID INTO :RID");
        st.rowIdOut = QStringLiteral("RID");
    }
    return st;
}

DmlStatement DataSet::updateStatement() {
    const UpdateTarget& t = updateTarget();
    std::vector<Value> original = rowValues(m_current);
    DmlStatement st;
    QStringList sets;
    for (size_t c = 0; c < m_columns.size(); ++c) {
        if (t.columns[c].isEmpty() || m_buffer[c] == original[c])
            continue;
        QString b = QStringLiteral("N%1").arg(sets.size() + 1);
        sets << quoteIdentifier(t.columns[c]) + QStringLiteral(" = :") + b;
        st.binds.emplace_back(b, m_buffer[c]);
    }
    if (sets.isEmpty())
        return st;
    st.sql = QStringLiteral("UPDATE %1 SET %2").arg(t.table, sets.join(QStringLiteral(", ")));
    st.byRowId = whereClause(st.sql, st.binds, original);
    // A change to a partitioning key moves the row to another partition when
    // row movement is on, and one to an index-organized table's key moves it in
    // the index: either gives it a new ROWID. Kept at the old one, the row's
    // next change would find nothing, or, once the old slot holds another row,
    // change that one. A table over a database link takes no RETURNING clause.
    if (st.byRowId && !isRemote(t.table)) {
        st.sql += QStringLiteral(" RETURNING ROWID INTO :NRID");
        st.rowIdOut = QStringLiteral("NRID");
    }
    return st;
}

DmlStatement DataSet::deleteStatement() {
    DmlStatement st;
    st.sql = QStringLiteral("DELETE FROM %1").arg(updateTarget().table);
    st.byRowId = whereClause(st.sql, st.binds, rowValues(m_current));
    return st;
}

qint64 DataSet::run(const DmlStatement& st, Value* rowIdOut) {
    Connection* conn = m_query->GetConnection();
    if (!conn)
        throw EDatabaseError(
            QCoreApplication::translate("qzo::db::DataSet", "問合せに接続が設定されていません。"));
    Query q(conn);
    q.SetSQL(st.sql);
    for (const auto& [name, v] : st.binds) {
        Param& p = q.ParamByName(name);
        p.SetValue(v);
    }
    if (!st.rowIdOut.isEmpty()) {
        Param& p = q.ParamByName(st.rowIdOut);
        p.SetParamType(ParamDirection::Out);
        p.SetDataType(FieldType::RowId);
        // An index-organized table's rows have logical ROWIDs (UROWID), up to
        // 4000 bytes long.
        p.SetSize(4000);
    }
    q.ExecSQL();
    if (rowIdOut && !st.rowIdOut.isEmpty())
        *rowIdOut = q.ParamByName(st.rowIdOut).Value();
    return q.RowsAffected();
}

void DataSet::storeRow(int row, std::vector<Value> values) {
    RowRef& r = m_rows[size_t(row)];
    if (r.block == kOwnRow) {
        m_ownRows[r.row] = std::move(values);
        return;
    }
    r.block = kOwnRow;
    r.row = quint32(m_ownRows.size());
    m_ownRows.push_back(std::move(values));
}

static void requireOneRow(qint64 affected) {
    if (affected == 0)
        throw EDatabaseError(QCoreApplication::translate(
            "qzo::db::DataSet", "行が見つかりません。他のユーザーが変更または削除しました。"
                                "データを再表示してから実行し直して下さい。"));
    if (affected > 1)
        throw EDatabaseError(QCoreApplication::translate("qzo::db::DataSet",
                                                         "元の値に一致した行が1行ではなく %1 行ありました。"
                                                         "変更は取り消しました。")
                                 .arg(affected));
}

// A row found by its values may have twins that the comparison cannot tell apart
// (equal in every comparable column). The statement then runs behind a savepoint,
// so that a change that hit more than one row is undone before it is reported,
// instead of staying in the transaction or being committed by auto-commit.
void DataSet::runOnOneRow(const DmlStatement& st, Value* rowIdOut) {
    if (st.byRowId) {
        requireOneRow(run(st, rowIdOut));
        return;
    }
    Connection* conn = m_query->GetConnection();
    if (!conn)
        throw EDatabaseError(
            QCoreApplication::translate("qzo::db::DataSet", "問合せに接続が設定されていません。"));
    // The connection's own check first: a change it refuses (a read-only
    // connection) must not leave a savepoint, which a read-only transaction
    // refuses with the server's words before the program could give its own.
    conn->checkStatement(st.sql);
    static const QString savepoint = QStringLiteral("QZO_ROW_EDIT");
    const bool autoCommit = conn->AutoCommit();
    conn->SetAutoCommit(false);
    qint64 affected = 0;
    try {
        conn->ExecSQL(QStringLiteral("SAVEPOINT ") + savepoint);
        affected = run(st, nullptr);
    } catch (...) {
        conn->SetAutoCommit(autoCommit);
        throw;
    }
    if (affected > 1) {
        try {
            conn->ExecSQL(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint);
        } catch (const std::exception& undo) {
            // The change to several rows is still pending and the next committed
            // statement would make it permanent: the whole transaction goes.
            const QString why = QString::fromUtf8(undo.what());
            QString rollbackError;
            try {
                conn->Rollback();
            } catch (const std::exception& e) {
                rollbackError = QString::fromUtf8(e.what());
            }
            conn->SetAutoCommit(autoCommit);
            if (!rollbackError.isEmpty())
                throw EDatabaseError(
                    QCoreApplication::translate(
                        "qzo::db::DataSet",
                        "元の値に一致した行が1行ではなく %1 行あり、変更を取り消せませんでした"
                        "（%2）。トランザクションのロールバックにも失敗しました（%3）。"
                        "コミットせずに、ロールバックするか切断して下さい。")
                        .arg(affected)
                        .arg(why, rollbackError));
            throw EDatabaseError(QCoreApplication::translate(
                                     "qzo::db::DataSet",
                                     "元の値に一致した行が1行ではなく %1 行あり、変更を取り消せませんでした"
                                     "（%2）。コミットしていない変更を含め、トランザクション全体を"
                                     "ロールバックしました。")
                                     .arg(affected)
                                     .arg(why));
        }
    }
    conn->SetAutoCommit(autoCommit);
    // Settles the change as any other statement would: committed at once under
    // auto-commit outside an explicit transaction, else left for the user's commit.
    conn->statementDone(commandKind(st.sql));
    requireOneRow(affected);
}

// A view changed through an INSTEAD OF trigger takes no RETURNING clause
// (ORA-22816, refused before anything ran): the change goes again without it,
// and the row's ROWID stays as read (an inserted row's unknown).
void DataSet::runReturningRowId(DmlStatement st, Value* rowId) {
    const bool update = st.sql.startsWith(QLatin1String("UPDATE"));
    try {
        update ? runOnOneRow(st, rowId) : void(run(st, rowId));
    } catch (const EOracleError& e) {
        if (e.ErrorCode() != 22816 || st.rowIdOut.isEmpty())
            throw;
        st.sql.truncate(st.sql.lastIndexOf(QStringLiteral(" RETURNING ")));
        st.rowIdOut.clear();
        update ? runOnOneRow(st, nullptr) : void(run(st, nullptr));
    }
}

bool DataSet::readBack(const Value& rowId, std::vector<Value>& values) {
    const UpdateTarget& t = updateTarget();
    QStringList cols;
    std::vector<size_t> fields;
    for (size_t c = 0; c < m_columns.size(); ++c) {
        if (t.columns[c].isEmpty())
            continue;
        cols << quoteIdentifier(t.columns[c]);
        fields.push_back(c);
    }
    if (cols.isEmpty())
        return true;  // nothing but the ROWID to know
    try {
        Query q(m_query->GetConnection());
        q.SetSQL(QStringLiteral("SELECT %1 FROM %2 WHERE ROWID = :RID")
                     .arg(cols.join(QStringLiteral(", ")), t.table));
        q.ParamByName(QStringLiteral("RID")).SetValue(rowId);
        q.Open();
        if (q.Eof() || q.FieldCount() != int(fields.size()))
            return false;
        for (size_t i = 0; i < fields.size(); ++i)
            values[fields[i]] = q.Fields(int(i)).Value();
        return true;
    } catch (const DbError&) {
        // The change is made; only the row's stored values are unknown. An
        // inserted row says so by staying read-only, a changed one by keeping
        // what was typed: either beats failing a Post the server has taken.
        return false;
    }
}

void DataSet::Post() {
    if (m_state == DataSetState::Browse)
        return;
    if (m_state == DataSetState::Insert) {
        Value rowId;
        runReturningRowId(insertStatement(), &rowId);
        const UpdateTarget& t = updateTarget();
        bool known = false;
        if (t.rowIdField >= 0 && !rowId.isNull()) {
            m_buffer[size_t(t.rowIdField)] = rowId;
            known = readBack(rowId, m_buffer);
        }
        m_rows.insert(size_t(m_insertAt), RowRef{kOwnRow, quint32(m_ownRows.size())});
        m_ownRows.push_back(std::move(m_buffer));
        coverRows(m_states, m_unread, size_t(m_insertAt));
        m_states.insert(m_states.begin() + m_insertAt, RowState::Inserted);
        m_unread.insert(m_unread.begin() + m_insertAt, !known);
        m_current = m_insertAt;
        m_eof = m_bof = false;
    } else {
        DmlStatement st = updateStatement();
        if (!st.sql.isEmpty()) {
            Value movedTo;
            runReturningRowId(st, &movedTo);
            const UpdateTarget& t = updateTarget();
            if (t.rowIdField >= 0 && !movedTo.isNull())
                m_buffer[size_t(t.rowIdField)] = movedTo;
            // The server may store another value than the one typed (a number
            // rounded to its scale, a time cut to its column's precision, a CHAR
            // padded, a trigger's or a default's own): the row takes what it stored,
            // so that it shows it and the next change, comparing every value,
            // finds it. A row that can no longer be read keeps what was typed;
            // the change stands all the same.
            if (t.rowIdField >= 0 && !m_buffer[size_t(t.rowIdField)].isNull()) {
                std::vector<Value> stored = m_buffer;
                if (readBack(m_buffer[size_t(t.rowIdField)], stored))
                    m_buffer = std::move(stored);
            }
            storeRow(m_current, std::move(m_buffer));
            coverRows(m_states, m_unread, size_t(m_current) + 1);
            if (m_states[size_t(m_current)] == RowState::Unchanged)
                m_states[size_t(m_current)] = RowState::Modified;
        }
    }
    Cancel();
}

void DataSet::Delete() {
    if (m_state == DataSetState::Insert) {
        Cancel();
        return;
    }
    requireBrowse();
    requireEditable();
    if (m_current < 0 || m_current >= int(m_rows.size()))
        throw EDatabaseError(QCoreApplication::translate("qzo::db::DataSet", "削除する行がありません。"));
    requireFindable();
    // The row that takes its place is fetched first: a fetch that fails after
    // the DELETE would fail a delete already made, the result pointing past
    // its last row.
    ensureRow(m_current + 1);
    runOnOneRow(deleteStatement(), nullptr);
    m_rows.erase(size_t(m_current));
    coverRows(m_states, m_unread, size_t(m_current) + 1);
    m_states.erase(m_states.begin() + m_current);
    m_unread.erase(m_unread.begin() + m_current);
    if (m_current >= int(m_rows.size()))
        m_current = int(m_rows.size()) - 1;
    if (m_rows.empty())
        m_eof = m_bof = true;
}

void DataSet::DiscardRow(int row) {
    requireBrowse();
    if (row < 0 || row >= int(m_rows.size()))
        return;
    m_rows.erase(size_t(row));
    // The marks of the rows after it move up with them.
    coverRows(m_states, m_unread, size_t(row) + 1);
    m_states.erase(m_states.begin() + row);
    m_unread.erase(m_unread.begin() + row);
    if (m_current > row || m_current >= int(m_rows.size()))
        --m_current;
    if (m_rows.empty()) {
        m_current = -1;
        m_eof = m_bof = true;
    }
}

size_t DataSet::memoryUsage() const {
    size_t n = sizeof(*this) + m_rows.capacity() * sizeof(RowRef) + m_states.capacity() * sizeof(RowState) +
               m_blocks.capacity() * sizeof(std::shared_ptr<RowBlock>);
    for (const auto& b : m_blocks)
        n += b->memoryUsage();
    for (const auto& r : m_ownRows)
        n += r.capacity() * sizeof(Value);
    return n;
}

}  // namespace qzo::db
