#pragma once
// The cluster page of the storage frame: the cluster the object is stored in
// and that cluster's key columns. The frame builds it when the page is first
// needed.

#include "editors/storage/storage_page_host.h"
#include "editors/storage/storage_source.h"

#include <QWidget>

#include <memory>

namespace qzo::controls {
class TqzComboBox;
class TqzListView;
}  // namespace qzo::controls

namespace qzo::editors {

class TfraStorageCluster : public QWidget {
    Q_OBJECT
public:
    TfraStorageCluster(IStoragePageHost& host, QWidget* parent);
    ~TfraStorageCluster() override;

    // The columns of the cluster in cmbCluster into lstColumn.
    void ShowColumns();
    void cmbClusterDropDown();
    // Leaving the combo with another cluster in it shows that cluster's columns.
    void cmbClusterExit();
    void Save();
    // A cluster must be named; otherwise a warning box and the silent abort.
    void Check();
    // The cluster and its columns as the clause builders read them.
    void ReadInto(TStorageModel& m) const;

    qzo::controls::TqzComboBox* cmbCluster = nullptr;
    qzo::controls::TqzListView* lstColumn = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IStoragePageHost& m_host;
    std::unique_ptr<app::TqzFormQuery> m_columns;
    std::unique_ptr<app::TqzFormQuery> m_lengthSemantics;
    // The cluster whose columns lstColumn shows.
    QString m_shownCluster;
};

}  // namespace qzo::editors
