#pragma once
// The program-wide registry of open database sessions and of the windows that work
// for them: which colours belong to a connection, and which session a window
// belongs to.

#include <QColor>
#include <QHash>
#include <QString>

#include <cstdint>

class QWidget;

namespace qzo::app {

// A colour as the window definitions store it: an RGB value with red in the low
// byte (0x00BBGGRR), or a system colour (0xFF000000 | system colour index).
using TColor = std::int32_t;

}  // namespace qzo::app

namespace qzo::colors {
inline constexpr app::TColor clBtnFace = app::TColor(0xFF00000F);
inline constexpr app::TColor clBtnText = app::TColor(0xFF000012);
inline constexpr app::TColor clWindow = app::TColor(0xFF000005);
inline constexpr app::TColor clWindowText = app::TColor(0xFF000008);
}  // namespace qzo::colors

namespace qzo::app {

// The plain RGB value of a colour; system colours take their current value from the
// application palette. False for a value that is neither (for example "no colour").
bool ColorToRGB(TColor color, std::uint32_t* rgb);
// The colour for painting; the button face for a value that does not convert.
QColor ColorToQColor(TColor color);
// Fills a panel with the colour of a connection (its key in the connection
// manager), now and again whenever the colour scheme changes: a system colour
// (the default button face) takes its value from the scheme in force.
void ShowConnectionColor(QWidget* panel, std::int32_t connectionKey);

struct TqzConnectionData {
    TColor BackgroundColor = 0;
    TColor ForegroundColor = 0;
    QString Schema;  // the logon user
    QString DatabaseName;
    std::int32_t SessionId = 0;
};

struct TqzWindowData {
    std::int32_t SelfHandle = 0;  // the window's FormID
    std::int32_t SessionId = 0;
};

class TqzConectionMgr {
public:
    TqzConectionMgr() = default;
    ~TqzConectionMgr();
    TqzConectionMgr(const TqzConectionMgr&) = delete;
    TqzConectionMgr& operator=(const TqzConectionMgr&) = delete;

    // Registers a connection under its server session id and returns the key under
    // which it is registered; callers use that key for every later call. A known key
    // of the same database keeps its entry unchanged. Session ids are only unique
    // within one database: when the id is already taken by a connection to another
    // database, the new connection gets a key of its own (a negative number, never a
    // real session id) so neither connection loses its colours.
    // Throws std::invalid_argument for an empty schema or database name.
    std::int32_t L_fncAddConnection(const QString& i_sSchema, const QString& i_sDatabase, TColor i_wColor,
                                    std::int32_t i_nSessionID);
    // Registers a logon of its own: when the session id is already registered (for
    // this database or another) the new connection gets a key of its own, so two
    // logons that report the same session id never share colours or names.
    // Throws std::invalid_argument as L_fncAddConnection does.
    std::int32_t L_fncAddNewConnection(const QString& i_sSchema, const QString& i_sDatabase, TColor i_wColor,
                                       std::int32_t i_nSessionID);
    void L_prcRemoveConnection(std::int32_t i_nSessionID);
    TColor L_fncGetBackgroundColor(std::int32_t i_nSessionID) const;  // clBtnFace when unknown
    TColor L_fncGetForegroundColor(std::int32_t i_nSessionID) const;  // clBtnText when unknown
    // Text colour for a background: 96 less on each of red, green and blue, modulo 256.
    TColor L_fncGetInvertColor(TColor i_wColor) const;

    // Maps a window to a session unless the window is already mapped.
    void L_prcAddHandle(std::int32_t i_nHandle, std::int32_t i_nSessionID);
    void L_prcRemoveHandle(std::int32_t i_nHandle);
    std::int32_t L_fncGetSessionID(std::int32_t i_nHandle) const;  // 0 when unknown
    // Replaces the mapping of a window, or adds it when unknown.
    void ChangeSessionID(std::int32_t i_nHandle, std::int32_t i_nSessionID);

    // The registered connection of a key, for the connection list; false when unknown.
    bool connectionData(std::int32_t i_nSessionID, TqzConnectionData* out) const;

private:
    std::int32_t AddEntry(std::int32_t key, const QString& i_sSchema, const QString& i_sDatabase,
                          TColor i_wColor, std::int32_t i_nSessionID);
    std::int32_t NextOwnKey();

    QHash<std::int32_t, TqzConnectionData> L_wConnectionDictionary;
    QHash<std::int32_t, TqzWindowData> L_wWindowDictionary;
    std::int32_t L_nNextOwnKey = -1;
};

// The one instance: created by the main window at start, freed at stop; null
// before and after.
extern TqzConectionMgr* qzConectionMgr;

}  // namespace qzo::app
