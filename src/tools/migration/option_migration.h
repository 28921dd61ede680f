#pragma once
// The settings migration: exports the settings of an installed release into a
// settings file (".qzdat"), and imports such a file into the current release's
// settings, then reloads the options. Modal, made for the main window.

#include <QDialog>

class QAction;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace qzo::tools {

class TfrmOptionMigration : public QDialog {
    Q_OBJECT
public:
    static void ShowWindow();

    explicit TfrmOptionMigration(QWidget* owner = nullptr);

    void ListInstalledVersions();
    void ExportSettings();
    void ImportSettings();

    QTabWidget* pagOption = nullptr;
    QWidget* tabOutput = nullptr;
    QWidget* tabInput = nullptr;
    QListWidget* lstInstalledQz = nullptr;
    QCheckBox* chkContainsPath = nullptr;
    QCheckBox* chkContainsFont = nullptr;
    QLineEdit* txtInputFile = nullptr;
    QToolButton* btnOpenFolder = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnExit = nullptr;
    QPushButton* btnExecute = nullptr;
    QAction* actExec = nullptr;

private:
    void updateExec();
    void btnOpenFolderClick();
};

}  // namespace qzo::tools
