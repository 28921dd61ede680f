#pragma once
// The data page shared by the view and materialized-view editors: the
// condition grid (conditions and sort order per column), the free condition
// with its history, the row limit, the bind variables and the result frame.
// The view's grid also shows each column's comment.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QSplitter;
class QToolBar;
class QToolButton;
class QWidget;
namespace qzo::app {
class TqzForm;
}
namespace qzo::controls {
class TqzComboBox;
class TqzNumEdit;
class TqzStringGrid;
}  // namespace qzo::controls
namespace qzo::grid {
class TfraData;
}

namespace qzo::editors {

// A column of the object as the condition grid lists it.
struct TDataPageColumn {
    QString name;
    QString comment;
    QString dataType;
};

class TDataPage : public QObject {
    Q_OBJECT
public:
    struct THooks {
        std::function<QString()> schema;
        std::function<QString()> name;
        std::function<void()> reload;      // the host's revert action
        std::function<void()> pageChange;  // reloads the page in view
    };
    // Builds the page's controls into tabData; host owns them.
    TDataPage(app::TqzForm* host, QWidget* tabData, bool commentColumn, THooks hooks);

    // The rows follow the columns; each column keeps its conditions by name.
    // FShowFld loses names no longer there, and gets all when it is empty.
    void Rebuild(const QList<TDataPageColumn>& columns);
    // A bad row count is told and ends with the silent abort.
    QString MakeDataSelect();
    // Shows the bind-variable grid and fills the query's parameters; a grid
    // that needs values asks for them in the status bar and ends with the
    // silent abort.
    void SetDataParams();
    // The data page's load: the SELECT into the result frame, opened when
    // FCanOpenData says so (else armed for the next load).
    void Open();
    // Puts the condition panel at the top of a page.
    void MoveTo(QWidget* page);
    void LoadHistory(const QString& schema, const QString& name);
    void SetDefTopRecord(int rows);
    // Closes a cell editor of the condition grid that has the focus.
    void CommitEdit();

    void btnWhereClick();
    void btnGrdWhereClearClick();
    void btnExecSQLClick();
    void btnFieldClick();

    QStringList FShowFld;
    bool FCanOpenData = false;
    bool IsClipboardCopy = false;

    QWidget* pnlWhere = nullptr;
    QToolBar* tolField = nullptr;
    QToolButton* btnExec = nullptr;
    QToolButton* btnField = nullptr;
    QToolButton* btnWhere = nullptr;
    QToolButton* btnGrdWhereClear = nullptr;
    QToolButton* btnExecSQL = nullptr;
    qzo::controls::TqzComboBox* cmbWhere = nullptr;
    qzo::controls::TqzNumEdit* txtRecord = nullptr;
    QSplitter* splWhere = nullptr;
    qzo::controls::TqzStringGrid* grdWhere = nullptr;
    qzo::controls::TqzStringGrid* grdParam = nullptr;
    qzo::grid::TfraData* fraData = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    app::TqzForm* m_host;
    bool m_comment;
    int m_first;  // the first value column of the condition grid
    THooks m_hooks;
};

}  // namespace qzo::editors
