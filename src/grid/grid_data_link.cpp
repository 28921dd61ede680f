#include "grid/grid_data_link.h"

#include "grid/grid_text.h"
#include "grid/result_edits.h"

namespace qzo::grid {

using db::FieldType;

int DefaultDisplayWidth(const db::ColumnInfo& info) {
    switch (info.type) {
    case FieldType::Number:
    case FieldType::Integer: return info.precision > 0 ? std::min(info.precision + 2, 40) : 15;
    case FieldType::BinaryFloat:
    case FieldType::BinaryDouble: return 15;
    case FieldType::Date:
    case FieldType::Timestamp:
    case FieldType::TimestampTZ:
    case FieldType::TimestampLTZ: return 18;
    case FieldType::Raw: return std::clamp(info.size * 2, 1, 64);
    case FieldType::Blob:
    case FieldType::Clob:
    case FieldType::NClob:
    case FieldType::BFile:
    case FieldType::Long:
    case FieldType::LongRaw: return 10;
    case FieldType::RowId: return 18;
    default: return std::clamp(info.size, 1, 64);
    }
}

Qt::Alignment DefaultAlignment(const db::ColumnInfo& info) {
    switch (info.type) {
    case FieldType::Number:
    case FieldType::Integer:
    case FieldType::BinaryFloat:
    case FieldType::BinaryDouble: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

TGridDataLink::TGridDataLink(QObject* parent) : QObject(parent) {}

void TGridDataLink::SetDataSet(db::DataSet* dataSet, db::Connection* connection) {
    if (dataSet == m_ds && connection == m_conn)
        return;
    m_ds = dataSet;
    m_conn = connection;
    m_attrs.clear();
    m_map.clear();
    m_modified = m_recordModified = false;
    m_changedUncommitted = false;
    m_insertRow = -1;
    m_pendingChange = false;
    if (m_ds) {
        for (int i = 0; i < m_ds->FieldCount(); ++i) {
            const db::ColumnInfo& info = m_ds->Fields(i).info();
            TFieldAttrs a;
            a.displayLabel = info.name;
            a.displayWidth = DefaultDisplayWidth(info);
            a.alignment = DefaultAlignment(info);
            m_attrs.push_back(a);
        }
        m_bof = true;
        m_eof = m_ds->IsEmpty();
    } else {
        m_eof = m_bof = true;
    }
    emit activeChanged(Active());
}

const db::ColumnInfo& TGridDataLink::FieldInfo(int field) const {
    return m_ds->Fields(field).info();
}

int TGridDataLink::FindField(const QString& name) const {
    if (!m_ds)
        return -1;
    db::Field* f = m_ds->FindField(name);
    return f ? f->Index() : -1;
}

bool TGridDataLink::CanModify() {
    return m_ds && !m_readOnly && m_ds->whyNotEditable().isEmpty();
}

bool TGridDataLink::FieldCanModify(int field) {
    if (!CanModify() || field < 0 || field >= DataSetFieldCount() || FieldAttrs(field).readOnly)
        return false;
    const db::UpdateTarget& t = m_ds->updateTarget();
    return size_t(field) < t.columns.size() && !t.columns[size_t(field)].isEmpty();
}

bool TGridDataLink::AddMapping(const QString& fieldName) {
    int index = -1;
    if (m_sparse) {
        index = FindField(fieldName);
    } else {
        if (!m_ds)
            throw EInvalidGridOperation(QStringLiteral("Field '%1' not found.").arg(fieldName));
        index = m_ds->FieldByName(fieldName).Index();  // the data layer's error for a missing name
    }
    m_map.push_back(index);
    return true;
}

int TGridDataLink::MappedIndex(int column) const {
    return column >= 0 && column < int(m_map.size()) ? m_map[size_t(column)] : -1;
}

bool TGridDataLink::DefaultFields() const {
    if (m_sparse)
        for (int i : m_map)
            if (i < 0)
                return false;
    return true;  // the data set's fields are always its own default fields
}

int TGridDataLink::RowCount() const {
    if (!m_ds)
        return 0;
    return m_ds->RecordCount() + (m_insertRow >= 0 ? 1 : 0);
}

int TGridDataLink::ActiveRow() const {
    if (!m_ds)
        return -1;
    if (m_insertRow >= 0)
        return m_insertRow;
    return m_ds->RecordCount() == 0 ? -1 : m_ds->RecNo();
}

int TGridDataLink::DataSetRow(int row) const {
    if (m_insertRow < 0 || row < m_insertRow)
        return row;
    return row == m_insertRow ? -1 : row - 1;
}

int TGridDataLink::RowOfRecord(int record) const {
    return m_insertRow >= 0 && record >= m_insertRow ? record + 1 : record;
}

db::Value TGridDataLink::ValueAt(int row, int field) const {
    if (!m_ds || field < 0 || field >= m_ds->FieldCount())
        return db::Value();
    const State s = GetState();
    if (IsNewRow(row) || (s == State::Edit && row == m_ds->RecNo()))
        return m_ds->Fields(field).Value();
    const int record = DataSetRow(row);
    if (record < 0 || record >= m_ds->RecordCount())
        return db::Value();
    return m_ds->value(record, field);
}

bool TGridDataLink::FetchMore() {
    if (!m_ds || m_ds->AllFetched() || GetState() != State::Browse)
        return false;
    const int before = m_ds->RecordCount();
    const int current = m_ds->RecNo();
    if (m_ds->MoveTo(before) && current >= 0)
        m_ds->MoveTo(current);
    return m_ds->RecordCount() > before;
}

TGridDataLink::State TGridDataLink::GetState() const {
    if (!m_ds)
        return State::Inactive;
    switch (m_ds->State()) {
    case db::DataSetState::Edit: return State::Edit;
    case db::DataSetState::Insert: return State::Insert;
    default: return State::Browse;
    }
}

void TGridDataLink::Reset() {
    if (m_modified) {
        m_modified = false;
        emit recordChanged(-1);
    } else {
        Cancel();
    }
}

void TGridDataLink::UpdateData() {
    if (m_inUpdateData)
        return;
    m_inUpdateData = true;
    try {
        if (m_modified && OnUpdateData)
            OnUpdateData();
        m_modified = false;
    } catch (...) {
        m_inUpdateData = false;
        throw;
    }
    m_inUpdateData = false;
}

bool TGridDataLink::Edit() {
    if (Editing())
        return true;
    if (!CanModify())
        return false;
    if (m_ds->IsEmpty()) {
        Insert();
    } else {
        m_ds->Edit();
        m_recordModified = false;
        stateChanged();
    }
    return Editing();
}

void TGridDataLink::SetFieldValue(int field, const db::Value& value) {
    if (!m_ds)
        throw EInvalidGridOperation(tr("データセットは閉じているため, この操作は実行できません"));
    if (FieldAttrs(field).readOnly)
        throw db::EDatabaseError(QStringLiteral("Field '%1' cannot be modified.").arg(FieldInfo(field).name));
    m_ds->Fields(field).SetValue(value);
    m_recordModified = true;
    if (!ControlsDisabled())
        emit recordChanged(field);
}

void TGridDataLink::SetFieldText(int field, const QString& text) {
    SetFieldValue(field, FieldValueFromText(FieldInfo(field), text));
}

void TGridDataLink::CheckBrowseMode() {
    if (!m_ds)
        return;
    UpdateData();
    if (!Editing())
        return;
    if (m_recordModified)
        Post();
    else
        Cancel();
}

int TGridDataLink::MoveBy(int distance) {
    CheckBrowseMode();
    if (!m_ds || m_ds->IsEmpty()) {
        m_eof = m_bof = true;
        return 0;
    }
    const int from = m_ds->RecNo();
    if (distance > 0) {
        m_bof = false;
        if (m_ds->MoveTo(from + distance)) {
            m_eof = false;
        } else {
            m_ds->MoveTo(m_ds->RecordCount() - 1);
            m_eof = true;
        }
    } else if (distance < 0) {
        m_eof = false;
        if (from + distance < 0) {
            m_ds->MoveTo(0);
            m_bof = true;
        } else {
            m_ds->MoveTo(from + distance);
            m_bof = false;
        }
    }
    changed();
    return m_ds->RecNo() - from;
}

void TGridDataLink::First() {
    CheckBrowseMode();
    if (!m_ds)
        return;
    m_ds->First();
    m_bof = true;
    m_eof = m_ds->IsEmpty();
    changed();
}

void TGridDataLink::Last() {
    CheckBrowseMode();
    if (!m_ds)
        return;
    m_ds->Last();
    m_eof = true;
    m_bof = m_ds->IsEmpty();
    changed();
}

void TGridDataLink::Insert() {
    CheckBrowseMode();
    if (!m_ds)
        return;
    const int at = m_ds->IsEmpty() ? 0 : std::max(0, m_ds->RecNo());
    m_ds->Insert();
    m_insertRow = at;
    m_recordModified = false;
    changed();
    stateChanged();
}

void TGridDataLink::Append() {
    CheckBrowseMode();
    if (!m_ds)
        return;
    m_ds->Append();
    m_insertRow = m_ds->RecordCount();
    m_recordModified = false;
    m_eof = true;
    changed();
    stateChanged();
}

void TGridDataLink::Post() {
    if (!m_ds)
        return;
    UpdateData();
    const State s = GetState();
    if (s == State::Browse)
        return;
    const int at = m_insertRow;
    m_ds->Post();
    noteChange();
    m_recordModified = false;
    if (s == State::Insert) {
        m_insertRow = -1;
        emit recordStored(at);
    }
    changed();
    stateChanged();
}

void TGridDataLink::noteChange() {
    // Committed at once, the change takes with it what every result had posted
    // on the session before.
    m_changedUncommitted = !ForgetIfCommitted(m_conn);
}

void TGridDataLink::Cancel() {
    if (!m_ds)
        return;
    m_modified = false;
    const bool was = Editing();
    m_ds->Cancel();
    m_insertRow = -1;
    m_recordModified = false;
    if (was) {
        changed();
        stateChanged();
    }
}

void TGridDataLink::Delete() {
    if (!m_ds)
        return;
    if (GetState() == State::Insert) {
        Cancel();
        return;
    }
    if (GetState() == State::Edit)
        Cancel();
    const int record = m_ds->RecNo();
    m_ds->Delete();
    noteChange();
    emit recordRemoved(record);
    if (m_ds->IsEmpty())
        m_eof = m_bof = true;
    changed();
}

void TGridDataLink::DiscardRecord(int record) {
    if (!m_ds || !BookmarkValid(record))
        return;
    m_ds->DiscardRow(record);
    emit recordRemoved(record);
    if (m_ds->IsEmpty())
        m_eof = m_bof = true;
    changed();
}

void TGridDataLink::AdoptState(const TGridDataLink& other) {
    if (other.m_ds != m_ds)
        return;
    m_attrs = other.m_attrs;
    m_insertRow = other.m_insertRow;
    m_eof = other.m_eof;
    m_bof = other.m_bof;
    m_recordModified = other.m_recordModified;
    m_modified = false;
    changed();
    stateChanged();
}

void TGridDataLink::EnableControls() {
    if (m_disabled > 0 && --m_disabled == 0 && m_pendingChange) {
        m_pendingChange = false;
        emit dataSetChanged();
    }
}

int TGridDataLink::CurrentBookmark() const {
    if (!m_ds || m_insertRow >= 0 || m_ds->RecordCount() == 0)
        return -1;
    return m_ds->RecNo();
}

bool TGridDataLink::GotoBookmark(int bookmark) {
    CheckBrowseMode();
    if (!BookmarkValid(bookmark))
        return false;
    m_ds->MoveTo(bookmark);
    m_eof = m_bof = false;
    changed();
    return true;
}

void TGridDataLink::changed() {
    if (ControlsDisabled())
        m_pendingChange = true;
    else
        emit dataSetChanged();
}

void TGridDataLink::stateChanged() {
    if (!ControlsDisabled())
        emit editingChanged();
}

}  // namespace qzo::grid
