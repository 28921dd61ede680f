#pragma once
// The database information window "データベース情報": the SGA sizes with their
// tuning rates, the initialization parameters (changed by double click), the
// redo log files and the version banner of one connection. Every read runs on
// the owner's main connection; every change goes through its ExecuteSQL.

#include "admin/admin_frame.h"

class QLabel;
class QTabWidget;
class QListWidget;

namespace qzo::controls {
class TqzTreeView;
}

namespace qzo::admin {

class TfrmDB : public TfrmAdminBase {
    Q_OBJECT
public:
    explicit TfrmDB(TqzDBForm* connection);

    void Reload() override;
    // Changes the selected parameter after asking for its value.
    void lstParameterDblClick();
    // Ctrl+C on the parameter page: No., name, value and change text of the
    // selected parameter. False when the key is not this window's.
    bool CopyParameter();

    QTabWidget* pagDB = nullptr;
    QWidget *tabSGA = nullptr, *tabMemory = nullptr, *tabParam = nullptr, *tabLogFile = nullptr,
            *tabVersion = nullptr, *tabAlertLog = nullptr, *tabPdb = nullptr;
    qzo::controls::TqzListView* lstParameter = nullptr;
    qzo::controls::TqzTreeView* lstLogFile = nullptr;
    QListWidget* lstVersion = nullptr;

    // Sizes of the SGA page, bytes.
    double FFixed = 0, FVariable = 0, FLCBuf = 0, FDCBuf = 0, FDBBuf = 0, FRLBuf = 0, FFree = 0, FJUsed = 0,
           FJFree = 0, FIMSize = 0;

protected:
    qzo::controls::TqzListView* OutputList() const override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QLabel* label(const char* name) const;
    void ZeroSizes();
    void ReloadSga();
    void ReloadParameters();
    void ReloadLogFiles();
    void ReloadVersion();
    void AddSgaPage();
    void AddParameterPage();
    void AddLogFilePage();

    QString m_lastFind;
};

}  // namespace qzo::admin
