#pragma once
// The In-Memory column store settings of a table, materialized view, tablespace
// or partition: loading, clauses for CREATE or ALTER, checks and change tracking.
//
// The public surface below is what the editors rely on.

#include "app/system_info.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QGroupBox;
class QTableWidget;
namespace qzo::controls {
class TqzCheckBox;
class TqzComboBox;
}  // namespace qzo::controls

// The object kinds the frame is shown for.
enum class TInMemoryObjectType { TABLE, MVIEW, TABLESPACE, PARTITION, SUBPARTITION };

class TfraInMemory : public QWidget {
    Q_OBJECT
public:
    explicit TfraInMemory(QWidget* parent = nullptr);
    ~TfraInMemory() override;

    void ShowData(TInMemoryObjectType objectType, const QString& schema, const QString& objName,
                  const QString& ptName, const QString& subPtName, const GTIMPTInf& imInf, bool newObj);
    // The In-Memory clauses of a CREATE for a new object, or the ALTER statements
    // for an existing one.
    void GetSource(QStringList& lines);
    // Validates the column grid; a warning and the silent abort on the first problem.
    void Check();
    bool IsChange() const;
    // True takes all controls and the grid as the baseline.
    void Save(bool take = true);
    void SetIsNewObj(bool on) { FIsNewObj = on; }
    void SetIsForce(bool on) { FIsForce = on; }

    qzo::controls::TqzCheckBox* chkTBLUse = nullptr;
    qzo::controls::TqzComboBox* cmbTBLComp = nullptr;
    qzo::controls::TqzComboBox* cmbTBLPriority = nullptr;
    qzo::controls::TqzComboBox* cmbTBLDistribute = nullptr;
    qzo::controls::TqzComboBox* cmbTBLDuplicate = nullptr;
    qzo::controls::TqzCheckBox* chkCOLUse = nullptr;
    // One row per table column, in the table grid's row order; column 2 holds the
    // column's compression.
    QTableWidget* grdColumn = nullptr;

signals:
    void Changed();

protected:
    bool FIsNewObj = false;
    bool FIsForce = false;
};
