#pragma once
// The location grid of an external table or of one external partition: one row
// per location (directory object and file name), the last row always empty for
// typing a new one, and in hybrid mode a default-directory box above it.
//
// The mode is fixed when the frame is made: under a frame named "fraExternal"
// it is the external table's list; anywhere else it edits one external partition.
// The frame's editor window (its nearest TqzForm ancestor) is marked modified by
// edits.

#include "editors/external/external_source.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QAction;
class QLabel;
class QToolBar;
class QToolButton;
namespace qzo::app {
class TqzForm;
}
namespace qzo::controls {
class TqzComboBox;
class TqzStringGrid;
}  // namespace qzo::controls

namespace qzo::editors {

class TfraLocation : public QWidget {
    Q_OBJECT
public:
    explicit TfraLocation(QWidget* parent);

    qzo::editors::TActionType ActionType() const { return L_wActionType; }
    // The directories offered in pick lists (first entry empty).
    void SetDirList(const QStringList& list) { L_sDirList = list; }

    void prcCreate();
    void ShowData(const QString& schema, const QString& objName, const qzo::editors::GTEXPTInf& exInf);
    // Appends the location clause line, when there is a location. A location with
    // a directory but no file name is refused: a warning, its cell focused, and
    // the silent abort.
    void GetSource(QStringList& source) const;
    bool IsChanged() const;
    // The data rows (1 .. row count - 2).
    QList<qzo::editors::GTEXPTLocationInf> Locations() const;

    void actRowInsertExecute();
    void actRowDeleteExecute();
    void actRowUpExecute();
    bool actRowUpUpdate() const;
    void actRowDownExecute();
    bool actRowDownUpdate() const;
    void grdLocationSetEditText(int col, int row, const QString& value);

    QWidget* pnlTop = nullptr;
    QLabel* lblDefDir = nullptr;
    qzo::controls::TqzComboBox* cmbDefDir = nullptr;
    QLabel* lblLocation = nullptr;
    QToolBar* tlbLocation = nullptr;
    QAction* actRowInsert = nullptr;
    QAction* actRowDelete = nullptr;
    QAction* actRowUp = nullptr;
    QAction* actRowDown = nullptr;
    qzo::controls::TqzStringGrid* grdLocation = nullptr;

private:
    app::TqzForm* OwnerEditor() const;
    void SetModified();
    void UpdateActions();

    qzo::editors::TActionType L_wActionType = qzo::editors::TActionType::eHYBRIDPARTITION;
    QString FSchema;
    QString FObjName;
    QStringList L_sDirList;
};

}  // namespace qzo::editors
