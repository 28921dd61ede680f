#pragma once
// The sample and tool-help viewer: a small read-only text window that floats
// above the main window. A source editor shows in it the sample text of its
// kind of unit, read from the data folder's sample files; the Data Pump
// windows show their tool's help text. Each owner holds at most one viewer and
// a second request reuses it.

#include "app/base_form.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <thread>

class QToolBar;
class QToolButton;
namespace qzo::controls {
class TqzMemo;
}

namespace qzo::editors {

class TfrmSample;

// A window that owns a sample viewer (the source editor): the field that holds
// it. The field empties itself when the viewer goes.
class ISampleViewerOwner {
public:
    virtual ~ISampleViewerOwner() = default;
    virtual QPointer<TfrmSample>& SampleWindow() = 0;
};

// A Data Pump window that shows its tool's help in a viewer of its own.
class IHelpWindowOwner {
public:
    virtual ~IHelpWindowOwner() = default;
    virtual QPointer<TfrmSample>& HelpWindow() = 0;
    // The export window (else the import window).
    virtual bool IsDataPumpExport() const = 0;
};

class TfrmSample : public app::TqzForm {
    Q_OBJECT
public:
    // Shows the sample of the kind of objectType in owner's viewer (made when
    // it has none). A kind without a sample file, or a missing file, is told
    // and closes the viewer. owner must be an ISampleViewerOwner.
    static TfrmSample* ShowWindow(QWidget* owner, int objectType);
    // Shows help in owner's viewer (made when it has none), placed again at the
    // mouse. owner must be an IHelpWindowOwner.
    static TfrmSample* ShowHelp(QWidget* owner, const QStringList& help);
    // The tool help of any window (the Data Pump windows): the viewer belongs
    // to a holder made once below the window, so one viewer serves it.
    static TfrmSample* ShowToolHelp(QWidget* window, bool exportWindow, const QStringList& help);

    // The sample file of an object-type code below the data folder
    // ("sample/procedure.sql"); empty for a kind without one.
    static QString SampleFile(int objectType);

    explicit TfrmSample(QWidget* owner);
    ~TfrmSample() override;

    bool IsMdiChild() const override { return false; }
    // The layout follows each request and is stored when the viewer goes.
    void LoadLayout() override {}
    void SaveLayout() override {}
    // Window state and size under GUI\SAMPLE; in the normal state the viewer
    // goes to the mouse, less the height of a title bar.
    void RestoreLayout();
    void StoreLayout();

    void btnExitClick();

    // Components, by their program names.
    QWidget* pnlSample = nullptr;
    QToolBar* tolCmd = nullptr;
    QToolButton* btnExit = nullptr;
    controls::TqzMemo* txtSample = nullptr;

private:
    void SetText(const QString& text);
    void Present();
};

// Puts the sample files delivered in fromFolder into dataDir's "sample"
// folder, leaving any file already there as it is (the user may have edited
// it). A file that cannot be written is skipped: the viewer tells when a
// sample is missing.
void InstallSampleFiles(const QString& fromFolder, const QString& dataDir);

// InstallSampleFiles on a thread of its own, so that the interface thread
// never waits for the disk at start; joined (waited for) when the returned
// object goes, so the program does not end in the middle of a file.
class TSampleInstall {
public:
    TSampleInstall() = default;
    TSampleInstall(const TSampleInstall&) = delete;
    TSampleInstall& operator=(const TSampleInstall&) = delete;
    ~TSampleInstall() { Wait(); }
    void Start(const QString& fromFolder, const QString& dataDir);
    void Wait();

private:
    std::thread m_thread;
};

}  // namespace qzo::editors
