#include "app/connection_mgr.h"

#include "app/color_scheme.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

#include <stdexcept>

namespace qzo::app {

TqzConectionMgr* qzConectionMgr = nullptr;

namespace {

// System colour indexes and the palette colours that stand for them here.
bool systemColor(int index, QColor* out) {
    const QPalette pal = QGuiApplication::palette();
    QPalette::ColorGroup group = QPalette::Active;
    QPalette::ColorRole role;
    switch (index) {
    case 0: role = QPalette::Button; break;            // scroll bar
    case 1: role = QPalette::Window; break;            // desktop
    case 2: role = QPalette::Highlight; break;         // active caption
    case 3: role = QPalette::Window; break;            // inactive caption
    case 4: role = QPalette::Window; break;            // menu
    case 5: role = QPalette::Base; break;              // window
    case 6: role = QPalette::Shadow; break;            // window frame
    case 7: role = QPalette::WindowText; break;        // menu text
    case 8: role = QPalette::Text; break;              // window text
    case 9: role = QPalette::HighlightedText; break;   // caption text
    case 10: role = QPalette::Window; break;           // active border
    case 11: role = QPalette::Window; break;           // inactive border
    case 12: role = QPalette::Dark; break;             // application workspace
    case 13: role = QPalette::Highlight; break;        // highlight
    case 14: role = QPalette::HighlightedText; break;  // highlight text
    case 15: role = QPalette::Button; break;           // button face
    case 16: role = QPalette::Dark; break;             // button shadow
    case 17:
        role = QPalette::Text;
        group = QPalette::Disabled;
        break;                                     // grey text
    case 18: role = QPalette::ButtonText; break;   // button text
    case 19: role = QPalette::WindowText; break;   // inactive caption text
    case 20: role = QPalette::Light; break;        // button highlight
    case 21: role = QPalette::Shadow; break;       // 3-D dark shadow
    case 22: role = QPalette::Midlight; break;     // 3-D light
    case 23: role = QPalette::ToolTipText; break;  // info text
    case 24: role = QPalette::ToolTipBase; break;  // info background
    case 26: role = QPalette::Link; break;         // hot light
    case 27: role = QPalette::Highlight; break;    // gradient active caption
    case 28: role = QPalette::Window; break;       // gradient inactive caption
    case 29: role = QPalette::Highlight; break;    // menu highlight
    case 30: role = QPalette::Window; break;       // menu bar
    default: return false;
    }
    *out = pal.color(group, role);
    return true;
}

}  // namespace

bool ColorToRGB(TColor color, std::uint32_t* rgb) {
    const auto value = static_cast<std::uint32_t>(color);
    switch (value >> 24) {
    case 0x00: *rgb = value; return true;
    case 0xFF: {
        QColor c;
        if (!systemColor(int(value & 0xFFFFFF), &c))
            return false;
        *rgb = std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
        return true;
    }
    default: return false;
    }
}

QColor ColorToQColor(TColor color) {
    std::uint32_t rgb = 0;
    if (!ColorToRGB(color, &rgb) && !ColorToRGB(qzo::colors::clBtnFace, &rgb))
        return QColor();
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

void ShowConnectionColor(QWidget* panel, std::int32_t connectionKey) {
    if (!panel)
        return;
    const char* const key = "qzConnectionColorKey";
    const bool following = panel->property(key).isValid();
    panel->setProperty(key, connectionKey);
    const auto paint = [panel, key] {
        if (!qzConectionMgr)
            return;
        QPalette p = panel->palette();
        p.setColor(QPalette::Window,
                   ColorToQColor(qzConectionMgr->L_fncGetBackgroundColor(panel->property(key).toInt())));
        panel->setPalette(p);
    };
    panel->setAutoFillBackground(true);
    paint();
    // The resolved colour is the panel's own, which the application's new
    // palette does not reach.
    if (!following)
        QObject::connect(TSchemeNotifier::instance(), &TSchemeNotifier::changed, panel, paint);
}

TqzConectionMgr::~TqzConectionMgr() {
    L_wConnectionDictionary.clear();
    L_wWindowDictionary.clear();
}

namespace {
void checkNames(const QString& i_sSchema, const QString& i_sDatabase) {
    if (i_sSchema.isEmpty())
        throw std::invalid_argument(("Schema name [" + i_sSchema + "]").toStdString());
    if (i_sDatabase.isEmpty())
        throw std::invalid_argument(("Database name [" + i_sDatabase + "]").toStdString());
}
}  // namespace

std::int32_t TqzConectionMgr::L_fncAddConnection(const QString& i_sSchema, const QString& i_sDatabase,
                                                 TColor i_wColor, std::int32_t i_nSessionID) {
    checkNames(i_sSchema, i_sDatabase);
    std::int32_t key = i_nSessionID;
    if (auto it = L_wConnectionDictionary.constFind(key); it != L_wConnectionDictionary.cend()) {
        if (it->DatabaseName.compare(i_sDatabase, Qt::CaseInsensitive) == 0)
            return key;  // the same session: the entry stays as it was
        key = NextOwnKey();
    }
    return AddEntry(key, i_sSchema, i_sDatabase, i_wColor, i_nSessionID);
}

std::int32_t TqzConectionMgr::L_fncAddNewConnection(const QString& i_sSchema, const QString& i_sDatabase,
                                                    TColor i_wColor, std::int32_t i_nSessionID) {
    checkNames(i_sSchema, i_sDatabase);
    const std::int32_t key = L_wConnectionDictionary.contains(i_nSessionID) ? NextOwnKey() : i_nSessionID;
    return AddEntry(key, i_sSchema, i_sDatabase, i_wColor, i_nSessionID);
}

std::int32_t TqzConectionMgr::NextOwnKey() {
    while (L_wConnectionDictionary.contains(L_nNextOwnKey))
        --L_nNextOwnKey;
    return L_nNextOwnKey--;
}

std::int32_t TqzConectionMgr::AddEntry(std::int32_t key, const QString& i_sSchema, const QString& i_sDatabase,
                                       TColor i_wColor, std::int32_t i_nSessionID) {
    TqzConnectionData data;
    data.BackgroundColor = i_wColor;
    data.ForegroundColor = L_fncGetInvertColor(i_wColor);
    data.Schema = i_sSchema;
    data.DatabaseName = i_sDatabase;
    data.SessionId = i_nSessionID;
    L_wConnectionDictionary.insert(key, data);
    return key;
}

void TqzConectionMgr::L_prcRemoveConnection(std::int32_t i_nSessionID) {
    L_wConnectionDictionary.remove(i_nSessionID);
}

TColor TqzConectionMgr::L_fncGetBackgroundColor(std::int32_t i_nSessionID) const {
    auto it = L_wConnectionDictionary.constFind(i_nSessionID);
    return it == L_wConnectionDictionary.cend() ? qzo::colors::clBtnFace : it->BackgroundColor;
}

TColor TqzConectionMgr::L_fncGetForegroundColor(std::int32_t i_nSessionID) const {
    auto it = L_wConnectionDictionary.constFind(i_nSessionID);
    return it == L_wConnectionDictionary.cend() ? qzo::colors::clBtnText : it->ForegroundColor;
}

TColor TqzConectionMgr::L_fncGetInvertColor(TColor i_wColor) const {
    std::uint32_t rgb = 0;
    if (!ColorToRGB(i_wColor, &rgb))
        return qzo::colors::clBtnFace;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8)
        out |= (((rgb >> shift) - 96) & 0xFF) << shift;
    return TColor(out);
}

void TqzConectionMgr::L_prcAddHandle(std::int32_t i_nHandle, std::int32_t i_nSessionID) {
    if (!L_wWindowDictionary.contains(i_nHandle))
        L_wWindowDictionary.insert(i_nHandle, TqzWindowData{i_nHandle, i_nSessionID});
}

void TqzConectionMgr::L_prcRemoveHandle(std::int32_t i_nHandle) {
    L_wWindowDictionary.remove(i_nHandle);
}

std::int32_t TqzConectionMgr::L_fncGetSessionID(std::int32_t i_nHandle) const {
    auto it = L_wWindowDictionary.constFind(i_nHandle);
    return it == L_wWindowDictionary.cend() ? 0 : it->SessionId;
}

void TqzConectionMgr::ChangeSessionID(std::int32_t i_nHandle, std::int32_t i_nSessionID) {
    L_wWindowDictionary.insert(i_nHandle, TqzWindowData{i_nHandle, i_nSessionID});
}

bool TqzConectionMgr::connectionData(std::int32_t i_nSessionID, TqzConnectionData* out) const {
    auto it = L_wConnectionDictionary.constFind(i_nSessionID);
    if (it == L_wConnectionDictionary.cend())
        return false;
    if (out)
        *out = *it;
    return true;
}

}  // namespace qzo::app
