#pragma once
// The In-Memory window "インメモリ情報": the use of the In-Memory area per pool
// with usage bars and the In-Memory initialization parameters, the In-Memory
// segments, their compression, the In-Memory compression units and the objects
// with In-Memory settings of the owner's database. Changes a parameter, removes
// the In-Memory setting of the selected objects and opens their editors.
//
// Who may not read the In-Memory area gets no window: every refresh tries the
// area first.

#include "admin/admin_frame.h"
#include "admin/container_units.h"

#include <QHash>
#include <QPointer>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;

namespace qzo::controls {
class TqzComboBox;
}

namespace qzo::admin {

class TfrmInMemoryMng : public TfrmAdminBase {
    Q_OBJECT
public:
    explicit TfrmInMemoryMng(app::TqzDBForm* connection);
    ~TfrmInMemoryMng() override;

    void Reload() override { RefreshPage(); }
    // The privilege probe, then the page in view; a failed probe empties every
    // list and ends with the silent abort.
    void RefreshPage();
    // False (after the privilege warning) when the In-Memory area cannot be read.
    bool CheckPrivilege();
    // The find panel goes to the head of the object page in view.
    void MoveFindPanel();
    // The "PDB名" column on container connections only.
    void AdjustPdbColumn(qzo::controls::TqzListView* list);
    TSizeUnit GetSizeUnit() const;
    void LoadAreaUsage();
    void LoadParameters();
    void LoadSegments();
    void LoadCompression();
    void LoadImcu();
    void LoadObjectSettings();

    void ChangeParameter();
    bool IsMaterializedView(const QString& owner, const QString& name);
    void OpenSelectedObjects();
    QString GetNoInMemorySQL(QTreeWidgetItem* row);
    void CancelInMemory();
    void UpdateActions();

    // The object list of the page in view; none on the usage page.
    qzo::controls::TqzListView* ObjectList() const;
    // The object-type code a row carries (-1: none).
    static int RowKind(const QTreeWidgetItem* row);

    QLabel* lblSize = nullptr;
    qzo::controls::TqzComboBox* cmbSize = nullptr;
    QTabWidget* pagInMemoryMng = nullptr;
    QWidget *tabDB = nullptr, *tabImSegment = nullptr, *tabObjComp = nullptr, *tabIMCU = nullptr,
            *tabImObjects = nullptr;
    QWidget *pnlImSegmentHead = nullptr, *pnlObjCompHead = nullptr, *pnlImcuHead = nullptr,
            *pnlImObjectHead = nullptr;
    qzo::controls::TqzListView *lstDbInfo = nullptr, *lstImParam = nullptr, *lstImSegment = nullptr,
                               *lstImObjComp = nullptr, *lstImcu = nullptr, *lstImObject = nullptr;
    QMenu* popDbParam = nullptr;
    QMenu* popImList = nullptr;
    QAction* actChangeParams = nullptr;
    QAction* actOpenObjects = nullptr;
    QAction* actImCancellation = nullptr;

protected:
    void WindowSettings() override;
    void AfterCreate() override;
    qzo::controls::TqzListView* OutputList() const override;
    QString OutputPrefix() const override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct TPage;
    bool Container() const;
    bool Pluggable() const;
    void LoadObjects(const TPage& page);
    QTreeWidgetItem* SelectedParameter() const;
    // Takes the rows of list out for a read by key (what decides the rows: the
    // unit, the find text): they come back when the read fails and is the one
    // that read them, and go otherwise.
    void KeepRowsOfSameRead(TShownRows& shown, qzo::controls::TqzListView* list, const QString& key);

    QPointer<app::TqzDBForm> m_openedFor;
    QHash<const qzo::controls::TqzListView*, QString> m_readKeys;  // the key each list was read by
};

}  // namespace qzo::admin
