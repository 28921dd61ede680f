#pragma once
// The DDL preview: shows the statements an editor is about to run, read-only,
// when the option to show DDL is on; "開始(&E)" lets them run, "&SQL出力" saves
// the shown text as a script file.

#include "app/ddl_services.h"

#include <QDialog>

class QPushButton;
namespace qzo::controls {
class TqzMemo;
}
namespace qzo::controls {
class TqzCheckBox;
}

namespace qzo::editors {

class TfrmDDLPreview : public QDialog {
    Q_OBJECT
public:
    // True when the statements may run: the user pressed "開始(&E)", or ShowDDL is
    // off (then nothing is shown). False when the user cancelled. The script is
    // never changed: the preview is read-only, so the masked texts stay masked.
    static bool ShowWindow(const qzo::app::TDDLScript& sql, const QString& schema, const QString& objName);

    TfrmDDLPreview(const QString& schema, const QString& objName, QWidget* parent = nullptr);

    void btnOKClick();
    void btnCancelClick();
    void btnSaveClick();

    // The name the save dialog proposes: schema "." name ".sql", or name ".sql".
    QString DefaultFileName() const;

    controls::TqzMemo* txtLog = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnSave = nullptr;
    qzo::controls::TqzCheckBox* chkModifySource = nullptr;

private:
    void LoadLayout();
    void SaveLayout();

    QString FSchema;
    QString FObjName;
};

// The preview's caption for a schema and an object name.
QString DDLPreviewCaption(const QString& schema, const QString& objName);

}  // namespace qzo::editors
