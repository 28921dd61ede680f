#pragma once
// The two lists of the group editor and the chain dialogs: candidates on the
// left, the chosen ones on the right, with add all, add, remove and remove all
// between them and a find box under the candidates (and, where asked, under
// the chosen ones).
//
// Two ways of choosing: the dialogs move a step from one list to the other and
// keep both sorted by name; the group editor copies a candidate into a member
// made by its host (so the same candidate may be chosen twice) and keeps the
// members in the order they were added.
//
// Keys: Enter or a double click in the candidates adds, Delete or a double
// click in the chosen list removes; Enter in a find box finds the next match.

#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolBar;
class QToolButton;
class QTreeWidgetItem;

namespace qzo::controls {
class TqzListView;
class TqzStrEdit;
}  // namespace qzo::controls

namespace qzo::scheduler {

struct TChooserSetup {
    QString allTitle;     // above the candidates
    QString selectTitle;  // above the chosen ones
    // Pictures of add all, add, remove, remove all.
    std::array<int, 4> images{31, 32, 33, 34};
    // Names of the candidates' find box and its button.
    const char* allFindName = "txtFind";
    const char* allFindButtonName = "btnFind";
    // The chosen list has a find box of its own (txtSelFind, btnSelFind).
    bool selectFind = false;
    // Copy: the host's OnCopy makes the member of a candidate, the candidates
    // stay and the members keep their order. Otherwise the items move and the
    // receiving list is sorted.
    bool copy = false;
};

class TTwoListChooser : public QWidget {
    Q_OBJECT
public:
    TTwoListChooser(const TChooserSetup& setup, QWidget* parent);

    // Copy mode: appends the member for a candidate to lstSelect.
    std::function<void(QTreeWidgetItem* candidate)> OnCopy;

    void btnInsAllClick();
    void btnInsClick();
    void btnDelClick();
    void btnDelAllClick();
    // The candidates take half of what the buttons between and after the lists
    // leave; the chosen list takes the rest.
    void pnlDetailsResize();

    // Single-column step lists: the candidates are the names, nothing chosen.
    void SetCandidates(const QStringList& names);
    // Moves the first candidate of that name to the chosen list, in the order
    // asked; a name no candidate has is listed all the same.
    void Preselect(const QStringList& names);
    QStringList Chosen() const;
    // Place for the host's own controls after the chosen list.
    QHBoxLayout* Row() const { return m_row; }

    qzo::controls::TqzListView* lstAll = nullptr;
    qzo::controls::TqzListView* lstSelect = nullptr;
    QLabel* lblAll = nullptr;
    QLabel* lblSelect = nullptr;
    qzo::controls::TqzStrEdit* txtAllFind = nullptr;
    QToolButton* btnAllFind = nullptr;
    qzo::controls::TqzStrEdit* txtSelFind = nullptr;  // only with selectFind
    QToolButton* btnSelFind = nullptr;
    QWidget* pnlAll = nullptr;
    QWidget* pnlInsDel = nullptr;
    QWidget* pnlSelect = nullptr;
    QToolBar* tolInsDel = nullptr;
    QToolButton* btnInsAll = nullptr;
    QToolButton* btnIns = nullptr;
    QToolButton* btnDel = nullptr;
    QToolButton* btnDelAll = nullptr;

signals:
    // After every add and remove, also when nothing moved.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Move(qzo::controls::TqzListView* from, qzo::controls::TqzListView* to, bool all);

    TChooserSetup m_setup;
    QHBoxLayout* m_row = nullptr;
};

}  // namespace qzo::scheduler
