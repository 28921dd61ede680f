#pragma once
// The trigger editor (object-type code 57): the firing rule of a DML trigger
// as separate inputs above its body, the whole statement on a source page, its
// cross references, and the compile errors listed under the body. Compiles run
// directly on the owner connection, without the execution window, so that the
// error list can be read after a compile the server accepted with errors.

#include "editors/common/object_editor.h"
#include "editors/trigger/trigger_source.h"

#include <QString>
#include <QStringList>

#include <memory>

class QGroupBox;
class QIODevice;
class QLabel;
class QListWidget;
class QToolButton;
namespace qzo::sql {
class TfraMemo;
}

namespace qzo::editors {

class TfraCross;

class TfrmTrigger : public TfrmObjectEditor {
    Q_OBJECT
public:
    static const TObjectEditorKind& TriggerKind();
    static QString CaptionOf(app::TqzDBForm* owner, const QString& schema, const QString& objectName);
    static TfrmTrigger* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                             int openMode, const QString& tableName = QString());
    // Writes the trigger's statement into stream; a trigger not there ends with
    // the silent abort and writes nothing.
    static void GetScript(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                          QIODevice* stream);
    TfrmTrigger(const QString& schema, const QString& objectName, int openMode, const QString& tableName,
                bool scriptMode = false);
    ~TfrmTrigger() override;

    void SetQueryTexts();
    void GetDefine();
    void GetSource(QStringList& strings);
    bool ShowErrorList();
    bool TriggerExists();
    void Compile() override;
    void lstErrorDblClick();
    void btnFieldClick();
    void actExecExecute();
    bool actExecUpdate() const;
    bool actCompileUpdate() const override;

    int FHeaderCount = 0;

    // Components, by their program names.
    QWidget* tabDefine = nullptr;
    QWidget* tabSource = nullptr;
    QWidget* tabCross = nullptr;
    QGroupBox* grpHead = nullptr;
    TDropDownCombo* cmbTableOwner = nullptr;
    TDropDownCombo* cmbTableName = nullptr;
    qzo::controls::TqzRadioButton* rdoBefore = nullptr;
    qzo::controls::TqzRadioButton* rdoAfter = nullptr;
    qzo::controls::TqzRadioButton* rdoInstead = nullptr;
    qzo::controls::TqzCheckBox* chkInsert = nullptr;
    qzo::controls::TqzCheckBox* chkDelete = nullptr;
    qzo::controls::TqzCheckBox* chkUpdate = nullptr;
    qzo::controls::TqzStrEdit* txtUpdCol = nullptr;
    QLabel* lblUpdCol = nullptr;
    QToolButton* btnField = nullptr;
    qzo::controls::TqzStrEdit* txtOld = nullptr;
    qzo::controls::TqzStrEdit* txtNew = nullptr;
    qzo::controls::TqzCheckBox* chkRow = nullptr;
    qzo::controls::TqzStrEdit* txtWhen = nullptr;
    QLabel* lblWhen = nullptr;
    qzo::sql::TfraMemo* fraBodyMemo = nullptr;
    qzo::sql::TfraMemo* fraSourceMemo = nullptr;
    QListWidget* lstError = nullptr;
    TfraCross* fraCross = nullptr;
    QAction* actExec = nullptr;
    std::unique_ptr<app::TqzFormQuery> qryTrigger;
    std::unique_ptr<app::TqzFormQuery> qryTriggerColumns;
    std::unique_ptr<app::TqzFormQuery> qryError;
    std::unique_ptr<app::TqzFormQuery> qryExist;
    std::unique_ptr<app::TqzFormQuery> qryOrdering;

protected:
    QWidget* FirstPage(int openMode) const override;
    QWidget* ScriptPage() const override { return tabDefine; }
    QList<QWidget*> PagesHiddenWhileNew() const override;
    void LoadPage() override;
    void BuildStatements(QStringList&) override {}
    void AfterIsNew() override;
    controls::TqzMemo* CodeAssistMemo() const override;
    void UpdateActions() override;

private:
    void BuildPages();
    void SetErrorListHeight(int height);
    void MoveErrorList();
    TTriggerDefine Define() const;
    void BindNames(qzo::db::Query& q);
    bool IsSystemTrigger() const;
    void EnableForKind();

    QString m_tableName;
    // What the inputs do not show of a loaded trigger, kept so that its
    // statement is made again as the dictionary has it.
    bool m_compound = false;
    TTriggerTarget m_target = TTriggerTarget::Table;
    QString m_nestedColumn;
    QString m_systemEvents;
    QString m_crossedition;
    QString m_orderingKind;
    QStringList m_orderingTriggers;
    bool m_disabled = false;
    bool m_nonEditionable = false;
    QWidget* m_errorHost = nullptr;
};

}  // namespace qzo::editors
