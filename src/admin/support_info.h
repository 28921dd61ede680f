#pragma once
// The support information: one read-only text with what a support desk needs to
// know (the program, the system, the Oracle client, PATH and every connected
// connection window), which the user saves, copies or prints. Never a password.

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QPlainTextEdit;
class QToolBar;
class QToolButton;
namespace qzo::app {
class TqzDBForm;
}

namespace qzo::admin {

// The facts of the installation, gathered from the system or given by a test.
struct TSupportFacts {
    QString productName, fileVersion, bitness, programPath;
    QString osName, osBits, osVersion, osServicePack, userGroup, uac;
    double memoryMB = 0;
    QString oracleHome, ociPath, ociBits, ociVersion, tnsNames;
    QString path;  // the PATH variable as it is
    QChar pathSeparator = u':';

    static TSupportFacts Gather();
};

// What one connected connection window contributes.
struct TSupportConnection {
    QString userName, osAuthent, authMode, charSet;
    bool dbaRole = false;
    int acsPoint = 0;
    int dbType = 0;                   // TDBType
    QString nlsCharset, nlsNCharset;  // empty when unknown
    QStringList versions;             // empty when unknown

    // Asks the connection window's server; a failing query leaves its default.
    static TSupportConnection Read(app::TqzDBForm* form);
};

// The text line by line.
QStringList BuildSupportText(const TSupportFacts& facts, const QList<TSupportConnection>& connections);
// "Unknown" for an empty library path or one given by its bare name (the loader
// found it along its search path, so its place is not known).
QString LibraryPathText(const QString& path);
// The PATH lines: one per entry in order, none for a trailing separator,
// "Unknown" for an empty value.
QStringList PathLines(const QString& value, QChar separator);

class TfrmSupport : public QDialog {
    Q_OBJECT
public:
    // Builds the text from the system and the connected windows, shows the window
    // modally and returns its result.
    static int ShowWindow();

    explicit TfrmSupport(QWidget* owner = nullptr);
    void SetLines(const QStringList& lines);
    QStringList Lines() const;

    void actSaveFileExecute();
    void actCopyExecute();
    void actPrintExecute();

    QPlainTextEdit* txtSupport = nullptr;
    QToolBar* tolCmd = nullptr;
    QToolButton* btnOutput = nullptr;
    QMenu* popOutput = nullptr;
    QAction* actOutput = nullptr;
    QAction* actSaveFile = nullptr;
    QAction* actCopy = nullptr;
    QAction* actPrint = nullptr;
    QAction* actExit = nullptr;
};

}  // namespace qzo::admin
