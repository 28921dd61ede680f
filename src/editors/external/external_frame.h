#pragma once
// The external-table settings: access driver, default directory, access
// parameters, reject limit, project-column mode and (external tables only) the
// location grid. The caller loads a GTEXPTInf and hands it in (SettingInf, then
// ShowData); the frame keeps what it showed as the baseline and produces the
// CREATE clause or the ALTER statements of the changes.
//
// Under a frame named "fraStorage" it is an external table's page; anywhere else
// it edits the external partitions of a hybrid partitioned table.

#include "editors/external/external_source.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QLabel;
namespace qzo::app {
class TqzForm;
}
namespace qzo::app {
class TqzFormQuery;
}
namespace qzo::controls {
class TqzMemo;
}
namespace qzo::controls {
class TqzCheckBox;
class TqzComboBox;
class TqzNumEdit;
}  // namespace qzo::controls

namespace qzo::editors {

class TfraLocation;

class TfraExternal : public QWidget {
    Q_OBJECT
public:
    explicit TfraExternal(QWidget* parent);
    ~TfraExternal() override;

    qzo::editors::TActionType ActionType() const { return L_wActionType; }
    bool isCreate() const { return L_bCreate; }
    void setIsEnabled(bool on);
    const qzo::editors::GTEXPTInf& SettingInf() const { return L_wValueInf; }
    void SetSettingInf(const qzo::editors::GTEXPTInf& inf) { L_wValueInf = inf; }

    // Reads the directory list (database errors reach the caller, the lists stay)
    // and fills the pick lists.
    void prcCreate();
    void ShowData(const QString& schema, const QString& objName);
    void GetSourceCreate(QStringList& source) const;
    void GetSourceAlter(QStringList& source) const;
    // One line without a terminator: the caller ends the statement.
    void GetSourceAlterPJCol(QStringList& source, bool forced) const;
    bool IsDropCreate() const;

    void OnChange();
    void chkUnlimitedClick();
    void txtLimitExit();

    // The values shown, as the clause builders take them.
    qzo::editors::TExternalValues Values() const;
    // The same with the location frame's clause (external mode).
    qzo::editors::TExternalValues ValuesWithLocation() const;
    qzo::editors::TExternalChanges Changes() const;

    QLabel* lblDefDir = nullptr;
    qzo::controls::TqzComboBox* cmbDefDir = nullptr;
    QLabel* lblLimit = nullptr;
    qzo::controls::TqzCheckBox* chkUnlimited = nullptr;
    qzo::controls::TqzNumEdit* txtLimit = nullptr;
    QLabel* lblDriverType = nullptr;
    qzo::controls::TqzComboBox* cmbDriverType = nullptr;
    QLabel* lblParam = nullptr;
    qzo::controls::TqzCheckBox* chkUsedCLOB = nullptr;
    controls::TqzMemo* txtParam = nullptr;
    QWidget* pnlLocation = nullptr;
    TfraLocation* fraLocation = nullptr;
    QLabel* lblPJCol = nullptr;
    qzo::controls::TqzComboBox* cmbPJCol = nullptr;

private:
    app::TqzForm* OwnerEditor() const;
    int DBVerEx() const;
    static void SelectText(qzo::controls::TqzComboBox* combo, const QString& text);

    qzo::editors::TActionType L_wActionType = qzo::editors::TActionType::eHYBRIDPARTITION;
    QString FSchema;
    QString FObjName;
    QStringList L_sDirList;
    bool L_bCreate = true;
    bool L_bIsEnabled = false;
    qzo::editors::GTEXPTInf L_wValueInf;
    // Not a Qt object: the frame owns it and ends it with itself.
    std::unique_ptr<app::TqzFormQuery> qryDir;
};

}  // namespace qzo::editors
