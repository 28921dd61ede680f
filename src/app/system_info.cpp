#include "app/system_info.h"

#include "platform/network.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <optional>

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

// --- Files ------------------------------------------------------------------------

namespace qzo::app {

const QStringList& KnownFileExtensions() {
    static const QStringList exts = {
        ".doc", ".docx", ".docm", ".xls",  ".xlsx", ".xlsm", ".ppt", ".pptx", ".pptm",  ".mdb", ".accdb",
        ".txt", ".pdf",  ".csv",  ".html", ".htm",  ".asp",  ".xml", ".css",  ".wav",   ".wma", ".mp3",
        ".ogg", ".m4a",  ".cda",  ".bmp",  ".gif",  ".jpeg", ".jpg", ".tiff", ".tif",   ".png", ".wmv",
        ".avi", ".mpeg", ".mpg",  ".vob",  ".ogm",  ".mov",  ".rm",  ".divx", ".lzh",   ".zip", ".exe",
        ".com", ".bat",  ".dll",  ".ini",  ".sql",  ".dmp",  ".log", ".lst",  ".qzmcr",
    };
    return exts;
}

bool HasKnownFileExt(const QString& fileName) {
    const QString name = fileName.mid(fileName.lastIndexOf(u'/') + 1);
    const int dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return false;
    return KnownFileExtensions().contains(name.mid(dot).toLower());
}

QString FileVersionKeyName(int key) {
    static const char* const names[] = {"Comments",        "CompanyName",      "FileDescription",
                                        "FileVersion",     "InternalName",     "LegalCopyright",
                                        "LegalTrademarks", "OriginalFilename", "PrivateBuild",
                                        "ProductName",     "ProductVersion",   "SpecialBuild"};
    return key >= 0 && key < 12 ? QString::fromLatin1(names[key]) : QString();
}

QString GetFileVersionValue(const QString& /*fileName*/, int /*key*/, const QString& defaultValue) {
    return defaultValue;
}

QString GetFileBitness(const QString& fileName) {
    static const QString bits32 = QStringLiteral("32ビット"), bits64 = QStringLiteral("64ビット");
    static const QString unknown = QStringLiteral("Unknown");
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return unknown;
    const QByteArray head = file.read(64 + 256);
    if (head.size() >= 5 && head.startsWith("\x7F"
                                            "ELF")) {
        switch (head[4]) {
        case 1: return bits32;
        case 2: return bits64;
        default: return unknown;
        }
    }
    // A PE image: a zero byte, the signature "PE\0\0" and the machine value.
    const QByteArray window = head.mid(64, 256);
    if (window.contains(QByteArray("\x00PE\x00\x00\x4C\x01", 7)))
        return bits32;
    if (window.contains(QByteArray("\x00PE\x00\x00\x64\x86", 7)))
        return bits64;
    return unknown;
}

QString GetModuleBitness(const QString& fileName) {
    return GetFileBitness(fileName);
}

// --- System -----------------------------------------------------------------------

namespace {

QString osReleaseValue(const QString& key) {
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile f(QString::fromLatin1(path));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        for (const QByteArray& raw : f.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.startsWith(key + u'=')) {
                QString v = line.mid(key.size() + 1);
                if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
                    v = v.mid(1, v.size() - 2);
                return v;
            }
        }
        return QString();
    }
    return QString();
}

// Kernel version numbers: major, minor, patch ("6.1.0-18-amd64" gives 6, 1, 0).
bool kernelVersion(int* major, int* minor, int* patch) {
    static const QRegularExpression re(QStringLiteral("^(\\d+)\\.(\\d+)(?:\\.(\\d+))?"));
    const QRegularExpressionMatch m = re.match(QSysInfo::kernelVersion());
    if (!m.hasMatch())
        return false;
    *major = m.captured(1).toInt();
    *minor = m.captured(2).toInt();
    *patch = m.captured(3).toInt();
    return true;
}

bool inGroupNamed(const QStringList& names) {
    const int n = getgroups(0, nullptr);
    if (n < 0)
        return false;
    std::vector<gid_t> groups(size_t(n) + 1);
    const int got = getgroups(n, groups.data());
    if (got < 0)
        return false;
    groups.resize(size_t(got));
    groups.push_back(getegid());
    for (gid_t g : groups) {
        if (const group* gr = getgrgid(g); gr && names.contains(QString::fromLocal8Bit(gr->gr_name)))
            return true;
    }
    return false;
}

bool isNobody() {
    const passwd* pw = getpwuid(geteuid());
    return pw && qstrcmp(pw->pw_name, "nobody") == 0;
}

}  // namespace

QString GetWindowsVersionText(const QString& defaultValue) {
    QString name = osReleaseValue(QStringLiteral("PRETTY_NAME"));
    if (name.isEmpty())
        name = QSysInfo::prettyProductName();
    return name.isEmpty() || name == QLatin1String("Unknown") ? defaultValue : name;
}

QString GetOSText(int kind, const QString& defaultValue) {
    Q_UNUSED(defaultValue)  // nothing here raises, so the default is never needed
    int major = 0, minor = 0, patch = 0;
    const bool known = kernelVersion(&major, &minor, &patch);
    switch (kind) {
    case 0: {
        const QString arch = QSysInfo::currentCpuArchitecture();
        return arch.contains(QLatin1String("64")) ? QStringLiteral("64ビット") : QStringLiteral("32ビット");
    }
    case 1: return known ? QString::number(patch) : QString();
    case 2: return known ? QString::number(major) : QString();
    case 3: return known ? QString::number(minor) : QString();
    case 4: return GetWindowsVersionText(QStringLiteral("Unknown"));
    case 5: return QStringLiteral("Linux");
    case 6: return known ? QStringLiteral("0.0") : QString();
    case 7:
    case 8: return known ? QStringLiteral("0") : QString();
    case 9: return known ? QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch) : QString();
    default: return QString();
    }
}

int GetUACState() {
    return 0;
}

QString UACStateText(int state) {
    switch (state) {
    case 1: return QStringLiteral("無効");
    case 2: return QStringLiteral("有効");
    case 3: return QStringLiteral("有効 かつ 管理者実行");
    default: return QStringLiteral("未実装");
    }
}

QString IsUACEnabled() {
    return UACStateText(GetUACState());
}

bool IsProcessElevated(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (pid <= 0 || !f.open(QIODevice::ReadOnly))
        return false;
    // files below /proc report no size, so read them whole rather than to "the end"
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("Uid:")) {
            // real, effective, saved, file-system
            const QList<QByteArray> ids = line.mid(4).simplified().split(' ');
            return ids.size() >= 2 && ids[1] == "0";
        }
    }
    return false;
}

bool IsUserInLocalGroup(int rid) {
    switch (rid) {
    case 544: return geteuid() == 0 || inGroupNamed({"sudo", "wheel", "admin"});
    case 545: return !isNobody();
    case 546: return isNobody();
    case 550: return inGroupNamed({"lpadmin"});
    case 551: return inGroupNamed({"backup"});
    default: return false;
    }
}

QString GetUserGroupText(const QString& defaultValue) {
    static const struct {
        int rid;
        const char* text;
    } groups[] = {{544, "Administrator"},   {547, "Power Users"},        {545, "Users"},
                  {546, "Guests"},          {548, "Accounts Operators"}, {549, "Systems Operators"},
                  {550, "Print Operators"}, {551, "Backup Operators"},   {552, "Replicator"}};
    for (const auto& g : groups)
        if (IsUserInLocalGroup(g.rid))
            return QString::fromLatin1(g.text);
    return defaultValue;
}

double GetMemoryStatus() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return double(pages) * double(pageSize) / 1048576.0;
}

qint64 GetWindowProcessId(const QWidget* window) {
    return window ? QCoreApplication::applicationPid() : 0;
}

// --- Network ----------------------------------------------------------------------

bool IsInternetConnected() {
    return qzo::platform::net::network().IsInternetConnected();
}

TUrlInfo GetURLLastModified(const QString& url, int timeoutMs) {
    TUrlInfo info;
    const QUrl address(url);
    if (!address.isValid() || address.isRelative())
        return info;
    namespace net = qzo::platform::net;
    const std::unique_ptr<net::Session> session = net::network().NewSession(net::Proxy::System);
    net::Request request;
    request.url = address;
    request.transferTimeoutMs = timeoutMs;
    std::optional<net::Answer> answer;
    QEventLoop loop;
    const std::unique_ptr<net::Exchange> exchange = session->Send(request, {}, [&](const net::Answer& a) {
        answer = a;
        loop.quit();
    });
    if (!answer)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (answer->failure != net::Failure::None || !answer->lastModified.isValid() || !answer->contentLength)
        return info;
    info.LastModified = answer->lastModified.toLocalTime();
    info.ContentLength = *answer->contentLength;
    return info;
}

// --- Records ----------------------------------------------------------------------

std::unique_ptr<GTIMPTObjInf> NewImpObjInf(const GTIMPTObjInf& record) {
    return std::make_unique<GTIMPTObjInf>(record);
}

std::unique_ptr<GTEXPTObjInf> NewExpObjInf(const GTEXPTObjInf& record) {
    return std::make_unique<GTEXPTObjInf>(record);
}

}  // namespace qzo::app
