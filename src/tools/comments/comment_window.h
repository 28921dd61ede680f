#pragma once
// The comment check "コメントチェック": the comment lines of the stored programs
// selected in a connection window when it opened, with their line numbers and
// the comments drawn green; a row opens its program's source at that line, and
// the list goes to a workbook or the clipboard. Several may be open at once;
// each goes with its connection window.

#include "tools/output/grid_tool_window.h"

#include <memory>

class QAction;
class QLabel;
class QMenu;

namespace qzo::controls {
class TqzStringGrid;
}

namespace qzo::tools {

// One program to check, as the connection window listed it.
struct TCommentProgram {
    QString owner;
    QString name;
    QString type;  // Oracle type name ("PACKAGE BODY")
    int code = 0;  // object-type code
};

// A row of the result: the four cells and what is kept with it.
struct TCommentRow {
    QStringList cells;
    QString name;
    int code = 0;
    QString owner;
    int state = -1;  // block-comment state at the start of the line; -1 for the no-comment row
};

// The workbook of the list: the titles and rows from A1, column D 100 wide,
// line breaks as blanks. Throws platform::excel::ExcelError; nothing is saved
// after an error.
void WriteCommentWorkbook(const QList<QStringList>& rows, const QString& file);

class TfrmComment : public TfrmGridToolWindow {
    Q_OBJECT
public:
    static TfrmComment* ShowWindow(app::TqzDBForm* owner);

    TfrmComment();
    ~TfrmComment() override;

    void Reload() override;
    QString LayoutKey() const override { return QStringLiteral("COMMENT"); }

    void mnuSourceClick();
    void actExcelExecute() override;
    void actCopyExecute() override;

    QList<TCommentProgram> ProgramList;

    QWidget* pnlDesc = nullptr;
    QLabel* lblComment1 = nullptr;
    qzo::controls::TqzStringGrid* grdComment = nullptr;
    QMenu* popComment = nullptr;
    QAction* mnuSource = nullptr;
    std::unique_ptr<app::TqzFormQuery> qrySource;

protected:
    void AfterCreate() override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ShowRows(const QList<TCommentRow>& rows);
    void FitLastColumn();
    // The rows as the outputs write them: the cells, line breaks as blanks.
    QList<QStringList> OutputRows(bool titles) const;
};

}  // namespace qzo::tools
