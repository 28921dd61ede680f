#pragma once
// The column picker: a modal dialog that lets the user choose and order a subset
// of one table's columns. The caller's list changes only when the user confirms
// a non-empty choice; the new list is in the order the user built it.

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolBar;
class QToolButton;
namespace qzo::app {
class TqzDBForm;
}
namespace qzo::controls {
class TqzListBox;
class TqzStrEdit;
}  // namespace qzo::controls

namespace qzo::editors {

// The columns of a table offered by the picker (only those with a row in
// ALL_COL_COMMENTS), in column order; OWNER and NAME are bound.
inline const QString kFieldListSQL = QStringLiteral(
    "SELECT COLUMN_NAME FROM ALL_TAB_COLUMNS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME AND COLUMN_NAME IN "
    "(SELECT COLUMN_NAME FROM ALL_COL_COMMENTS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME)ORDER BY "
    "COLUMN_ID");

struct TFieldSplit {
    QStringList selected;   // chosen, in column order
    QStringList available;  // the rest, in column order
};

// The first split of the columns: a column is chosen when the list holds its
// name as it is or in its QuoteName form. When every column is chosen, all are
// shown as available and none as chosen.
TFieldSplit SplitFields(const QStringList& columns, const QStringList& fieldList);

class TfrmFieldList : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFieldList(QWidget* parent = nullptr);

    // Shows the picker for the table. Database errors of the column query reach
    // the caller with fieldList unchanged.
    static void ShowWindow(app::TqzDBForm* owner, const QString& schema, const QString& tableName,
                           QStringList& fieldList);

    void btnSelectClick();
    void btnExitClick();
    void btnInsAllClick();
    void btnInsClick();
    void btnDelClick();
    void btnDelAllClick();
    void btnSFindClick();
    void btnAFindClick();
    void pnlSelectAllResize();

    QStringList SelectedNames() const;
    QStringList AvailableNames() const;

    QWidget* pnlTop = nullptr;
    QLabel* lblAll = nullptr;
    QWidget* pnlSFind = nullptr;
    qzo::controls::TqzStrEdit* txtSFind = nullptr;
    QToolBar* tolSFind = nullptr;
    QToolButton* btnSFind = nullptr;
    QWidget* pnlAFind = nullptr;
    qzo::controls::TqzStrEdit* txtAFind = nullptr;
    QToolBar* tolAFind = nullptr;
    QToolButton* btnAFind = nullptr;
    QWidget* pnlSelectAll = nullptr;
    qzo::controls::TqzListBox* lstSelect = nullptr;
    qzo::controls::TqzListBox* lstAll = nullptr;
    QToolBar* tolInsDel = nullptr;
    QToolButton* btnInsAll = nullptr;
    QToolButton* btnIns = nullptr;
    QToolButton* btnDel = nullptr;
    QToolButton* btnDelAll = nullptr;
    QWidget* pnlBottom = nullptr;
    QPushButton* btnSelect = nullptr;
    QPushButton* btnExit = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    static void MoveSelected(QListWidget* from, QListWidget* to);
    static void MoveAll(QListWidget* from, QListWidget* to);
    void LoadLayout();
    void SaveLayout();
};

}  // namespace qzo::editors
