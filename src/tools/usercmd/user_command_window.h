#pragma once
// The user-command editor: the list of command files on the left, one command's
// fields and SQL text on the right, written back through the command record's
// free functions. Modal, made for the main window; when it closes the main
// window rebuilds its user-command menu.

#include "tools/usercmd/user_command.h"

#include <QDialog>

class QAction;
class QKeySequenceEdit;
class QListWidget;
class QToolBar;
namespace qzo::controls {
class TqzMemo;
}

namespace qzo::controls {
class TqzCheckBox;
class TqzNumEdit;
class TqzStrEdit;
}  // namespace qzo::controls

namespace qzo::tools {

class TfrmUserCommand : public QDialog {
    Q_OBJECT
public:
    // Opens the editor modally for the main window; afterwards, also after an
    // error, the main window rebuilds its user-command menu.
    static void ShowWindow();

    explicit TfrmUserCommand(QWidget* owner = nullptr);

    void LoadCommands();
    void LoadCommand();
    void SaveCommand();
    void SortCommands();

    bool Modified() const { return FModified; }
    int BIndex() const { return FBIndex; }
    TUserCommand Command() const;
    QString Folder() const;

    QToolBar* tolCmd = nullptr;
    QAction* actSave = nullptr;
    QAction* actAdd = nullptr;
    QAction* actDelete = nullptr;
    QAction* actRefresh = nullptr;
    QAction* actExit = nullptr;
    QListWidget* lstCommand = nullptr;
    controls::TqzStrEdit* txtName = nullptr;
    controls::TqzNumEdit* txtSeq = nullptr;
    QKeySequenceEdit* hotCommand = nullptr;
    controls::TqzCheckBox* chkDialog = nullptr;
    controls::TqzCheckBox* chkSQLWindow = nullptr;
    controls::TqzCheckBox* chkError = nullptr;
    QWidget* pnlBind = nullptr;
    controls::TqzMemo* txtSQL = nullptr;

    void done(int result) override;

private:
    void setModified(bool on);
    void updateActions();
    void lstCommandChange(int row);
    void selectRow(int row);
    void actSaveExecute();
    void actAddExecute();
    void actDeleteExecute();
    void actRefreshExecute();

    QList<app::TUserCommandEntry> m_entries;  // in list order
    int FBIndex = -1;
    bool FModified = false;
    bool m_loading = false;
    bool m_selecting = false;
};

}  // namespace qzo::tools
