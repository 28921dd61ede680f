#pragma once
// TfrmIndexAdviser, "インデックスアドバイザ": explains one statement to learn which
// indexes the optimizer would use, lists the existing indexes of the statement's
// tables as used or unused, and proposes non-unique indexes on the columns of its
// conditions, each marked as existing already or not. Existing indexes can be
// opened, dropped and made visible or invisible; a proposal can be renamed,
// created through the DDL preview, or cost-tested (created, explained, dropped).
//
// Every statement runs on the main connection of the connection window the
// adviser works for; the explain steps sit between a savepoint of the adviser's
// own and the rollback to it, so nothing of them stays in the user's session.
// Several advisers may be open at once; each analysis keeps its own state.

#include "app/base_form.h"
#include "tuning/index_advice.h"
#include "tuning/tool_window_support.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QToolBar;
class QToolButton;
class QTreeWidgetItem;
namespace qzo::connection {
class TfrmObject;
}
namespace qzo::controls {
class TqzMemo;
}

namespace qzo::controls {
class TqzNumEdit;
class TqzStringGrid;
class TqzTreeNode;
class TqzTreeView;
}  // namespace qzo::controls

namespace qzo::db {
class Query;
}

namespace qzo::tuning {

// Image numbers of the main image list the trees use.
inline constexpr int kTableImage = 45;
inline constexpr int kIndexImage = 46;
inline constexpr int kInvisibleIndexImage = 115;

class TfrmIndexAdviser : public app::TqzForm {
    Q_OBJECT
public:
    // The state an index row shows in its third sub-item; the row keeps it as
    // data, so that the shown word may follow the interface language.
    enum class TIndexState { Used = 1, Unused, NotCreated, Created };
    static QString StateText(TIndexState state);
    static void SetState(qzo::controls::TqzTreeNode* node, TIndexState state);
    static bool HasState(const qzo::controls::TqzTreeNode* node, TIndexState state);

    // A new adviser for the connection window (the current one when null).
    static TfrmIndexAdviser* Open(app::TqzDBForm* connection);
    // A new adviser with the statement in its editor, analysed at once (the SQL
    // catch and monitor windows hand statements over this way).
    static TfrmIndexAdviser* OpenAndAnalyze(app::TqzDBForm* connection, const QString& sql);

    TfrmIndexAdviser();
    ~TfrmIndexAdviser() override;

    QString LayoutKey() const override { return QStringLiteral("INDEXADVISER"); }
    // Width, Height and ColCount below GUI\INDEXADVISER.
    void LoadLayout() override;
    void SaveLayout() override;
    // The connection list changed: refills the combo; the window closes when its
    // connection window is no longer there.
    void DBChange() override;
    void cmbDBNameChange(int index);

    // --- the analysis
    void actExecExecute();
    bool actExecUpdate() const;
    // Explains the statement of the editor into the plan table; true when
    // EXPLAIN PLAN ran.
    bool ExecutePlan();
    // Shows the bind grid for the query's parameters; ends with the silent abort
    // when the grid had to be (re)filled.
    void CheckBind(qzo::db::Query& query);
    void txtColCountChange();

    // --- the history
    void actPrevExecute();
    void actNextExecute();
    void actLogExecute();
    int Log() const { return FLog; }

    // --- existing indexes
    void popIndexPopup();
    void mnuIndexOpenClick();
    void mnuIndexDeleteClick();
    void mnuIndexVisibleClick();
    void mnuIndexInvisibleClick();

    // --- proposals
    bool actCreateUpdate() const;
    void popNewIndexPopup();
    void actCreateExecute();
    void actNameChangeExecute();
    void actTestExecute();

    // Components, by their program names.
    QToolBar* tolCmd = nullptr;
    QAction* actExec = nullptr;
    QAction* actPrev = nullptr;
    QAction* actNext = nullptr;
    QAction* actLog = nullptr;
    QAction* actExit = nullptr;
    QAction* actCreate = nullptr;
    QAction* actTest = nullptr;
    QAction* actNameChange = nullptr;
    QWidget* pnlName = nullptr;
    QComboBox* cmbDBName = nullptr;
    qzo::controls::TqzNumEdit* txtColCount = nullptr;
    QSplitter* pnlMain = nullptr;
    QSplitter* pnlSQL = nullptr;
    controls::TqzMemo* txtSQL = nullptr;
    qzo::controls::TqzStringGrid* grdParam = nullptr;
    QWidget* pnlIndex = nullptr;
    qzo::controls::TqzTreeView* lstIndex = nullptr;
    QWidget* pnlNewIndex = nullptr;
    qzo::controls::TqzTreeView* lstNewIndex = nullptr;
    QWidget* pnlButton = nullptr;
    QToolButton* btnCreate = nullptr;
    QToolButton* btnTest = nullptr;
    QMenu* popIndex = nullptr;
    QAction* mnuIndexOpen = nullptr;
    QAction* mnuIndexDelete = nullptr;
    QAction* mnuIndexVisible = nullptr;
    QAction* mnuIndexInvisible = nullptr;
    QMenu* popNewIndex = nullptr;
    QAction* mnuIndexCreate = nullptr;
    QAction* mnuIndexTest = nullptr;
    QAction* mnuIndexNameChange = nullptr;
    std::unique_ptr<app::TqzFormQuery> qrySQL;
    std::unique_ptr<app::TqzFormQuery> qryIdxExp;

protected:
    void AfterCreate() override;
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildComponents();
    void FillConnectionCombo(bool closeWhenGone);
    connection::TfrmObject* Connection() const;
    QString LoginUser() const;
    void LoadEntry(const QString& path);
    // The analysis's steps.
    void ReadPlanIndexes(TIndexAnalysis& analysis);
    bool TableExists(const TTableEntry& table);
    void ListExistingIndexes(const TTableEntry& table, const TIndexAnalysis& analysis);
    QString IndexColumnList(const QString& owner, const QString& name, bool functionBased);
    void ProposeIndexes(const TTableEntry& table, const QString& writtenName, const QString& alias,
                        TIndexAnalysis& analysis, int limit);
    bool ProposalNameTaken(const QString& name) const;
    void MarkCreated(qzo::controls::TqzTreeNode* proposal, const QString& writtenName);
    void Recolor(qzo::controls::TqzTreeNode* node);
    // The selected existing index (not the placeholder); none otherwise.
    qzo::controls::TqzTreeNode* SelectedIndex() const;
    // The selected proposal not created yet; none otherwise.
    qzo::controls::TqzTreeNode* SelectedProposal() const;
    QString ProposalTable(const qzo::controls::TqzTreeNode* proposal) const;
    QString ProposalColumns(const qzo::controls::TqzTreeNode* proposal) const;
    void SetIndexVisibility(bool visible);
    void UpdateActions();

    int FLog = -1;
    bool m_shown = false;
    bool m_updatingActions = false;
    toolkit::TConnectionTie m_tie;
};

}  // namespace qzo::tuning
