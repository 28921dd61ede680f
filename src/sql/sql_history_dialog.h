#pragma once
// TfrmSQLLog, "SQL 一覧": the history and the favourite SQL in one list with a
// preview. The user picks an entry for the SQL window, deletes entries, moves
// them, names favourites, registers history entries as favourites and searches
// the entries' texts.

#include <QDialog>
#include <QString>

class QAction;
class QLineEdit;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
namespace qzo::controls {
class TqzMemo;
}

namespace qzo::sql {

class TfrmSQLLog : public QDialog {
    Q_OBJECT
public:
    // Shows the dialog modally for the owner; "H" or "F" (the page active at the
    // end) followed by the index of the chosen line, -1 when none was chosen.
    static QString ShowWindow(QWidget* owner);

    explicit TfrmSQLLog(QWidget* owner);
    ~TfrmSQLLog() override;

    void pagSQLListChange();
    void FillList();
    void ShowPreview();
    void btnSelectClick();
    void btnExitClick();
    void btnDelClick();
    void btnRegistClick();
    void btnFindClick();
    void MoveLine(int delta);
    void UpdateButtons();
    bool HistoryPage() const;
    // The result as ShowWindow returns it, known once the dialog has closed.
    QString Result() const { return m_result; }

    // Components, by their program names.
    QToolBar* tolCmd = nullptr;
    QToolButton* btnSelect = nullptr;
    QToolButton* btnRegist = nullptr;
    QToolButton* btnDel = nullptr;
    QToolButton* btnExit = nullptr;
    QToolBar* tolOption = nullptr;
    QToolButton* btnUp = nullptr;
    QToolButton* btnDown = nullptr;
    QToolButton* btnFind = nullptr;
    QWidget* pnlFind = nullptr;
    QLineEdit* txtFind = nullptr;
    QTabWidget* pagSQLList = nullptr;
    QWidget* tabSQLHistory = nullptr;
    QWidget* tabFavoriteSQL = nullptr;
    QSplitter* spl1 = nullptr;
    QTreeWidget* lstSQL = nullptr;
    controls::TqzMemo* txtSQL = nullptr;
    QMenu* popSqlLogMenu = nullptr;
    QAction* mnuRename = nullptr;

    void done(int r) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void BuildComponents();
    QStringList& ActiveList() const;
    QString EntryPath(int row) const;
    void WriteActiveIndex();
    void ItemRenamed(QTreeWidgetItem* item);
    void SizeColumns();

    bool FIsSelect = false;
    bool m_filling = false;
    QString m_result;
    // The indexes as the lists showed them: what another instance changed on
    // disk since then is kept when the dialog writes them.
    QStringList m_seenLog, m_seenFav;
};

}  // namespace qzo::sql
