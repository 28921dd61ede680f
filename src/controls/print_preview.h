#pragma once
// The print preview: the recorded pages of the shared recorder, one at a time,
// on a sheet of the printer's paper, with paging and zoom.

#include "app/help_topics.h"

#include <QDialog>

class QAction;
class QLabel;
class QScrollArea;
class QToolBar;

namespace qzo::controls {

class TfrmPreview : public QDialog {
    Q_OBJECT
public:
    // Shows the recorded pages modally; true when the user chose to print.
    static bool ShowWindow();

    explicit TfrmPreview(QWidget* owner = nullptr);

    int FPage = 1;       // the page shown, counted from 1
    double FRate = 1.0;  // the zoom factor

    QToolBar* tolCmd;
    QAction* actPrint;
    QAction* actPrevPage;
    QAction* actNextPage;
    QAction* actZoomUp;
    QAction* actZoomDown;
    QAction* actExit;
    QScrollArea* scrPreview;
    QLabel* imgPreview;

    // Draws page FPage at the zoom FRate into the image.
    void RenderPage();

    static constexpr int kHelpContext = qzo::app::help_topic::kPrintPreview;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void UpdateActions();

    bool m_buttonsSized = false;
};

}  // namespace qzo::controls
