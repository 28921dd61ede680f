#pragma once
// The LOB editor: shows a large-object or LONG value as text, as a hexadecimal
// dump, as a BMP or JPEG picture, saves it to a file or replaces it from one,
// and hands the edited value back in the caller's buffer. Writing the value into
// the column is the caller's work.

#include "db/connection.h"
#include "db/driver.h"
#include "db/value.h"
#include "platform/text_file.h"

#include <QDialog>
#include <QImage>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
namespace qzo::controls {
class TqzMemo;
}

namespace qzo::grid {

class TfrmLob : public QDialog {
    Q_OBJECT
public:
    // value: the cell's value (a LOB is read whole); AStream receives it and,
    // when True comes back, holds the new value. ReadOnly keeps OK and the file
    // load disabled. A LOB on the server is read as a call of `connection`, the
    // one of the value's data set; a read the user stops with Esc throws its
    // ORA-01013, another value that cannot be read is reported and ends in the
    // silent abort. `textEncoding` receives the encoding of a text value in
    // AStream: the client character set's, or UTF-16 LE for a text that one
    // cannot hold.
    static bool ShowWindow(const db::ColumnInfo& field, const db::Value& value, QByteArray& AStream,
                           bool ReadOnly, int i_nDBVer, bool IsLong, const QString& clientCharSet,
                           bool fieldReadOnly = false, db::Connection* connection = nullptr,
                           platform::TextEncoding* textEncoding = nullptr);

    TfrmLob(QByteArray& stream, platform::TextEncoding encoding, QWidget* parent = nullptr);

    QTabWidget* pagData = nullptr;
    QWidget* tabText = nullptr;
    QWidget* tabBinary = nullptr;
    QWidget* tabBMPImage = nullptr;
    QWidget* tabJpegImage = nullptr;
    QWidget* tabOther = nullptr;
    controls::TqzMemo* txtData = nullptr;
    QPlainTextEdit* txtBinary = nullptr;
    QLabel* imgBmp = nullptr;
    QLabel* imgJpeg = nullptr;
    QLabel* lblComment = nullptr;
    QPushButton* btnSaveToFile = nullptr;
    QPushButton* btnLoadFromFile = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    // Fills the page from the value (the dump asks first from 5,000 bytes on).
    void FillPage(QWidget* page);
    // The value into a file / the file's bytes as the value; false with the
    // reason shown when the file cannot be written or read.
    bool SaveToFile(const QString& path);
    bool LoadFromFile(const QString& path);
    void btnSaveToFileClick();
    void btnLoadFromFileClick();

private:
    QByteArray& m_stream;
    platform::TextEncoding m_encoding;
    QImage m_bmp;
    QImage m_jpg;
};

}  // namespace qzo::grid
