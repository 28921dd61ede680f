#include "db/oci/oci_library.h"

#include "db/errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

#include <dlfcn.h>

namespace qzo::db::oci {

namespace {

// A file that is not a shared object of this program's word size is named as
// such, rather than with the loader's terse text.
void checkElf(const QString& path) {
    if (!path.contains(QLatin1Char('/')))
        return;  // searched on the loader path
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return;  // dlopen names the fault
    const QByteArray head = f.read(5);
    const int bits = int(sizeof(void*) * 8);
    if (head.size() < 5 || !head.startsWith("\x7f"
                                            "ELF"))
        throw EDatabaseError(
            QCoreApplication::translate(
                "qzo::db::oci",
                "Oracle クライアントライブラリ \"%1\" は %2 ビットの共有ライブラリではありません。"
                "この %2 ビットのプログラムには %2 ビットの Oracle クライアントが必要です。")
                .arg(path, QString::number(bits)));
    const int wanted = sizeof(void*) == 8 ? 2 : 1;  // ELF class: 1 = 32-bit, 2 = 64-bit
    if (head[4] != wanted)
        throw EDatabaseError(QCoreApplication::translate(
                                 "qzo::db::oci",
                                 "Oracle クライアントライブラリ \"%1\" は %2 ビットのライブラリです。"
                                 "この %3 ビットのプログラムには %3 ビットの Oracle クライアントが必要です。")
                                 .arg(path, QString::number(head[4] == 1 ? 32 : 64), QString::number(bits)));
}

// The libraries loaded so far, by path.
struct Loaded {
    std::mutex mutex;
    QHash<QString, std::shared_ptr<Library>> libraries;
};
Loaded& loadedLibraries() {
    static Loaded loaded;
    return loaded;
}

}  // namespace

std::shared_ptr<Library> Library::load(const QString& path) {
    Loaded& registry = loadedLibraries();
    std::lock_guard lock(registry.mutex);
    auto& loaded = registry.libraries;
    if (auto it = loaded.find(path); it != loaded.end())
        return *it;

    checkElf(path);
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const QString why = QString::fromLocal8Bit(dlerror());
        if (why.contains(QLatin1String("wrong ELF class")))
            throw EDatabaseError(
                QCoreApplication::translate(
                    "qzo::db::oci",
                    "Oracle クライアントライブラリ \"%1\" は %2 ビットのライブラリではありません。"
                    "この %2 ビットのプログラムには %2 ビットの Oracle クライアントが必要です（%3）。")
                    .arg(path, QString::number(sizeof(void*) * 8), why));
        throw EDatabaseError(
            QCoreApplication::translate("qzo::db::oci",
                                        "Oracle クライアントライブラリ \"%1\" を読み込めませんでした：%2")
                .arg(path, why));
    }
    std::shared_ptr<Library> lib(new Library);
    lib->m_path = path;
    lib->m_handle = handle;
    auto resolve = [&](auto& fn, const char* name) {
        void* p = dlsym(handle, name);
        if (!p) {
            dlclose(handle);
            throw EDatabaseError(
                QCoreApplication::translate(
                    "qzo::db::oci",
                    "Oracle クライアントライブラリ \"%1\" にエントリポイント %2 がありません。")
                    .arg(path, QLatin1String(name)));
        }
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(p);
    };
    resolve(lib->EnvNlsCreate, "OCIEnvNlsCreate");
    resolve(lib->HandleAlloc, "OCIHandleAlloc");
    resolve(lib->HandleFree, "OCIHandleFree");
    resolve(lib->DescriptorAlloc, "OCIDescriptorAlloc");
    resolve(lib->DescriptorFree, "OCIDescriptorFree");
    resolve(lib->AttrGet, "OCIAttrGet");
    resolve(lib->AttrSet, "OCIAttrSet");
    resolve(lib->ErrorGet, "OCIErrorGet");
    resolve(lib->ServerAttach, "OCIServerAttach");
    resolve(lib->ServerDetach, "OCIServerDetach");
    resolve(lib->SessionBegin, "OCISessionBegin");
    resolve(lib->SessionEnd, "OCISessionEnd");
    lib->PasswordChange = reinterpret_cast<FnPasswordChange>(dlsym(handle, "OCIPasswordChange"));
    resolve(lib->StmtPrepare2, "OCIStmtPrepare2");
    resolve(lib->StmtRelease, "OCIStmtRelease");
    resolve(lib->StmtExecute, "OCIStmtExecute");
    resolve(lib->StmtFetch2, "OCIStmtFetch2");
    resolve(lib->ParamGet, "OCIParamGet");
    resolve(lib->DefineByPos, "OCIDefineByPos");
    resolve(lib->DefineDynamic, "OCIDefineDynamic");
    resolve(lib->BindByName, "OCIBindByName");
    resolve(lib->TransCommit, "OCITransCommit");
    resolve(lib->TransRollback, "OCITransRollback");
    resolve(lib->Break, "OCIBreak");
    resolve(lib->Reset, "OCIReset");
    resolve(lib->ClientVersion, "OCIClientVersion");
    resolve(lib->DateTimeGetDate, "OCIDateTimeGetDate");
    resolve(lib->DateTimeGetTime, "OCIDateTimeGetTime");
    resolve(lib->DateTimeGetTimeZoneOffset, "OCIDateTimeGetTimeZoneOffset");
    resolve(lib->DateTimeConstruct, "OCIDateTimeConstruct");
    resolve(lib->LobLocatorAssign, "OCILobLocatorAssign");
    resolve(lib->LobGetLength2, "OCILobGetLength2");
    resolve(lib->LobRead2, "OCILobRead2");
    resolve(lib->LobCreateTemporary, "OCILobCreateTemporary");
    resolve(lib->LobFreeTemporary, "OCILobFreeTemporary");
    resolve(lib->LobWrite2, "OCILobWrite2");
    resolve(lib->LobFileOpen, "OCILobFileOpen");
    resolve(lib->LobFileClose, "OCILobFileClose");
    loaded.insert(path, lib);
    return lib;
}

QString Library::version() const {
    sword major = 0, minor = 0, update = 0, patch = 0, port = 0;
    ClientVersion(&major, &minor, &update, &patch, &port);
    return QStringLiteral("%1.%2.%3.%4.%5").arg(major).arg(minor).arg(update).arg(patch).arg(port);
}

Library::~Library() {
    // The library itself stays mapped (the client cannot be unloaded); only
    // what it allocated for this process goes.
    if (m_env)
        HandleFree(m_env, HTYPE_ENV);
}

void Library::forgetAll() {
    QHash<QString, std::shared_ptr<Library>> libraries;
    {
        Loaded& registry = loadedLibraries();
        std::lock_guard lock(registry.mutex);
        libraries.swap(registry.libraries);
    }
    // Freed here unless a session still holds its library.
}

void* Library::environment() {
    std::lock_guard lock(m_envMutex);
    if (m_env)
        return m_env;
    void* env = nullptr;
    sword rc = EnvNlsCreate(&env, THREADED, nullptr, nullptr, nullptr, nullptr, 0, nullptr, CHARSET_AL32UTF8,
                            CHARSET_AL32UTF8);
    if (rc != SUCCESS && rc != SUCCESS_WITH_INFO) {
        QString message;
        int code = env ? errorRecord(*this, env, HTYPE_ENV, &message) : 0;
        if (env)
            HandleFree(env, HTYPE_ENV);
        if (code)
            throw EOracleError(code, message);
        throw EDatabaseError(
            QCoreApplication::translate("qzo::db::oci",
                                        "Oracle クライアントライブラリ \"%1\" が環境を作成できませんでした。")
                .arg(m_path));
    }
    m_env = env;
    return m_env;
}

int errorRecord(Library& lib, void* handle, ub4 type, QString* message) {
    sb4 code = 0;
    OraText buf[3072];
    buf[0] = 0;
    if (lib.ErrorGet(handle, 1, nullptr, &code, buf, sizeof buf, type) != SUCCESS)
        return 0;
    *message = QString::fromUtf8(reinterpret_cast<const char*>(buf)).trimmed();
    return int(code);
}

}  // namespace qzo::db::oci
