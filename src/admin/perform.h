#pragma once
// The performance statistics window "パフォーマンス情報": system, SGA, PGA and
// per-segment I/O statistics of the owner's instance beside the newest saved
// snapshots of the same page (or their growth), descriptions of the statistics
// that matter, snapshot save and delete, the Excel output, and the automatic
// save when a connection ends.

#include "admin/admin_frame.h"
#include "admin/list_note.h"
#include "admin/perform_sql.h"

#include <QPointer>

class QAction;
class QButtonGroup;
class QDialog;
class QListWidget;
class QMenu;
class QTabWidget;
class QToolButton;
class QTreeWidgetItem;

namespace qzo::controls {
class TqzCheckBox;
class TqzComboBox;
class TqzListView;
class TqzNumEdit;
}  // namespace qzo::controls

namespace qzo::admin {

class TfrmPerform : public TfrmAdminBase {
    Q_OBJECT
public:
    explicit TfrmPerform(app::TqzDBForm* connection);

    void Reload() override;
    void LoadLayout() override;
    void SaveLayout() override;

    // Saves the page in view as a snapshot; asks first unless autoSave.
    void SaveExecute(bool autoSave);
    void actDeleteExecute();
    void actExcelExecute();
    // The automatic save for a connection that ends: asks (unless the dialog is
    // off), saves the four pages; Cancel ends with the silent abort. A failed
    // save is reported and the close goes on.
    static void AutoSave(app::TqzDBForm* connection);

    TPerformPage CurrentPage() const;
    // The page's snapshot kind (on the I/O page by the grouping).
    QString CurrentKind() const;
    QString DatabasePart() const;
    static QString SnapshotFolder();
    // The description of the last clicked row; empty when it has none.
    QString HintText() const { return m_hint; }
    qzo::controls::TqzListView* PageList(TPerformPage page) const;
    // Whether a row carries the mark of a described statistic.
    static bool Marked(const QTreeWidgetItem* item);

    QTabWidget* pagStat = nullptr;
    QWidget *tabSysStat = nullptr, *tabSGASTAT = nullptr, *tabPGAStat = nullptr, *tabSegStat = nullptr;
    qzo::controls::TqzListView *lstSysStat = nullptr, *lstSGAStat = nullptr, *lstPGAStat = nullptr,
                               *lstSegStat = nullptr;
    qzo::controls::TqzComboBox *cmbSchema = nullptr, *cmbObjectName = nullptr, *cmbTableSpace = nullptr;
    QButtonGroup* rdoGrouping = nullptr;
    QListWidget* chkShowColumn = nullptr;
    qzo::controls::TqzNumEdit* txtLogCount = nullptr;
    qzo::controls::TqzCheckBox* chkInc = nullptr;
    QAction *actLog = nullptr, *actSave = nullptr, *actDelete = nullptr, *actPerfOutput = nullptr,
            *actExcel = nullptr;
    QToolButton *btnLog = nullptr, *btnPerfOutput = nullptr;

protected:
    void AfterCreate() override;
    void PrepareConnection() override;
    qzo::controls::TqzListView* OutputList() const override;

private:
    struct TPageRead;
    TListNote* NoteOf(const qzo::controls::TqzListView* list) const;
    void ReadPage(const TPageRead& read);
    // Makes the snapshot columns from column first; answers their files.
    QStringList MakeSnapshotColumns(qzo::controls::TqzListView* list, const QString& kind, int first);
    // The snapshot files' values, a column per file, each found by its row's key;
    // the headers from column first show the files' dates.
    QVector<QStringList> SnapshotColumns(qzo::controls::TqzListView* list, const QStringList& keys, int first,
                                         const QStringList& files);
    // With the increase box ticked, each column becomes its difference to the next older one.
    void ApplyInc(QStringList& current, QVector<QStringList>& snapshots);
    void ShowHint(const QString& key);
    int FirstSnapshotColumn(TPerformPage page) const;

    QStringList ItemList, DescList;
    QString m_hint;
    bool m_noSnapshots = false;  // the automatic save's reloads build no snapshot columns
    bool m_autoSaving = false;   // during the automatic save the missing statistics are told once
    bool m_noStatsShown = false;
    // Each page says it is not read until a read of it ends, and again once the
    // window is switched to another connection.
    QList<TListNote*> m_notes;
    QPointer<app::TqzDBForm> m_notesFor;
};

// The modal check list of snapshots to delete; true on "削除(&D)", with the
// ticked entries' indexes in ticked.
class TfrmStatList {
public:
    static bool ShowWindow(QWidget* owner, const QStringList& names, const QString& dbPart,
                           QList<int>& ticked);
};

}  // namespace qzo::admin
