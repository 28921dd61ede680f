#pragma once
// The script-option dialog: edits G_ScriptOption and, opened for a script run,
// also asks where this run's scripts go (a folder, or the one script file) and
// which script-name table of the connection's database maps object names to
// file names. Opened from the tool menu it edits the options alone, without the
// name table.

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
namespace qzo::connection {

class TfrmObject;

}  // namespace qzo::connection

namespace qzo::controls {
class TDialogButtonRow;
class TqzComboBox;
class TqzStrEdit;
}  // namespace qzo::controls

namespace qzo::connection {

// The script-name table editor for a connection window, provided by the layer
// that builds it; it reads and writes the database's entry of
// G_ScriptOption.NameTable.
struct SvcNameTableEditor {
    static constexpr const char* name = "NameTableEditor";
    using Fn = std::function<void(TfrmObject* owner)>;
};

// The output target as stored: a folder always ends with a separator ("/" is
// added to the trimmed text when it ends with none); a one-script file is kept
// as typed.
QString ScriptTargetText(const QString& text, bool oneScript);

// The query that proves a script-name table usable: the four columns from the
// table named [schema.]table, each part quoted through QuoteName (a part already
// in double quotes is kept). Empty when the text is no such name, so nothing
// else ever reaches the server.
QString NameTableCheckQuery(const QString& text);

// The name-table setting with the database's entry set to ref; an empty ref
// removes the entry. Database names compare without regard to case.
QStringList NameTableSettingWith(const QStringList& setting, const QString& database, const QString& ref);

class TfrmScriptOption : public QDialog {
    Q_OBJECT
public:
    // For a script run: true on OK, with the options stored, scriptPath the
    // folder (ending with a separator) or the one script file, and nameTable the
    // chosen script-name table (possibly empty). False leaves all as it was.
    static bool ShowWindow(TfrmObject* owner, QString& scriptPath, QString& nameTable);
    // The option editor of the tool menu: no owner, no name table.
    static bool ShowWindow();

    explicit TfrmScriptOption(TfrmObject* owner, QWidget* parent = nullptr);

    void OptionsToControls();
    void ControlsToOptions();
    // False (the dialog stays) when the target is empty or the name table
    // cannot be read with the four columns.
    bool btnOkClick();
    void btnDialogClick();
    void chkOneScriptClick();
    void chkInsertClick();
    void chkGrantClick();
    void cmbNameTableChange();
    void cmbNameTableDropDown();
    void btnNameTableClick();

    TfrmObject* OwnerForm() const { return m_owner; }

    QGroupBox* grpDir = nullptr;
    QLabel* lblDir = nullptr;
    qzo::controls::TqzStrEdit* txtDir = nullptr;
    QToolButton* btnDialog = nullptr;
    QCheckBox* chkOneScript = nullptr;
    QCheckBox* chkDir = nullptr;
    QCheckBox* chkSameName = nullptr;
    QLabel* lblNameTable = nullptr;
    qzo::controls::TqzComboBox* cmbNameTable = nullptr;
    QPushButton* btnNameTable = nullptr;
    QGroupBox* rdoOwner = nullptr;
    QCheckBox* chkInsert = nullptr;
    QGroupBox* rdoInsert = nullptr;
    QCheckBox* chkIndex = nullptr;
    QCheckBox* chkGrant = nullptr;
    QGroupBox* rdoGrant = nullptr;
    QCheckBox* chkListViewCol = nullptr;
    QGroupBox* grpExtent = nullptr;
    QCheckBox* chkListPct = nullptr;
    QCheckBox* chkListTrn = nullptr;
    QCheckBox* chkListTBS = nullptr;
    QCheckBox* chkListStorage = nullptr;
    QCheckBox* chkListCacheLog = nullptr;
    QCheckBox* chkListViewForce = nullptr;
    QCheckBox* chkNullLine = nullptr;
    qzo::controls::TDialogButtonRow* pnlButtons = nullptr;

    // The chosen entry of a radio group (-1 when none).
    static int ItemIndex(const QGroupBox* group);
    static void SetItemIndex(QGroupBox* group, int index);

private:
    QString DatabaseName() const;

    TfrmObject* m_owner;
};

}  // namespace qzo::connection
