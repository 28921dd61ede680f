#pragma once
// The refresh group editor (object-type code 63): the schedule, rollback segment
// and options of a group of materialized views refreshed together, and the two
// lists between which the user moves its members. Compiling an existing group
// changes it in place (CHANGE, ADD, SUBTRACT); only what CHANGE cannot write (a
// setting cleared, an edited source page) destroys the group and makes it again,
// after asking, through the frame's drop-first path. Its own action refreshes
// the group at once.

#include "editors/common/object_editor.h"
#include "editors/refresh/refresh_source.h"

#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;
class QLabel;
class QLineEdit;
class QToolButton;
class QTreeWidgetItem;
namespace qzo::controls {
class TqzCheckBox;
class TqzListView;
class TqzStrEdit;
}  // namespace qzo::controls
namespace qzo::sql {
class TfraMemo;
}

namespace qzo::editors {

class TfrmRefresh : public TfrmObjectEditor {
    Q_OBJECT
public:
    static const TObjectEditorKind& RefreshKind();
    static QString CaptionOf(app::TqzDBForm* owner, const QString& schema, const QString& objectName);
    // Brings up the open window of the group or makes one; an empty name makes a
    // new group. A missing group is told and gives none.
    static TfrmRefresh* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                             int openMode);
    // Writes the group's MAKE block into stream; nothing for a missing group.
    static void GetScript(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                          QIODevice* stream);

    TfrmRefresh(const QString& schema, const QString& objectName, int openMode, bool scriptMode = false);
    ~TfrmRefresh() override;

    void SetQueryTexts();
    void LoadDefinition();
    void MakeCreateSource(QStringList& lines) const;
    void MakeDropSource(QStringList& lines) const;
    // The group as the controls hold it.
    TRefreshGroupValues Values() const;

    void actUpdateExecute();
    bool actUpdateUpdate() const;
    void cmbRBSDropDown();
    void btnInsAllClick();
    void btnInsClick();
    void btnDelClick();
    void btnDelAllClick();
    void btnFindClick();
    void FormResize();

    // Components, by their program names (the frame's are in TfrmObjectEditor).
    QWidget* tabDefine = nullptr;
    qzo::controls::TqzStrEdit* txtStartDate = nullptr;
    qzo::controls::TqzStrEdit* txtNextDate = nullptr;
    qzo::controls::TqzCheckBox* chk1 = nullptr;
    qzo::controls::TqzCheckBox* chk2 = nullptr;
    TDropDownCombo* cmbRBS = nullptr;
    QWidget* pnlBody = nullptr;
    QLabel* lblChild = nullptr;
    qzo::controls::TqzListView* lstChild = nullptr;
    QWidget* tolInsDel = nullptr;
    QToolButton* btnInsAll = nullptr;
    QToolButton* btnIns = nullptr;
    QToolButton* btnDel = nullptr;
    QToolButton* btnDelAll = nullptr;
    QLabel* lblSnap = nullptr;
    QWidget* pnlFind = nullptr;
    QLineEdit* txtFind = nullptr;
    QToolButton* btnFind = nullptr;
    qzo::controls::TqzListView* lstSnap = nullptr;
    QWidget* tabSource = nullptr;
    qzo::sql::TfraMemo* fraMemo = nullptr;
    QAction* actUpdate = nullptr;
    std::unique_ptr<app::TqzFormQuery> qryRefresh;
    std::unique_ptr<app::TqzFormQuery> qryChild;
    std::unique_ptr<app::TqzFormQuery> qrySnap;

protected:
    QWidget* FirstPage(int openMode) const override;
    QWidget* ScriptPage() const override { return tabDefine; }
    QList<QWidget*> PagesHiddenWhileNew() const override { return {tabSource}; }
    void LoadPage() override;
    void BuildStatements(QStringList& list) override;
    bool ConfirmStatements(const QStringList& list) override;
    void AfterNames() override;
    QString DropStatement() const override;
    QStringList DropStatements() const override;
    QStringList LoadedSource() override;
    bool ObjectExists() override;
    controls::TqzMemo* CodeAssistMemo() const override;
    void UpdateActions() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildPages();
    void FillLists();
    bool GroupExists();
    void OpenGroup(app::TqzFormQuery* query);
    // Moves items from one list to the other, keeping the target in its order.
    bool MoveItems(qzo::controls::TqzListView* from, qzo::controls::TqzListView* to, bool all);

    // The compile's statements destroy the group and make it again.
    bool m_remaking = false;
    // The group as last loaded: what a compile changes from, and its MAKE block.
    TRefreshGroupValues m_loaded;
    bool m_loadedImplicitDestroy = false;
    QStringList m_loadedMake;
};

// Items in the order TqzListView::Sort gives them (its sort column and
// direction, equal ones as they came), comparing each distinct text once.
void SortItemsForList(qzo::controls::TqzListView* list, QList<QTreeWidgetItem*>& items);
// Puts item into a sorted list after the items that do not sort behind it.
void InsertItemSorted(qzo::controls::TqzListView* list, QTreeWidgetItem* item);

}  // namespace qzo::editors
