#pragma once
// The print dialog and the three operations every printing window uses:
// ShowWindow runs the dialog, printing and preview cycle and calls the
// window's print procedure, which records its pages with BeginPrint, one
// PrintSource per text and EndPrint (in every case).

#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QKeyEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace qzo::controls {

class TqzComboBox;
class TqzNumEdit;
class TqzRadioButton;

// An up-down bound to a numeric edit: its position follows the edit's text
// (clamped to its range) and its arrows step the text.
class TqzUpDown : public QWidget {
    Q_OBJECT
public:
    TqzUpDown(QLineEdit* associate, int min, int max, QWidget* parent);
    int Max() const { return m_max; }
    void SetRange(int min, int max);
    int Position() const;
    void SetPosition(int value);
    void StepBy(int steps);

private:
    QLineEdit* m_associate;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_min;
    int m_max;
    mutable int m_position;
};

class TfrmPrint : public QDialog {
    Q_OBJECT
public:
    using PrintProc = std::function<void()>;

    // Runs the dialog, printing and preview cycle for a window's print
    // procedure; nothing when the procedure is empty.
    static void ShowWindow(const QString& Title, const PrintProc& printProc);
    // Starts recording a job in the shared recorder.
    static void BeginPrint();
    // Ends recording (callers run it in every case).
    static void EndPrint();
    // Lays out the lines of Source on pages with Title above and the page
    // number below the text; ResetPageNumber numbers this text's pages from 1.
    static void PrintSource(const QString& Title, const QStringList& Source, bool ResetPageNumber);

    explicit TfrmPrint(QWidget* owner = nullptr);

    QString FTitle;

    QPushButton* btnOk;
    QPushButton* btnCancel;
    QPushButton* btnPreview;
    QPushButton* btnHelp;
    QGroupBox* grpCopies;
    QLabel* lblCopies;
    TqzNumEdit* txtCopies;
    TqzUpDown* btnCopies;
    QCheckBox* chkCollate;
    QGroupBox* grpOrientation;
    QRadioButton* rdoPortrait;
    QRadioButton* rdoLandscape;
    QGroupBox* grpMargin;
    QLabel* lblTopMargin;
    QLabel* lblBottomMargin;
    QLabel* lblLeftMargin;
    QLabel* lblRightMargin;
    TqzNumEdit* txtTopMargin;
    TqzNumEdit* txtBottomMargin;
    TqzNumEdit* txtLeftMargin;
    TqzNumEdit* txtRightMargin;
    TqzUpDown* btnTopMargin;
    TqzUpDown* btnBottomMargin;
    TqzUpDown* btnLeftMargin;
    TqzUpDown* btnRightMargin;
    QGroupBox* grpPrinter;
    QLabel* lblPrinterName;
    TqzComboBox* cmbPrinterName;
    QPushButton* btnProperty;
    QGroupBox* grpRange;
    TqzRadioButton* rdoRangeAll;
    TqzRadioButton* rdoRangeSelect;
    TqzNumEdit* txtRangeFrom;
    QLabel* lblRange;
    TqzNumEdit* txtRangeTo;
    QGroupBox* grpFont;
    QListWidget* lstFontName;
    QLabel* lblFontSize1;
    TqzNumEdit* txtFontSize;
    QLabel* lblFontSize2;

    // The orientation item: 0 portrait, 1 landscape.
    int OrientationIndex() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The dialog, printing and preview steps until the cycle ends.
    static void RunCycle(const QString& Title, const PrintProc& printProc);
    void Prepare(const QString& title);
    void FillPrinters();
    void RefreshPrinter();
    void LoadOptions();
    void ApplyPrinterSettings();
    void StoreOptions();
    void PrintPages();

    void btnOkClick();
    void btnPreviewClick();
    // Names the PDF file to print into; false when the user cancels.
    bool AskPdfFile();
    void btnHelpClick();
    void btnPropertyClick();
    void cmbPrinterNameSelect();
    void grpOrientationClick();
    void EditChange();
    void RangeClick();
};

// The main window that owns the print dialog and the preview, and that the
// preview stands in for while it is shown: the one set here, else the
// program's main window (none before it is made).
void setPrintMainWindow(QWidget* window);
QWidget* printMainWindow();

// Shows a help topic by its context number through the catalog's SvcShowHelp;
// without that service the program's help component serves it.
void showPrintHelp(int contextId);

}  // namespace qzo::controls
