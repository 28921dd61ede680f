#pragma once
// The two lists of the transfer windows' selection page: what can be chosen
// (lstAll) and what is chosen (lstSelect), the four move buttons between them and
// the find box over the choosable list. Entries keep their sub-item (the table
// name beside its owner) wherever they move.

#include <QWidget>

class QLabel;
class QToolButton;

namespace qzo::controls {
class TqzListView;
class TqzStrEdit;
}  // namespace qzo::controls

namespace qzo::db {
class Connection;
}

namespace qzo::transfer {

class TfraSelect : public QWidget {
    Q_OBJECT
public:
    explicit TfraSelect(QWidget* parent = nullptr);

    // Two columns (owner, name) for table entries; else the name column alone.
    void SetTwoColumns(bool on);
    // Empties both lists.
    void Clear();
    // Refills the panel for a mode: both lists emptied with their repaint held,
    // then the choosable list from the query's rows (the name, and the table name
    // beside its owner in two-column mode), sorted. No query: both stay empty.
    void Refill(qzo::db::Connection* connection, const QString& sql, bool twoColumns);
    // Sorts a list by caption, then sub-item.
    static void SortList(qzo::controls::TqzListView* list);

    void btnAddAllClick();
    void btnAddClick();
    void btnDelClick();
    void btnDelAllClick();
    void btnFindClick();
    // Places the lists, the buttons and the find box for the panel's size.
    void pnlSelect2Resize();

    qzo::controls::TqzListView* lstAll = nullptr;
    qzo::controls::TqzListView* lstSelect = nullptr;
    QLabel* lblAll = nullptr;
    QLabel* lblSelect = nullptr;
    qzo::controls::TqzStrEdit* txtFind = nullptr;
    QToolButton* btnFind = nullptr;
    QToolButton* btnAddAll = nullptr;
    QToolButton* btnAdd = nullptr;
    QToolButton* btnDel = nullptr;
    QToolButton* btnDelAll = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Moves the entries (all, or the selected ones) and sorts the list they join.
    void Move(qzo::controls::TqzListView* from, qzo::controls::TqzListView* to, bool all);
    void SizeColumns(qzo::controls::TqzListView* list);

    bool m_twoColumns = false;
};

}  // namespace qzo::transfer
