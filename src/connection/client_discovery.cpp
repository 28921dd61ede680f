/*
 * Finds the Oracle client of this machine, works out its version and its tnsnames.ora, lists the
 * net service names and splits a logon text into its parts. The findings gather in one TClientInfo
 * record: the search for home and library fills it first, the version step reads the library path
 * from it, and the search for the names file needs home, registry key and version, so the three
 * must run in that order. Variables, the version lookup and several paths come in through
 * TClientEnvironment, which lets a caller replace them. Listing the names repeats the whole search
 * and then scans the file with its includes.
 */
#include "connection/client_discovery.h"

#include "app/message_boxes.h"
#include "app/options.h"
#include "app/system_info.h"
#include "platform/dialogs.h"
#include "platform/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace qzo::app;

namespace qzo::connection {

using platform::Registry;
using platform::RegRoot;

// One record for the process, created at the first call. The functions below work on the record
// they are handed and never fetch this one themselves.
TClientInfo& ClientInfo() {
    static TClientInfo info;
    return info;
}

namespace {

QString stripTrailingSlash(QString s) {
    s = s.trimmed();
    // The size test keeps the root folder "/" from becoming empty, which the callers would take
    // for "not set".
    if (s.size() > 1 && s.endsWith(u'/'))
        s.chop(1);
    return s;
}

bool fileExists(const QString& path) {
    // QFileInfo follows links, so a link to a library counts as a file, while a dangling link or a
    // folder does not.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// A read-only handle on the machine-wide settings.
struct MachineKey {
    Registry reg{RegRoot::LocalMachine};
    MachineKey() { reg.SetAccess(Registry::Access::Read); }
    bool open(const QString& key) { return reg.OpenKeyReadOnly(key); }
    QString str(const QString& name) const {
        try {
            // A read that raises counts as empty text, so a search goes on to its next source
            // instead of ending here.
            return reg.ReadString(name);
        } catch (const platform::ERegistryException&) {
            return QString();
        }
    }
};

// The Oracle home a folder holding the client library belongs to: the folder
// above a "lib" folder that has a "bin" beside it, else the folder itself (an
// Instant Client keeps the library directly in its folder).
QString homeOfLibraryFolder(const QString& folder) {
    const QFileInfo fi(folder);
    if (fi.fileName() == QLatin1String("lib")) {
        const QString parent = fi.absolutePath();
        // "/opt/ora/lib" gives "/opt/ora" when "/opt/ora/bin" is a folder, otherwise
        // "/opt/ora/lib" itself. FindOracleHome looks both in the "lib" below a home and in the
        // home itself, so either answer leads back to the library.
        if (QFileInfo(parent + QStringLiteral("/bin")).isDir())
            return parent;
    }
    return folder;
}

// The folders a loader configuration file lists, in order, its "include"
// patterns (relative ones from the file's own folder) expanded in name order
// as the loader does.
void loaderFolders(const QString& confPath, QStringList& out, int depth = 0) {
    QFile file(confPath);
    // The depth limit is what ends files that include each other, as no list of visited files is
    // kept. A file that cannot be opened adds no folders and is no error.
    if (depth > 8 || confPath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const QString base = QFileInfo(confPath).absolutePath();
    for (const QByteArray& raw : file.readAll().split('\n')) {
        QString line = QString::fromLocal8Bit(raw);
        if (const qsizetype hash = line.indexOf(u'#'); hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("hwcap ")))
            continue;
        if (line.startsWith(QLatin1String("include ")) || line.startsWith(QLatin1String("include\t"))) {
            // Both spellings of the keyword with its separator are eight characters long; what
            // follows may hold several patterns.
            for (const QString& pattern :
                 line.mid(8).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                // An absolute pattern passes through filePath unchanged. Only its last part works
                // as a wildcard, because the part before it is opened as a folder of that very
                // name.
                const QFileInfo where(QDir(base).filePath(pattern));
                const QDir dir(where.absolutePath());
                for (const QString& name : dir.entryList({where.fileName()}, QDir::Files, QDir::Name))
                    loaderFolders(dir.filePath(name), out, depth + 1);
            }
            continue;
        }
        // Anything from "=" on is dropped, so "/usr/lib=libc5" gives "/usr/lib". The first mention
        // of a folder fixes its place in the search order.
        const QString folder = stripTrailingSlash(line.section(u'=', 0, 0));
        if (!folder.isEmpty() && !out.contains(folder))
            out << folder;
    }
}

// The bytes of a file through env.readFile (the file system's when it is
// empty); nullopt with the reason when it cannot be read.
std::optional<QByteArray> readWholeFile(const TClientEnvironment& env, const QString& path, QString* reason) {
    // A readFile that is set replaces the file system entirely, and filling in the reason is then
    // its job.
    if (env.readFile)
        return env.readFile(path, reason);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // readAll hands back whatever it got before an error, so without this test a partly read file
    // would pass for a complete one.
    if (file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

TClientEnvironment TClientEnvironment::system() {
    TClientEnvironment env;
    // An unset variable and an empty one both arrive as empty text, and the searches treat them
    // alike.
    env.getenv = [](const QString& name) { return qEnvironmentVariable(name.toLocal8Bit().constData()); };
    env.optionOracleHome = G_Option.OracleHome;
    env.libraryVersion = ReadLibraryVersion;
    return env;
}

// Takes the version from the file's name without loading the library. The result has three forms:
// nullopt when there is no usable library, empty text for a library whose name carries no version,
// else the digits after ".so.".
std::optional<QString> ReadLibraryVersion(const QString& path) {
    // A path without a slash is the bare library name that FindOracleHome leaves behind when no
    // folder held the library.
    if (path.isEmpty() || !path.contains(u'/'))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The literal is in two pieces because "E" is a hexadecimal digit and would otherwise be read
    // as part of the escape. A file shorter than four bytes fails the test too.
    if (!file.read(4).startsWith("\x7F"
                                 "ELF"))
        return std::nullopt;
    // Links are resolved first, since the plain name is often a link and only its target carries
    // the number: a link to "x.so.19.1" gives "19.1".
    const QString real = QFileInfo(path).canonicalFilePath();
    const QString name = QFileInfo(real.isEmpty() ? path : real).fileName();
    static const QRegularExpression re(QStringLiteral("\\.so\\.([0-9]+(?:\\.[0-9]+)*)$"));
    const QRegularExpressionMatch m = re.match(name);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Packs five parts into two decimal digits each, so that versions compare as numbers: "19.1" gives
// 1901000000 and "8.0.5" gives 800050000. Missing or non-numeric parts count as 0 and parts after
// the fifth are ignored. The order holds as long as the parts after the first stay below 100. A
// first part of 22 already exceeds a signed 32-bit integer.
qint64 VersionToNumber(const QString& version) {
    const QStringList parts = version.split(u'.');
    qint64 number = 0;
    for (int i = 0; i < 5; ++i) {
        QString part = parts.value(i);
        part.remove(u' ');
        bool ok = false;
        qint64 n = part.toLongLong(&ok);
        number = number * 100 + (ok ? n : 0);
    }
    return number;
}

// Gives the full path of the library in the folder, or empty text. The name without a suffix wins;
// otherwise the first suffixed name in name order is taken, so ".11.1" comes before ".19.1".
QString ClientLibraryIn(const QString& folder) {
    if (folder.isEmpty())
        return QString();
    const QString exact = folder + u'/' + QLatin1String(kClientLibraryName);
    if (fileExists(exact))
        return exact;
    const QDir dir(folder);
    const QStringList found =
        dir.entryList({QLatin1String(kClientLibraryName) + QStringLiteral(".*")}, QDir::Files, QDir::Name);
    return found.isEmpty() ? QString() : dir.filePath(found.first());
}

// PATH entries come before those of LD_LIBRARY_PATH. The order matters, as the first folder with a
// library wins and CheckOracleHomeKey ranks homes by their index in this list.
QStringList SearchPathEntries(const TClientEnvironment& env) {
    QStringList entries;
    for (const char* var : {"PATH", "LD_LIBRARY_PATH"}) {
        for (const QString& raw : env.getenv(QLatin1String(var)).split(u':', Qt::SkipEmptyParts)) {
            const QString e = stripTrailingSlash(raw);
            if (!e.isEmpty())
                entries << e;
        }
    }
    return entries;
}

// The result tells whether the key could be opened, not whether its home was chosen. The record
// changes only when the home's "bin" folder is in the search path ahead of the best one so far.
bool CheckOracleHomeKey(TClientInfo& info, const QStringList& pathEntries, const QString& key,
                        int& bestPosition) {
    MachineKey mk;
    if (!mk.open(key))
        return false;
    const QString home = stripTrailingSlash(mk.str(QStringLiteral("ORACLE_HOME")));
    if (!home.isEmpty()) {
        const int pos = pathEntries.indexOf(home + QStringLiteral("/bin"));
        // With "/a/bin" at 0 and "/b/bin" at 1, a key for "/b" is taken first and a later one for
        // "/a" replaces it; at an equal position the earlier key stays. The values below are set
        // together, so they describe one and the same key.
        if (pos >= 0 && (bestPosition < 0 || pos < bestPosition)) {
            bestPosition = pos;
            info.OracleHomeKey = key;
            info.OracleHomeDir = home;
            info.OCIDLL = mk.str(QStringLiteral("ORAOCI"));
            info.LocalDatabaseAvailable =
                mk.str(QStringLiteral("PO8")).compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0;
        }
    }
    return true;
}

// Tries the sources in turn: a home already in the record, the ORACLE_HOME variable, the search
// path, the registry, the oratab file and the loader's configuration. Each is asked only while the
// home is still empty, so the order of the blocks is the order of precedence.
void FindOracleHome(TClientInfo& info, const TClientEnvironment& env) {
    // Every folder looked into, for the message when none holds the library.
    const auto ClientLibraryIn = [&info](const QString& folder) {
        const QString clean = QDir::cleanPath(folder);
        // Paths are compared in cleaned form, so that a folder reached by several sources is
        // listed once in the message.
        if (!folder.isEmpty() && !info.SearchedFolders.contains(clean))
            info.SearchedFolders << clean;
        // The qualifier is needed because the lambda hides the function of the same name.
        return connection::ClientLibraryIn(folder);
    };
    // The result is dropped; the call only puts the folder on the list of searched places.
    if (!info.OracleHomeDir.isEmpty())
        ClientLibraryIn(info.OracleHomeDir + QStringLiteral("/lib"));
    // The variable is taken without a look for the library; the closing block of this function
    // does that.
    if (info.OracleHomeDir.isEmpty())
        info.OracleHomeDir = stripTrailingSlash(env.getenv(QStringLiteral("ORACLE_HOME")));
    const QStringList entries = SearchPathEntries(env);
    if (info.OracleHomeDir.isEmpty()) {
        for (const QString& e : entries) {
            QString lib = ClientLibraryIn(e);
            QString home;
            if (!lib.isEmpty()) {
                // The entry itself holds the library, as LD_LIBRARY_PATH entries do. The other
                // branch serves PATH entries: "/opt/ora/bin" leads to the home "/opt/ora" and a
                // look in "/opt/ora/lib".
                home = homeOfLibraryFolder(e);
            } else if (QFileInfo(e).fileName() == QLatin1String("bin")) {
                home = QFileInfo(e).absolutePath();
                lib = ClientLibraryIn(home + QStringLiteral("/lib"));
            }
            if (!lib.isEmpty()) {
                info.OCIDLL = lib;
                info.OracleHomeDir = home;
                break;
            }
        }
    }
    if (info.OracleHomeDir.isEmpty()) {
        // Shared by all the registry checks below, so that the homes compete for the earliest
        // place in the search path; -1 means none found yet.
        int best = -1;
        const QString root = QStringLiteral("\\Software\\Oracle");
        if (CheckOracleHomeKey(info, entries, root, best)) {
            MachineKey mk;
            if (mk.open(root + QStringLiteral("\\All_Homes"))) {
                bool ok = false;
                int counter = mk.str(QStringLiteral("HOME_COUNTER")).trimmed().toInt(&ok);
                // Without a readable counter only "Home0" is tried. The fixed bound in the loop
                // keeps an absurd counter from causing endless registry reads.
                if (!ok)
                    counter = 1;
                for (int i = 0; i < counter && i < 1000; ++i)
                    CheckOracleHomeKey(info, entries, root + QStringLiteral("\\Home") + QString::number(i),
                                       best);
            }
        }
        if (info.OracleHomeDir.isEmpty()) {
            MachineKey mk;
            if (mk.open(root)) {
                // When the numbered homes gave nothing, every direct subkey is tried, whatever its
                // name.
                for (const QString& sub : mk.reg.GetKeyNames())
                    CheckOracleHomeKey(info, entries, root + u'\\' + sub, best);
            }
        }
    }
    if (info.OracleHomeDir.isEmpty()) {
        // The homes of the databases on this machine (SID:HOME:FLAG lines).
        QFile oratab(env.oratabPath);
        if (!env.oratabPath.isEmpty() && oratab.open(QIODevice::ReadOnly)) {
            for (const QByteArray& raw : oratab.readAll().split('\n')) {
                const QString line = QString::fromLocal8Bit(raw).trimmed();
                if (line.isEmpty() || line.startsWith(u'#'))
                    continue;
                // "ORCL:/opt/ora:N" gives "/opt/ora". A line counts only if the library is really
                // below that home, so entries without a client are passed over.
                const QString home = stripTrailingSlash(line.section(u':', 1, 1));
                if (home.isEmpty())
                    continue;
                const QString lib = ClientLibraryIn(home + QStringLiteral("/lib"));
                if (!lib.isEmpty()) {
                    info.OracleHomeDir = home;
                    info.OCIDLL = lib;
                    break;
                }
            }
        }
    }
    if (info.OracleHomeDir.isEmpty()) {
        // An Instant Client installed as a package: the loader finds it through
        // its own list, and no variable names it.
        QStringList folders;
        // Unlike the search path, these folders keep the order of the configuration file, includes
        // being expanded where they stand.
        loaderFolders(env.ldSoConfPath, folders);
        for (const QString& folder : folders) {
            const QString lib = ClientLibraryIn(folder);
            if (!lib.isEmpty()) {
                info.OracleHomeDir = homeOfLibraryFolder(folder);
                info.OCIDLL = lib;
                break;
            }
        }
    }
    // A library path from the registry may be empty or name no existing file; then the home is
    // searched, "lib" first. If that fails too, the bare library name is stored, which
    // ReadLibraryVersion rejects and ReadOCIVersion recognises by the missing slash.
    if (info.OCIDLL.isEmpty() || !fileExists(info.OCIDLL)) {
        QString lib;
        if (!info.OracleHomeDir.isEmpty()) {
            lib = ClientLibraryIn(info.OracleHomeDir + QStringLiteral("/lib"));
            if (lib.isEmpty())
                lib = ClientLibraryIn(info.OracleHomeDir);
        }
        info.OCIDLL = lib.isEmpty() ? QString::fromLatin1(kClientLibraryName) : lib;
    }
}

QString ClientNotFoundText(const QStringList& searched) {
    QString text =
        QCoreApplication::translate(
            "qzo::connection::ClientDiscovery",
            "Oracleクライアントのライブラリ（%1）が見つかりません。\r\n次の場所を順に探しました:\r\n")
            .arg(QLatin1String(kClientLibraryName));
    // The folders are joined on after arg() has run, so a "%" in a folder name is not taken for a
    // placeholder.
    for (const QString& folder : searched)
        text += QStringLiteral("  ") + folder + QStringLiteral("\r\n");
    text += QCoreApplication::translate(
        "qzo::connection::ClientDiscovery",
        "  システムのライブラリ検索パス（/etc/ld.so.conf）\r\n"
        "Oracleクライアント（Instant Client）をインストールし、オプションの ORACLE_HOME "
        "にそのフォルダを指定するか、環境変数 ORACLE_HOME または LD_LIBRARY_PATH "
        "にそのフォルダを設定して、プログラムを起動し直してください。");
    return text;
}

void ReadOCIVersion(TClientInfo& info, const TClientEnvironment& env) {
    // Reset first, so that a failed check does not leave the version of an earlier one in the
    // record.
    info.OCIVersion = 0;
    const std::optional<QString> version =
        env.libraryVersion ? env.libraryVersion(info.OCIDLL) : std::nullopt;
    // Only nullopt is a failure. Empty text means a library without a version in its name, and
    // passes with the number 0.
    if (!version) {
        // A bare name: no folder held the library.
        if (!info.OCIDLL.contains(u'/'))
            ShowMessageBox(ClientNotFoundText(info.SearchedFolders), platform::mb::ICONERROR);
        else
            ShowMessageBox(
                QCoreApplication::translate("qzo::connection::ClientDiscovery",
                                            "Oracleクライアントのライブラリを読み込めませんでした。\r\n%1\r\n"
                                            "Oracleクライアントがインストールされているかご確認ください。")
                    .arg(info.OCIDLL),
                platform::mb::ICONERROR);
        // The dereference below relies on Abort not returning.
        platform::Abort();
    }
    info.OCIVersion = VersionToNumber(*version);
}

// The option's home and the TNS_ADMIN variable win only if the file exists there. The later
// sources may give a path that does not exist, so GetNetServiceNames tests it again before
// scanning.
void FindTNSNamesFile(TClientInfo& info, const TClientEnvironment& env) {
    static const QString tail = QStringLiteral("/tnsnames.ora");
    const QString optionHome = stripTrailingSlash(env.optionOracleHome);
    if (!optionHome.isEmpty() && fileExists(optionHome + QStringLiteral("/network/admin") + tail)) {
        info.TNSNamesFile = optionHome + QStringLiteral("/network/admin") + tail;
        return;
    }
    const QString tnsAdmin = stripTrailingSlash(env.getenv(QStringLiteral("TNS_ADMIN")));
    if (!tnsAdmin.isEmpty() && fileExists(tnsAdmin + tail)) {
        info.TNSNamesFile = tnsAdmin + tail;
        return;
    }
    MachineKey mk;
    // The key is known only when the home came from the registry; for other homes the registry
    // values are left out of the search.
    const bool keyOpen = !info.OracleHomeKey.isEmpty() && mk.open(info.OracleHomeKey);
    if (keyOpen) {
        const QString named = mk.str(QStringLiteral("TNS_NAMES"));
        if (!named.isEmpty()) {
            info.TNSNamesFile = named;
            return;
        }
    }
    // 801000000 is version 8.1 as VersionToNumber packs it. Lower versions use the "net80" names
    // further down instead of "network".
    const bool old = info.OCIVersion < 801000000;
    QString folder = keyOpen ? stripTrailingSlash(mk.str(QStringLiteral("TNS_ADMIN"))) : QString();
    // Without a TNS_ADMIN the client reads the system-wide file before the
    // home's own: the names it resolves are those of that file.
    if (folder.isEmpty() && fileExists(env.systemTnsNamesPath)) {
        info.TNSNamesFile = env.systemTnsNamesPath;
        return;
    }
    if (folder.isEmpty() && !keyOpen && info.OCIDLL.contains(u'/')) {
        // An Instant Client reads network/admin beside its libraries, also where
        // its package puts the tools' bin folder next to them (the home then
        // being the folder above, where the tools are found).
        const QString libraries = QFileInfo(info.OCIDLL).absolutePath();
        // Either of these two files marks an Instant Client. Its folder is then chosen even if it
        // has no tnsnames.ora yet.
        if (fileExists(libraries + QStringLiteral("/libociei.so")) ||
            fileExists(libraries + QStringLiteral("/libociicus.so")))
            folder = libraries + QStringLiteral("/network/admin");
    }
    if (folder.isEmpty()) {
        const QString net =
            keyOpen ? stripTrailingSlash(mk.str(old ? QStringLiteral("NET80") : QStringLiteral("NETWORK")))
                    : QString();
        // With home "/opt/ora", version 1901000000 and no registry value, the file becomes
        // "/opt/ora/network/admin/tnsnames.ora".
        folder = (net.isEmpty()
                      ? info.OracleHomeDir + (old ? QStringLiteral("/net80") : QStringLiteral("/network"))
                      : net) +
                 QStringLiteral("/admin");
    }
    info.TNSNamesFile = folder + tail;
}

// Each step reads what the one before stored. If the version step aborts, the names file is not
// searched for.
void InitOracleClientInfo(TClientInfo& info, const TClientEnvironment& env) {
    FindOracleHome(info, env);
    ReadOCIVersion(info, env);
    FindTNSNamesFile(info, env);
}

// Collects the words outside all parentheses: "ORCL = (DESCRIPTION=(HOST=h))" gives just "ORCL",
// and "A, B = (...)" gives both names. The bytes are examined one by one with the state in
// comment, quote and depth. The callback reads an included file; without one, IFILE lines are
// passed over.
TTnsScan ScanTnsNames(const QByteArray& bytes, const std::function<TTnsScan(const QString&)>& include) {
    TTnsScan scan;
    bool comment = false;
    char quote = 0;  // the quote of the quoted value we are in ("'" or '"'), or 0
    int depth = 0;
    const auto isAlnum = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    };
    const qsizetype n = bytes.size();
    const char* p = bytes.constData();
    qsizetype i = 0;
    while (i < n) {
        const char c = p[i];
        // A line end closes a comment but not a quote. The order of these tests decides what
        // counts: quotes and parentheses mean nothing in a comment, and "#" means nothing in a
        // quote.
        if (c == '\r' || c == '\n') {
            comment = false;
        } else if (comment) {
            // skipped
        } else if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '#') {
            comment = true;
        } else if (c == '\'' || c == '"') {
            // A value may be quoted with either mark, to hold blanks, "#" and
            // parentheses as text.
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            // One closing parenthesis too many ends the scan, as the depth no longer tells names
            // from contents. The names found so far stay in the result.
            if (--depth < 0) {
                scan.unbalanced = true;
                return scan;
            }
        } else if (depth == 0 && isAlnum(c)) {
            qsizetype j = i + 1;
            while (j < n &&
                   (isAlnum(p[j]) || p[j] == '#' || p[j] == '$' || p[j] == '-' || p[j] == '.' || p[j] == '_'))
                ++j;
            const QByteArray name(p + i, j - i);
            qsizetype k = j;
            while (k < n && (p[k] == ' ' || p[k] == '\t'))
                ++k;
            // Only with "=" behind it on the same line is IFILE a directive; otherwise it is
            // listed like any other name.
            if (name.compare("IFILE", Qt::CaseInsensitive) == 0 && k < n && p[k] == '=') {
                // The rest of the line is the file's path, its names come in here.
                qsizetype end = k + 1;
                while (end < n && p[end] != '\r' && p[end] != '\n' && p[end] != '#')
                    ++end;
                QString path = QString::fromLocal8Bit(p + k + 1, end - k - 1).trimmed();
                if (path.size() >= 2 && (path.front() == u'"' || path.front() == u'\'') &&
                    path.back() == path.front())
                    path = path.mid(1, path.size() - 2);
                if (include && !path.isEmpty()) {
                    const TTnsScan included = include(path);
                    scan.names += included.names;
                    // An unbalanced included file ends this scan as well, after its names have
                    // been taken over.
                    if (included.unbalanced) {
                        scan.unbalanced = true;
                        return scan;
                    }
                }
                // The scan resumes on the line end or "#" itself, so that comment handling sees
                // it.
                i = end;
                continue;
            }
            scan.names << QString::fromLatin1(name);
            i = j;
            continue;  // the byte that ended the name is examined in turn
        }
        ++i;
    }
    return scan;
}

QStringList GetNetServiceNames(TClientInfo& info, const TClientEnvironment& env) {
    InitOracleClientInfo(info, env);
    QStringList names;
    // This entry stands for a connection without a server name; SplitConnectParams turns it back
    // into an empty server.
    if (info.LocalDatabaseAvailable)
        names << QStringLiteral("<LOCAL>");
    if (!fileExists(info.TNSNamesFile)) {
        // A home installed read-only keeps its network files below ORACLE_BASE.
        MachineKey mk;
        if (!mk.open(QStringLiteral("\\SOFTWARE\\ORACLE")))
            return names;
        static const QRegularExpression re(QStringLiteral("^KEY_OraDB.*"));
        QString found;
        for (const QString& sub : mk.reg.GetKeyNames()) {
            if (re.match(sub).hasMatch()) {
                found = sub;
                break;
            }
        }
        if (found.isEmpty())
            return names;
        MachineKey home;
        if (!home.open(QStringLiteral("\\SOFTWARE\\ORACLE\\") + found) ||
            home.str(QStringLiteral("ORACLE_HOME_READONLY")) != QLatin1String("Y"))
            return names;
        const QString base = stripTrailingSlash(home.str(QStringLiteral("ORACLE_BASE")));
        const QString homeName = home.str(QStringLiteral("ORACLE_HOME_NAME"));
        // If either value is missing the old path stays, and the scan below then finds no file and
        // adds no names.
        if (!base.isEmpty() && !homeName.isEmpty())
            info.TNSNamesFile =
                base + QStringLiteral("/homes/") + homeName + QStringLiteral("/network/admin/tnsnames.ora");
    }
    // A file and the files it includes, a few levels deep; a file that one it
    // includes includes again, or one that is missing, gives no names. One that
    // is there but cannot be read gives none either, and is told: the names the
    // client resolves from it would be missing from the list without a word.
    QStringList unreadable;
    // The chain is passed by value, so each include sees just the files above it: two files may
    // include the same third one, but none can include itself. The lambda captures the
    // std::function by reference to be able to call itself.
    std::function<TTnsScan(const QString&, QStringList)> scanFile =
        [&scanFile, &unreadable, &env](const QString& path, QStringList chain) {
            const QString clean = QDir::cleanPath(path);
            // The main file starts with an empty chain, so at most four files lie on one path, the
            // main file included.
            if (chain.size() > 3 || chain.contains(clean) || !QFileInfo::exists(path))
                return TTnsScan{};
            QString reason;
            const std::optional<QByteArray> bytes = readWholeFile(env, path, &reason);
            if (!bytes) {
                unreadable << QDir::toNativeSeparators(path) + QStringLiteral(" (") + reason + u')';
                return TTnsScan{};
            }
            chain << clean;
            const QDir folder = QFileInfo(path).absoluteDir();
            return ScanTnsNames(*bytes, [&](const QString& included) {
                // A relative name is resolved from the folder of the file that includes it, not
                // from that of the main file.
                return scanFile(folder.absoluteFilePath(included), chain);
            });
        };
    const TTnsScan scan = scanFile(info.TNSNamesFile, {});
    names += scan.names;
    // Reported once after the scan, with all files together, rather than once per file.
    if (!unreadable.isEmpty())
        ShowMessageBox(QCoreApplication::translate("qzo::connection::ClientDiscovery",
                                                   "ネットサービス名のファイルを読み込めませんでした。\r\n%1")
                           .arg(unreadable.join(QStringLiteral("\r\n"))),
                       platform::mb::ICONWARNING);
    if (scan.unbalanced)
        ShowMessageBox(QCoreApplication::translate("qzo::connection::ClientDiscovery", "内部エラー($156)"),
                       platform::mb::ICONWARNING);
    return names;
}

EClientLibraryError ClientLibraryError(const QString& explicitLibrary, const QString& lastHomeLibrary,
                                       const QString& ociDll, const QString& programPath,
                                       const std::function<bool(const QString&)>& exists) {
    // A path that was not given counts as present, so it cannot by itself lead to the "missing"
    // error.
    const bool explicitOk = explicitLibrary.isEmpty() || exists(explicitLibrary);
    const bool homeOk = lastHomeLibrary.isEmpty() || exists(lastHomeLibrary);
    const QString fileBits = GetFileBitness(ociDll);
    const QString programBits = GetModuleBitness(programPath);
    const QString unknown = QStringLiteral("Unknown");
    // The mismatch error is chosen when neither given path is missing, or when both bit widths are
    // known and differ. An "Unknown" width proves no difference, so with a missing path it leads
    // to the other error.
    if ((explicitOk && homeOk) || (fileBits != programBits && fileBits != unknown && programBits != unknown))
        return EClientLibraryError(
            kBitnessErrorCode,
            QCoreApplication::translate("qzo::connection::ClientDiscovery",
                                        "OracleクライアントとZentroveのbit数が一致していません。"),
            {fileBits, programBits});
    return EClientLibraryError(
        kMissingClientErrorCode,
        QCoreApplication::translate("qzo::connection::ClientDiscovery",
                                    "Oracleクライアントのライブラリ（%1）を読み込めませんでした。\r\n"
                                    "Oracleクライアントがインストールされているかご確認ください。")
            .arg(ociDll.isEmpty() ? QLatin1String(kClientLibraryName) : ociDll));
}

// Case does not matter: "SYSDBA" gives SysDBA. An empty or unlisted role falls back to Default.
TOciAuthMode AuthModeOfRole(const QString& role) {
    static const std::pair<const char*, TOciAuthMode> modes[] = {
        {"SysDBA", TOciAuthMode::SysDBA}, {"SysOper", TOciAuthMode::SysOper},
        {"SysASM", TOciAuthMode::SysASM}, {"SysBackup", TOciAuthMode::SysBackup},
        {"SysDG", TOciAuthMode::SysDG},   {"SysKM", TOciAuthMode::SysKM}};
    for (const auto& [name, mode] : modes)
        if (role.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return mode;
    return TOciAuthMode::Default;
}

// Splits "u/p@DB as sysdba" from the end: first the role "sysdba", then the server "DB", the
// password "p" and what remains as the user "u". Values passed separately override those found in
// the text.
TConnectParts SplitConnectParams(const QString& database, const QString& userName, const QString& password,
                                 const QString& authMode, bool useLowerLogin) {
    TConnectParts parts;
    const auto noBlanks = [](QString s) { return s.remove(u' '); };
    QString s = database;
    const bool hasAs = s.toUpper().contains(QLatin1String(" AS "));
    // A text with a colon, such as "host:1521/svc", is a server address as a whole; its slash must
    // not be read as the start of a password. A plain name without "@" or " AS " is a server too.
    if ((s.contains(u'@') || hasAs) && !s.contains(u':')) {
        const int as = s.toUpper().indexOf(QLatin1String(" AS "));
        if (as >= 0) {
            parts.role = noBlanks(s.mid(as + 4));
            s.truncate(as);
        }
        const int at = s.indexOf(u'@');
        if (at >= 0) {
            parts.server = noBlanks(s.mid(at + 1));
            s.truncate(at);
        }
        const int slash = s.indexOf(u'/');
        // Cutting at the first slash leaves any further ones in the password.
        if (slash >= 0) {
            parts.password = noBlanks(s.mid(slash + 1));
            s.truncate(slash);
        }
        parts.userName = noBlanks(s);
    } else {
        parts.server = database;
    }
    // Oracle folds unquoted names to upper case, so the quotes keep the name as typed.
    if (!userName.isEmpty())
        parts.userName = useLowerLogin ? u'"' + userName + u'"' : userName;
    if (!password.isEmpty())
        parts.password = password;
    if (parts.server.compare(QLatin1String("<LOCAL>"), Qt::CaseInsensitive) == 0)
        parts.server.clear();
    if (!authMode.isEmpty())
        parts.role = authMode;
    // Must follow the override above, so that the mode matches the role finally in force.
    parts.mode = AuthModeOfRole(parts.role);
    return parts;
}

}  // namespace qzo::connection
