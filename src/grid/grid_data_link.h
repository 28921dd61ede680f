#pragma once
// The link between a data grid and the data set it shows. The data set itself
// knows nothing of grids; the link adds what a grid needs: the map from the
// grid's data columns to the data set's fields, the grid-side field attributes
// (visible, label, display width, alignment, read-only), the new record while
// one is being inserted (shown as a row of its own), the edit of the current
// cell not yet written to its field, and notifications of every change, held
// back while controls are disabled.
//
// Bookmarks are row numbers of the data set (records in the data set's order);
// the link says when a stored or removed record shifts them.

#include "db/connection.h"
#include "db/data_set.h"
#include "db/errors.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

namespace qzo::grid {

// Thrown for a grid operation that cannot run (the data set is closed).
class EInvalidGridOperation : public db::EDatabaseError {
public:
    using db::EDatabaseError::EDatabaseError;
};

struct TFieldAttrs {
    bool visible = true;
    QString displayLabel;
    int displayWidth = 10;  // characters
    Qt::Alignment alignment = Qt::AlignLeft;
    bool readOnly = false;
};

class TGridDataLink : public QObject {
    Q_OBJECT
public:
    explicit TGridDataLink(QObject* parent = nullptr);

    // The data set shown and the connection it runs on (for the automatic
    // commit and savepoints); a null data set closes the link.
    void SetDataSet(db::DataSet* dataSet, db::Connection* connection = nullptr);
    db::DataSet* DataSet() const { return m_ds; }
    db::Connection* Connection() const { return m_conn; }
    bool Active() const { return m_ds != nullptr; }

    // Fields of the data set with their grid-side attributes.
    int DataSetFieldCount() const { return m_ds ? m_ds->FieldCount() : 0; }
    const db::ColumnInfo& FieldInfo(int field) const;
    TFieldAttrs& FieldAttrs(int field) { return m_attrs.at(size_t(field)); }
    const TFieldAttrs& FieldAttrs(int field) const { return m_attrs.at(size_t(field)); }
    int FindField(const QString& name) const;  // -1 when missing
    // The field can take a value: the result is editable, the field maps to a
    // base column and it is not marked read-only.
    bool FieldCanModify(int field);

    // The field map: per data column the index of its field, -1 for none.
    bool AddMapping(const QString& fieldName);
    // Maps the next data column to a field by its index (the grid's own columns,
    // which must tell apart fields of the same name).
    void AddFieldIndex(int field) { m_map.push_back(field); }
    void ClearMapping() { m_map.clear(); }
    int FieldCount() const { return int(m_map.size()); }
    int MappedIndex(int column) const;
    void SetSparseMap(bool on) { m_sparse = on; }
    bool DefaultFields() const;

    // Rows as the grid shows them: the records read so far, plus the new one
    // while inserting.
    int RowCount() const;
    int ActiveRow() const;  // -1 when there is no current record
    bool IsNewRow(int row) const { return m_insertRow >= 0 && row == m_insertRow; }
    int DataSetRow(int row) const;  // -1 for the new row
    int RowOfRecord(int record) const;
    db::Value ValueAt(int row, int field) const;
    // Reads more records when the data set has them; false when all are read.
    bool FetchMore();
    bool AllFetched() const { return !m_ds || m_ds->AllFetched(); }

    // Record state.
    enum class State { Inactive, Browse, Edit, Insert };
    State GetState() const;
    bool Editing() const { return GetState() == State::Edit || GetState() == State::Insert; }
    // A field of the current record was given a value since edit or insert began.
    bool RecordModified() const { return m_recordModified; }
    bool CanModify();  // the data set can be edited
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool on) { m_readOnly = on; }

    // The cell edit not yet written back.
    bool Modified() const { return m_modified; }
    void SetModified() { m_modified = true; }
    // Reads the cell again when it was edited, else cancels the record's edit.
    void Reset();
    // Writes the pending cell edit through the grid's writer.
    void UpdateData();
    std::function<void()> OnUpdateData;

    bool Edit();  // enters edit mode when it can; answers whether editing
    void SetFieldValue(int field, const db::Value& value);
    void SetFieldText(int field, const QString& text);

    // Navigation; each first posts (or cancels, when untouched) the record being edited.
    void CheckBrowseMode();
    int MoveBy(int distance);  // answers the distance moved
    void First();
    void Last();
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    bool IsEmpty() const { return !m_ds || m_ds->IsEmpty(); }

    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    // Forgets a stored record whose insert was undone on the server.
    void DiscardRecord(int record);
    // A post or delete went to the server outside an automatic commit since the
    // data set was linked: a rollback takes it back, and the rows shown may then
    // hold values the server no longer has.
    bool ChangedUncommitted() const { return m_changedUncommitted; }
    // A commit of the session took what was posted through the link.
    void ForgetCommittedChanges() { m_changedUncommitted = false; }
    void MarkChangedUncommitted() { m_changedUncommitted = true; }

    // Takes the record state of another link on the same data set (the new
    // record, the ends reached, the field attributes), as when the view of a
    // result switches from one grid to the other.
    void AdoptState(const TGridDataLink& other);

    void DisableControls() { ++m_disabled; }
    void EnableControls();
    bool ControlsDisabled() const { return m_disabled > 0; }

    // Bookmarks.
    int CurrentBookmark() const;  // -1 without a stored current record
    bool GotoBookmark(int bookmark);
    bool BookmarkValid(int bookmark) const { return m_ds && bookmark >= 0 && bookmark < m_ds->RecordCount(); }

signals:
    void activeChanged(bool active);
    void dataSetChanged();          // anything may have changed: rows, values, the current record
    void recordChanged(int field);  // values of the current record (-1: all fields)
    void editingChanged();
    void recordStored(int record);   // a new record now has this row number; later ones shifted
    void recordRemoved(int record);  // the record is gone; later ones shifted back

private:
    void changed();
    void stateChanged();
    void noteChange();

    db::DataSet* m_ds = nullptr;
    db::Connection* m_conn = nullptr;
    std::vector<TFieldAttrs> m_attrs;
    std::vector<int> m_map;
    bool m_sparse = false;
    bool m_modified = false;
    bool m_inUpdateData = false;
    bool m_recordModified = false;
    bool m_readOnly = false;
    bool m_changedUncommitted = false;
    int m_insertRow = -1;
    bool m_eof = true;
    bool m_bof = true;
    int m_disabled = 0;
    bool m_pendingChange = false;
};

// Default display width in characters and alignment of a field of this type.
int DefaultDisplayWidth(const db::ColumnInfo& info);
Qt::Alignment DefaultAlignment(const db::ColumnInfo& info);

}  // namespace qzo::grid
