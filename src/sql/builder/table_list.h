#pragma once
// The table picker: lists the tables, views, materialized views and synonyms of
// one owner and returns the chosen ones as owner-qualified names.

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QListWidget;
class QToolButton;
namespace qzo::connection {
class TfrmObject;
}

namespace qzo::sql {

class TfrmTableList : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTableList(connection::TfrmObject* owner);
    ~TfrmTableList() override;

    // Fills result after OK; leaves it unchanged on cancel.
    static void ShowWindow(connection::TfrmObject* owner, QStringList& result);

    // Refills the list (the reload message).
    void Reload() { FillList(); }
    void FillList();
    QStringList Selection() const;

    QToolButton* btnOk;
    QToolButton* btnExit;
    QToolButton* btnTable;
    QToolButton* btnView;
    QToolButton* btnMview;
    QToolButton* btnSynonym;
    QComboBox* cmbOwner;
    QLineEdit* txtFindTable;
    QListWidget* lstTable;
    QWidget* pnlPersonalColor;

    bool DBAMODE = false;
    int DBVer = 0;

private:
    void probeServer();
    void LoadLayout();
    void SaveLayout();
    void kindClicked(QToolButton* button);
    bool eventFilter(QObject* watched, QEvent* event) override;

    connection::TfrmObject* FOwner;
};

}  // namespace qzo::sql
