#pragma once
// The Oracle client library, loaded at run time. Loading resolves every entry
// point the driver calls, so a library that lacks one is refused at once, naming
// it, instead of failing on first use. A loaded library stays loaded for the
// life of the process (the client does not support being unloaded) and owns the
// process's one environment: threaded, with UTF-8 as client character set.

#include "db/oci/oci_api.h"

#include <QString>

#include <memory>
#include <mutex>

namespace qzo::db::oci {

class Library {
public:
    // The library at `path` (a file name is searched on the loader path). Throws
    // EDatabaseError when it cannot be loaded or lacks an entry point. The same
    // path gives the same library.
    static std::shared_ptr<Library> load(const QString& path);
    // Forgets the loaded libraries: each frees its environment once no session
    // holds it any more. The next load starts afresh.
    static void forgetAll();
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    QString path() const { return m_path; }
    // "19.3.0.0.0"
    QString version() const;
    // The environment, made on first use. Throws EOracleError or EDatabaseError.
    void* environment();

    FnEnvNlsCreate EnvNlsCreate = nullptr;
    FnHandleAlloc HandleAlloc = nullptr;
    FnHandleFree HandleFree = nullptr;
    FnDescriptorAlloc DescriptorAlloc = nullptr;
    FnDescriptorFree DescriptorFree = nullptr;
    FnAttrGet AttrGet = nullptr;
    FnAttrSet AttrSet = nullptr;
    FnErrorGet ErrorGet = nullptr;
    FnServerAttach ServerAttach = nullptr;
    FnServerDetach ServerDetach = nullptr;
    FnSessionBegin SessionBegin = nullptr;
    FnSessionEnd SessionEnd = nullptr;
    // Optional: null when the library lacks it (only a logon that changes an
    // expired password needs it, and is then refused naming it).
    FnPasswordChange PasswordChange = nullptr;
    FnStmtPrepare2 StmtPrepare2 = nullptr;
    FnStmtRelease StmtRelease = nullptr;
    FnStmtExecute StmtExecute = nullptr;
    FnStmtFetch2 StmtFetch2 = nullptr;
    FnParamGet ParamGet = nullptr;
    FnDefineByPos DefineByPos = nullptr;
    FnDefineDynamic DefineDynamic = nullptr;
    FnBindByName BindByName = nullptr;
    FnTransCommit TransCommit = nullptr;
    FnTransRollback TransRollback = nullptr;
    FnBreak Break = nullptr;
    FnReset Reset = nullptr;
    FnClientVersion ClientVersion = nullptr;
    FnDateTimeGetDate DateTimeGetDate = nullptr;
    FnDateTimeGetTime DateTimeGetTime = nullptr;
    FnDateTimeGetTimeZoneOffset DateTimeGetTimeZoneOffset = nullptr;
    FnDateTimeConstruct DateTimeConstruct = nullptr;
    FnLobLocatorAssign LobLocatorAssign = nullptr;
    FnLobGetLength2 LobGetLength2 = nullptr;
    FnLobRead2 LobRead2 = nullptr;
    FnLobCreateTemporary LobCreateTemporary = nullptr;
    FnLobFreeTemporary LobFreeTemporary = nullptr;
    FnLobWrite2 LobWrite2 = nullptr;
    FnLobFileOpen LobFileOpen = nullptr;
    FnLobFileClose LobFileClose = nullptr;

private:
    Library() = default;
    QString m_path;
    void* m_handle = nullptr;
    std::mutex m_envMutex;
    void* m_env = nullptr;
};

// The text of the first error record of a handle (type HTYPE_ERROR or HTYPE_ENV).
int errorRecord(Library& lib, void* handle, ub4 type, QString* message);

}  // namespace qzo::db::oci
