#pragma once
// The detail dialogs of the memory page: the server's sizing advice for the
// shared pool, the buffer cache and the PGA beside the current hit ratios, the
// row matching the current setting drawn blue; and the two-column tree of names
// and values shown for the SGA. They only read.

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class QLabel;
class QPushButton;
namespace qzo::app {
class TqzDBForm;
}
namespace qzo::controls {
class TqzCheckBox;
class TqzStringGrid;
class TqzTreeView;
}  // namespace qzo::controls

namespace qzo::admin {

// What the three advice dialogs share: the owner whose connection runs every
// query, the current size in whole MB, the "OK" button, and the rows drawn blue.
class TfrmAdviceBase : public QDialog {
    Q_OBJECT
public:
    TfrmAdviceBase(app::TqzDBForm* owner, qint64 currentSize, const QString& caption, QSize minimum);

    // The data rows (1 = first below the header) of grdData drawn blue.
    QList<int> MarkedRows() const { return m_marked; }

    qzo::controls::TqzStringGrid* grdData = nullptr;
    QPushButton* btnOk = nullptr;

protected:
    // A grid with a header row and no fixed column, one empty data row.
    qzo::controls::TqzStringGrid* MakeGrid(const char* name, const QStringList& header, int columnWidth);
    // Appends a data row (the first fills the empty one).
    static void AddRow(qzo::controls::TqzStringGrid* grid, int& filled, const QStringList& cells);
    // Marks the data rows whose cell of column col satisfies match.
    void MarkRows(int col, const std::function<bool(const QString&)>& match);
    QLabel* AddText(const QString& text);

    app::TqzDBForm* FOwner;
    qint64 FCurrentSize;  // whole MB
    QList<int> m_marked;
};

class TfrmSharedAdvice : public TfrmAdviceBase {
    Q_OBJECT
public:
    static void ShowWindow(app::TqzDBForm* owner, qint64 currentSize);
    TfrmSharedAdvice(app::TqzDBForm* owner, qint64 currentSize);
    void Fill();

    qzo::controls::TqzStringGrid* grdHits = nullptr;
};

class TfrmCacheAdvice : public TfrmAdviceBase {
    Q_OBJECT
public:
    static void ShowWindow(app::TqzDBForm* owner, qint64 currentSize);
    TfrmCacheAdvice(app::TqzDBForm* owner, qint64 currentSize);
    void Fill();

    QLabel* pnlLogicalReads2 = nullptr;
    QLabel* pnlPhysicalReads2 = nullptr;
    QLabel* pnlHitRate2 = nullptr;
    qzo::controls::TqzCheckBox* chkCacheAdvice = nullptr;
};

class TfrmPGAAdvice : public TfrmAdviceBase {
    Q_OBJECT
public:
    static void ShowWindow(app::TqzDBForm* owner, qint64 currentSize);
    TfrmPGAAdvice(app::TqzDBForm* owner, qint64 currentSize);
    void Fill();
};

class TfrmPerformHint : public QDialog {
    Q_OBJECT
public:
    // isChild[i] false marks names[i] as a heading.
    static void ShowWindow(QWidget* owner, const QStringList& names, const QList<bool>& isChild,
                           const QStringList& values);
    explicit TfrmPerformHint(QWidget* owner);
    void Fill(const QStringList& names, const QList<bool>& isChild, const QStringList& values);

    qzo::controls::TqzTreeView* lstValues = nullptr;
    QPushButton* btnOk = nullptr;
};

}  // namespace qzo::admin
