#pragma once
// The frame of the tool windows that a connection window opens for its
// selected objects and whose result is a grid: the tool bar with refresh,
// output (Excel or clipboard) and exit, the strip in the connection's colour,
// the Esc poll, and the two outputs (the toolkit's) around the rows the window
// gives.

#include "app/base_form.h"
#include "platform/application.h"
#include "toolkit/connection_tie.h"
#include "toolkit/list_output.h"

#include <functional>

class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class QVBoxLayout;
namespace qzo::connection {
class TfrmObject;
}

namespace qzo::tools {

// The texts that differ between the windows: hints ("short|long"), the
// output button's caption and the title the caption starts with.
struct TToolTexts {
    QString refreshHint;
    QString outputCaption;
    QString outputHint;
    QString excelHint;
    QString copyHint;
    QString exitHint;
    QString title;
};

class TfrmGridToolWindow : public app::TqzForm {
    Q_OBJECT
public:
    explicit TfrmGridToolWindow(const TToolTexts& texts);

    // The default status text comes back; the window may always close.
    bool CloseQuery() override;

    virtual void actExcelExecute() = 0;
    virtual void actCopyExecute() = 0;
    // Drops down the output menu at its button.
    void actOutputExecute();

    // The Esc poll of the long loops; tests give their own.
    std::function<bool()> EscapePoll;

    QToolBar* tolCmd = nullptr;
    QToolButton* btnRefresh = nullptr;
    QToolButton* btnOutput = nullptr;
    QToolButton* btnExit = nullptr;
    QWidget* pnlPersonalColor = nullptr;
    QAction* actRefresh = nullptr;
    QAction* actOutput = nullptr;
    QAction* actExcel = nullptr;
    QAction* actCopy = nullptr;
    QAction* actExit = nullptr;
    QMenu* popOutput = nullptr;

protected:
    // The layout below the tool bar, for the window's own parts.
    QVBoxLayout* Body() const { return m_body; }
    connection::TfrmObject* ConnectionWindow() const;
    // The caption names the owner's connection ("<title> - user @ database").
    void ShowConnectionCaption();
    // The strip in the background colour of the owner's connection.
    void PaintPersonalColor();
    bool Escape() const;
    void showEvent(QShowEvent* e) override;

    // The clipboard output of the rows: the question, the text, the report.
    void CopyRows(const QList<QStringList>& rows);
    // The Excel output: the save dialog proposing base, then write(file) under
    // the wait cursor; a workbook that could not be written is reported, else
    // doneMessage and ExcelDir follow.
    void SaveWorkbook(const QString& base, const QString& doneMessage,
                      const std::function<void(const QString& file, const toolkit::TRowStop& stop)>& write,
                      int rows);

private:
    QVBoxLayout* m_body = nullptr;
    toolkit::TConnectionTie m_tie;
    bool m_shown = false;
};

}  // namespace qzo::tools
