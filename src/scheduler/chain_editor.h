#pragma once
// The chain editor (object-type code 169): the evaluation interval, comment and
// enabled state of a scheduler chain, the lists of its rules and steps (each
// opened, made and dropped from here in the rule and step editors), the run of
// the chain and the change of one attribute of chosen steps.
//
// The rule and step pages exist only for a chain that exists; the definition is
// read again on every page change, the lists on every load of their page.

#include "scheduler/scheduler_editor.h"

#include <QList>
#include <QStringList>

class QToolButton;
namespace qzo::app {
class TqzDBForm;
}
namespace qzo::controls {
class TqzCheckBox;
class TqzListView;
class TqzStrEdit;
}  // namespace qzo::controls

namespace qzo::scheduler {

// A column of the rule or step list: its caption and width, and where its text
// comes from in a row of the list query (nameField >= 0: field "." nameField,
// empty while nameField is empty).
struct TChainListColumn {
    QString caption;
    int width = 0;
    int field = 0;
    int nameField = -1;
};

// The columns of the rule list or, for steps, those the server version has.
QList<TChainListColumn> ChainListColumns(bool steps, int dbVerEx);

// The block that drops the named rules or steps of one chain, each call naming
// the chain by its owner: "BEGIN " + the calls + " END;".
QString ChainPartsDropBlock(bool steps, const QString& owner, const QString& chain, const QStringList& names,
                            bool force, int dbVerEx);

// One attribute of chosen steps, by its place in the step attribute dialog: 0
// SKIP, 1 PAUSE, 2 PAUSE_BEFORE, 3 RESTART_ON_RECOVERY, 4 RESTART_ON_FAILURE (the
// flag), 5 CREDENTIAL_NAME, 6 DESTINATION_NAME (owner and name).
struct TChainStepAttribute {
    int index = 0;
    bool flag = false;
    QString owner;
    QString name;
};

// The block that sets the attribute for every named step in one ALTER_CHAIN
// call: "BEGIN " + the call + " END;"; empty for an index outside 0..6 or an
// attribute the server version lacks.
QString ChainStepAttributeBlock(const QString& owner, const QString& chain, const QStringList& steps,
                                const TChainStepAttribute& change, int dbVerEx);

class TfrmJobChain : public TfrmSchedulerEditor {
    Q_OBJECT
public:
    static TfrmJobChain* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName);

    TfrmJobChain(const QString& schema, const QString& objectName);

    // Rebuilds the columns of the list of the page in view.
    void SetupListColumns();
    // The find button or Enter in the page's find box: reloads only when the
    // find text changed since the last find.
    void btnFindClick();
    void actRunExecute();
    void actlstOpenExecute();
    void actNewExecute();
    void actlstDeleteExecute();
    void actlstChangeAttributeExecute();
    bool actDeleteUpdate() const override;
    bool actRunUpdate() const;
    bool actlstOpenUpdate() const;
    bool actlstChangeAttributeUpdate() const;

    qzo::controls::TqzStrEdit* txtEvaluationInterval = nullptr;
    qzo::controls::TqzStrEdit* txtComment = nullptr;
    qzo::controls::TqzCheckBox* chkEnabled = nullptr;
    QWidget* tabRule = nullptr;
    QWidget* pnlRuleFind = nullptr;
    qzo::controls::TqzListView* lstRule = nullptr;
    qzo::controls::TqzStrEdit* txtRuleFind = nullptr;
    QToolButton* btnRuleFind = nullptr;
    QWidget* tabStep = nullptr;
    QWidget* pnlStepFind = nullptr;
    qzo::controls::TqzListView* lstStep = nullptr;
    qzo::controls::TqzStrEdit* txtStepFind = nullptr;
    QToolButton* btnStepFind = nullptr;
    QAction* actRun = nullptr;
    QAction* actNew = nullptr;
    QAction* actlstOpen = nullptr;
    QAction* actlstDelete = nullptr;
    QAction* actlstChangeAttribute = nullptr;

protected:
    void ClearDefinition() override;
    void LoadColumns(app::TqzFormQuery& query) override;
    int MakeCreateSource(TJobStructure& s) const override;
    int MakeAlterSource(TJobStructure& s) const override;
    void FillDropTarget(TJobStructure& s) const override;
    QList<QWidget*> PagesHiddenWhileNew() const override { return {tabRule, tabStep}; }
    void LoadPage() override;
    void UpdateActions() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The list page's controls: list, find box, its tool bar row.
    QWidget* AddListPage(const char* word, const QString& caption, qzo::controls::TqzListView*& list,
                         qzo::controls::TqzStrEdit*& find, QToolButton*& findButton, QWidget*& panel);
    // The list of the page in view (null on the definition page).
    qzo::controls::TqzListView* ActiveList() const;
    bool StepPage() const;
    void FillList();
    void SetNewImage(int image);
    // The captions of the selected items of the page's list, in list order.
    QStringList SelectedCaptions(const qzo::controls::TqzListView* list) const;
    TChainInf ValuesOf(bool baseline) const;

    std::unique_ptr<app::TqzFormQuery> qryList;
};

}  // namespace qzo::scheduler
