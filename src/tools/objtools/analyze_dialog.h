#pragma once
// The statistics dialog "統計情報": gathers, estimates or deletes optimizer
// statistics of the tables, indexes and clusters selected in a connection
// window's object list, checks their structure and lists chained rows, one
// statement per object on the connection window's main connection.

#include "tools/objtools/objtools_sql.h"

#include <QDialog>

#include <memory>

class QRadioButton;
class QPushButton;
namespace qzo::connection {
class TfrmObject;
}
namespace qzo::controls {
class TqzCheckBox;
class TqzNumEdit;
}  // namespace qzo::controls
namespace qzo::db {
class DataSet;
class Query;
}  // namespace qzo::db
namespace qzo::grid {
class TqzDBGridV;
}

namespace qzo::tools {

class TfrmAnalyze : public QDialog {
    Q_OBJECT
public:
    static void ShowWindow(connection::TfrmObject* owner);
    explicit TfrmAnalyze(connection::TfrmObject* owner);
    ~TfrmAnalyze() override;

    void btnOkClick();
    TAnalyzeAction Action() const;

    QRadioButton *rdoComp = nullptr, *rdoEst = nullptr, *rdoDel = nullptr, *rdoCheck = nullptr,
                 *rdoChain = nullptr;
    qzo::controls::TqzNumEdit* txtSample = nullptr;
    qzo::controls::TqzCheckBox* chkCascade = nullptr;
    qzo::grid::TqzDBGridV* grdChain = nullptr;
    QPushButton *btnOk = nullptr, *btnCancel = nullptr;

private:
    void UpdateControls();
    void OpenChain();

    connection::TfrmObject* m_owner;
    std::unique_ptr<qzo::db::Query> qryChain;
    std::unique_ptr<qzo::db::DataSet> m_chain;
};

// The full-text search question: word, scope (0 to 3) and case; true when
// confirmed, and only then are the three changed.
bool ShowGrepDialog(QString& word, int& mode, bool& charCase);

}  // namespace qzo::tools
