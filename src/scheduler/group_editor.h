#pragma once
// The group editor (object-type code 168): creates a scheduler group of
// database destinations, external destinations or windows, changes its
// members, enabled state and comment, and drops it. A destination member may
// carry a credential, the one in the credential boxes when it was added.
//
// The members have no baseline of their own: an alter compares them with what
// the dictionary holds at that moment, and any difference, a new order
// included, replaces the whole list (one remove of every former member, one
// add of every member).

#include "scheduler/scheduler_editor.h"

#include <QVector>

class QGroupBox;
class QToolBar;
class QToolButton;
class QTreeWidgetItem;
namespace qzo::app {
class TqzDBForm;
}
namespace qzo::controls {
class TqzCheckBox;
class TqzComboBox;
class TqzListView;
class TqzStrEdit;
}  // namespace qzo::controls

namespace qzo::scheduler {

class TTwoListChooser;

// Credential owner and name, owner and name of a member text such as
// "SCOTT.CRED1@LOCAL"; the parts not given stay empty.
TMemberDetails SplitMemberName(const QString& text);

enum class TMemberMove { UpTop, Up, Down, DownLast };
// The new order of the members (their former positions) after a move of the
// selected ones: to the top, one place up, one place down, to the bottom.
QVector<int> MovedMemberOrder(const QVector<bool>& selected, TMemberMove move);

class TfrmJobGroup : public TfrmSchedulerEditor {
    Q_OBJECT
public:
    static TfrmJobGroup* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName);

    TfrmJobGroup(const QString& schema, const QString& objectName);

    // The type's reaction: the schema it lives in, the credential boxes, and
    // the lists made afresh (the members emptied).
    void cmbTypeChange();
    void SetupMemberLists();
    void btnUpTopClick() { MoveMembers(TMemberMove::UpTop); }
    void btnUpClick() { MoveMembers(TMemberMove::Up); }
    void btnDownClick() { MoveMembers(TMemberMove::Down); }
    void btnDownLastClick() { MoveMembers(TMemberMove::DownLast); }
    void cmbCreSchemaDropDown();
    void cmbCreObjectDropDown();
    // The members of the list, as the statements name them.
    TMemberDetailsInf ListedMembers() const;

    QString L_sSchema;
    // Where each part of a member stands in a list item: -1 the caption, n the
    // n-th sub-item. All: the candidates; Sel: the members; Cre: the credential.
    int L_iListColAllOwner = -1;
    int L_iListColAllName = 0;
    int L_iListColSelCreOwner = -1;
    int L_iListColSelCreName = 0;
    int L_iListColSelOwner = 1;
    int L_iListColSelName = 2;

    qzo::controls::TqzComboBox* cmbType = nullptr;
    QGroupBox* grpMemberControls = nullptr;
    QGroupBox* grpCredentials = nullptr;
    qzo::editors::TDropDownCombo* cmbCreSchema = nullptr;
    qzo::editors::TDropDownCombo* cmbCreObject = nullptr;
    TTwoListChooser* pnlDetails = nullptr;
    qzo::controls::TqzListView* lstAll = nullptr;
    qzo::controls::TqzListView* lstSelect = nullptr;
    QWidget* pnlUpDown = nullptr;
    QToolBar* tolUpDown = nullptr;
    QToolButton* btnUpTop = nullptr;
    QToolButton* btnUp = nullptr;
    QToolButton* btnDown = nullptr;
    QToolButton* btnDownLast = nullptr;
    qzo::controls::TqzCheckBox* chkEnabled = nullptr;
    qzo::controls::TqzStrEdit* txtComment = nullptr;

protected:
    void ClearDefinition() override;
    void LoadColumns(app::TqzFormQuery& query) override;
    void CheckCompile() override;
    int MakeCreateSource(TJobStructure& s) const override;
    int MakeAlterSource(TJobStructure& s) const override;
    void FillDropTarget(TJobStructure& s) const override;
    bool AfterFailedRun() override;
    // The members it put back stay in the lists as typed.
    bool RereadAfterFailedAlter() override { return false; }
    bool ContinueAfterRun() override;

private:
    bool IsDestinationGroup() const;
    // A new window group asked for from another schema is made in SYS.
    bool MadeInSys() const;
    // The members the dictionary holds now, quotes removed.
    TMemberDetailsInf ReadMembers() const;
    void AddCandidateMember(QTreeWidgetItem* candidate);
    void AddMember(const TMemberDetails& member, bool selected = false);
    void MoveMembers(TMemberMove move);
    TGroupInf ValuesOf(bool baseline) const;

    std::unique_ptr<app::TqzFormQuery> m_qryList;
    // The members an alter removes and those it adds, until its run ends: the
    // removed ones are put back when the add of the others failed.
    mutable TMemberDetailsInf m_removed;
    mutable TMemberDetailsInf m_added;
    // The compile's window group is made in SYS: the window closes after it.
    bool m_closeAfterRun = false;
};

}  // namespace qzo::scheduler
