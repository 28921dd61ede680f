#pragma once
// The chain rule editor (object-type code 170): the condition, action and
// comment of one rule of a chain. A rule has no alter: compiling an existing
// rule defines it again under its name, which replaces it on the server.

#include "scheduler/scheduler_editor.h"

namespace qzo::app {
class TqzDBForm;
}
namespace qzo::controls {
class TqzStrEdit;
}

namespace qzo::scheduler {

class TfrmJobRule : public TfrmSchedulerEditor {
    Q_OBJECT
public:
    static TfrmJobRule* Open(app::TqzDBForm* owner, const QString& chainOwner, const QString& chainName,
                             const QString& ruleName);

    TfrmJobRule(const QString& chainOwner, const QString& chainName, const QString& ruleName);

    qzo::editors::TDropDownCombo* cmbChainSchema = nullptr;  // the frame's schema box
    qzo::controls::TqzStrEdit* txtChainName = nullptr;
    qzo::controls::TqzStrEdit* txtCondition = nullptr;
    qzo::controls::TqzStrEdit* txtAction = nullptr;
    qzo::controls::TqzStrEdit* txtComment = nullptr;

protected:
    void ClearDefinition() override;
    void LoadColumns(app::TqzFormQuery& query) override;
    void BindObject(app::TqzFormQuery& query) const override;
    void CheckCompile() override;
    int MakeCreateSource(TJobStructure& s) const override;
    int MakeAlterSource(TJobStructure& s) const override;
    void FillDropTarget(TJobStructure& s) const override;

private:
    TChainRuleInf ValuesOf(bool baseline) const;
};

}  // namespace qzo::scheduler
