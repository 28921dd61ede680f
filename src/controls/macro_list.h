#pragma once
// The program's one key macro: the recorded key messages, the recording and
// playback state, and the ".qzmcr" file format.

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace qzo::controls {

// One recorded key message.
struct TKeyMacroData {
    quint32 Msg = 0;       // 48384 key down, 48386 character, 646 input-method character
    quint16 CharCode = 0;  // virtual-key code or character code
    qint32 KeyData = 0;    // lParam: repeat count, scan code and flags
    quint8 Shift = 0;      // key states: bit 7 down, bit 0 toggled
    quint8 Ctrl = 0;
    quint8 Alt = 0;

    bool operator==(const TKeyMacroData&) const = default;
};
using PKeyMacroData = TKeyMacroData*;

// Message numbers kept in the records and files.
namespace macro_msg {
constexpr quint32 WM_KEYDOWN = 0x0100;
constexpr quint32 WM_CHAR = 0x0102;
constexpr quint32 WM_IME_CHAR = 0x0286;
constexpr quint32 CN_BASE = 0xBC00;  // notification form: sent before the plain message
constexpr quint32 CN_KEYDOWN = CN_BASE + WM_KEYDOWN;
constexpr quint32 CN_CHAR = CN_BASE + WM_CHAR;
}  // namespace macro_msg

enum class TqzMacroStatus { msNone, msRecording, msWaiting, msRunning };

// A QObject so that the editors that share a list hold it by QPointer: a list
// destroyed before its editors (a window closing) leaves them without one.
class TqzMacroList : public QObject {
public:
    TqzMacroList() = default;
    virtual ~TqzMacroList();
    TqzMacroList(const TqzMacroList&) = delete;
    TqzMacroList& operator=(const TqzMacroList&) = delete;

    void Clear();
    // Records one message as it arrives; returns nil for the character echo of
    // an input-method character, which is not kept.
    virtual PKeyMacroData Add(quint32 msg, quint16 wParam, qint32 lParam, quint8 shift, quint8 ctrl,
                              quint8 alt);
    PKeyMacroData Add(const TKeyMacroData& i_wMacroData);

    int Count() const { return int(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    const TKeyMacroData& Item(int index) const { return *m_items[size_t(index)]; }

    TqzMacroStatus Status() const { return FStatus; }
    void SetStatus(TqzMacroStatus status) { FStatus = status; }

    // The file format: one line per record, six double-quoted decimal integers,
    // CR LF line ends, ASCII. Writing is atomic; returns false with the reason.
    bool WriteFile(const QString& path, QString* error = nullptr) const;
    // Parses file content into records. Returns false at the first invalid line.
    static bool ParseFile(const QByteArray& content, QList<TKeyMacroData>* records);

private:
    std::vector<std::unique_ptr<TKeyMacroData>> m_items;
    int FIMECharCount = 0;
    TqzMacroStatus FStatus = TqzMacroStatus::msNone;
};

}  // namespace qzo::controls
