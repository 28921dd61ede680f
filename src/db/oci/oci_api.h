#pragma once
// The part of the Oracle Call Interface this program uses, declared from the
// interface's public documentation: the scalar types, the handle and descriptor
// kinds, the attribute, mode and data type codes, and the signatures of the
// functions that the client library exports. Handles are opaque; the library is
// loaded at run time (see oci_library.h), so nothing here is linked.

#include <cstddef>
#include <cstdint>

namespace qzo::db::oci {

using ub1 = std::uint8_t;
using sb1 = std::int8_t;
using ub2 = std::uint16_t;
using sb2 = std::int16_t;
using ub4 = std::uint32_t;
using sb4 = std::int32_t;
using sword = int;
using OraText = unsigned char;
using boolean = int;
using oraub8 = std::uint64_t;

// Return codes
constexpr sword SUCCESS = 0;
constexpr sword SUCCESS_WITH_INFO = 1;
constexpr sword NO_DATA = 100;
constexpr sword ERROR = -1;
constexpr sword INVALID_HANDLE = -2;
constexpr sword NEED_DATA = 99;
constexpr sword STILL_EXECUTING = -3123;

// Modes
constexpr ub4 DEFAULT = 0x0;
constexpr ub4 THREADED = 0x1;
constexpr ub4 NTV_SYNTAX = 1;
constexpr ub4 DESCRIBE_ONLY = 0x10;
constexpr ub4 COMMIT_ON_SUCCESS = 0x20;
constexpr ub4 STMT_SCROLLABLE_READONLY = 0x08;
constexpr ub2 FETCH_NEXT = 0x02;
constexpr ub4 DYNAMIC_FETCH = 0x02;

// Pieces of a value read through a define callback
constexpr sb4 CONTINUE = -24200;
constexpr ub1 FIRST_PIECE = 1;
constexpr ub1 NEXT_PIECE = 2;
constexpr ub4 DATA_AT_EXEC = 0x02;

// Credentials and privileged logons
constexpr ub4 CRED_RDBMS = 1;
constexpr ub4 CRED_EXT = 2;
// OCIPasswordChange: begin the session on the service context with the change
constexpr ub4 AUTH = 0x00000008;
constexpr ub4 SYSDBA = 0x00000002;
constexpr ub4 SYSOPER = 0x00000004;
constexpr ub4 SYSASM = 0x00008000;
constexpr ub4 SYSBKP = 0x00020000;
constexpr ub4 SYSDGD = 0x00040000;
constexpr ub4 SYSKMT = 0x00080000;
constexpr ub4 SYSRAC = 0x00100000;

// Handle types
constexpr ub4 HTYPE_ENV = 1;
constexpr ub4 HTYPE_ERROR = 2;
constexpr ub4 HTYPE_SVCCTX = 3;
constexpr ub4 HTYPE_STMT = 4;
constexpr ub4 HTYPE_BIND = 5;
constexpr ub4 HTYPE_DEFINE = 6;
constexpr ub4 HTYPE_SERVER = 8;
constexpr ub4 HTYPE_SESSION = 9;

// Descriptor types
constexpr ub4 DTYPE_LOB = 50;
constexpr ub4 DTYPE_PARAM = 53;
constexpr ub4 DTYPE_FILE = 56;
constexpr ub4 DTYPE_TIMESTAMP = 68;
constexpr ub4 DTYPE_TIMESTAMP_TZ = 69;
constexpr ub4 DTYPE_TIMESTAMP_LTZ = 70;

// Attributes
constexpr ub4 ATTR_DATA_SIZE = 1;
constexpr ub4 ATTR_DATA_TYPE = 2;
constexpr ub4 ATTR_NAME = 4;
constexpr ub4 ATTR_PRECISION = 5;
constexpr ub4 ATTR_SCALE = 6;
constexpr ub4 ATTR_IS_NULL = 7;
constexpr ub4 ATTR_SERVER = 6;
constexpr ub4 ATTR_SESSION = 7;
constexpr ub4 ATTR_ROW_COUNT = 9;
constexpr ub4 ATTR_PREFETCH_ROWS = 11;
constexpr ub4 ATTR_PARAM_COUNT = 18;
constexpr ub4 ATTR_CHARSET_FORM = 32;
constexpr ub4 ATTR_USERNAME = 22;
constexpr ub4 ATTR_PASSWORD = 23;
constexpr ub4 ATTR_STMT_TYPE = 24;
constexpr ub4 ATTR_PARSE_ERROR_OFFSET = 129;
constexpr ub4 ATTR_ROWS_FETCHED = 197;
constexpr ub4 ATTR_CHAR_USED = 285;
constexpr ub4 ATTR_CHAR_SIZE = 286;
constexpr ub4 ATTR_TRANSACTION_IN_PROGRESS = 484;  // session handle, boolean; clients 12.1 and later

// Statement types
constexpr ub2 STMT_SELECT = 1;
constexpr ub2 STMT_UPDATE = 2;
constexpr ub2 STMT_DELETE = 3;
constexpr ub2 STMT_INSERT = 4;
constexpr ub2 STMT_CREATE = 5;
constexpr ub2 STMT_DROP = 6;
constexpr ub2 STMT_ALTER = 7;
constexpr ub2 STMT_BEGIN = 8;
constexpr ub2 STMT_DECLARE = 9;

// External and internal data types
constexpr ub2 SQLT_CHR = 1;
constexpr ub2 SQLT_NUM = 2;
constexpr ub2 SQLT_INT = 3;
constexpr ub2 SQLT_FLT = 4;
constexpr ub2 SQLT_STR = 5;
constexpr ub2 SQLT_VNU = 6;
constexpr ub2 SQLT_LNG = 8;
constexpr ub2 SQLT_RID = 11;
constexpr ub2 SQLT_DAT = 12;
constexpr ub2 SQLT_BFLOAT = 21;
constexpr ub2 SQLT_BDOUBLE = 22;
constexpr ub2 SQLT_BIN = 23;
constexpr ub2 SQLT_LBI = 24;
constexpr ub2 SQLT_AFC = 96;
constexpr ub2 SQLT_AVC = 97;
constexpr ub2 SQLT_IBFLOAT = 100;
constexpr ub2 SQLT_IBDOUBLE = 101;
constexpr ub2 SQLT_CUR = 102;
constexpr ub2 SQLT_RDD = 104;
constexpr ub2 SQLT_NTY = 108;
constexpr ub2 SQLT_CLOB = 112;
constexpr ub2 SQLT_BLOB = 113;
constexpr ub2 SQLT_BFILEE = 114;
constexpr ub2 SQLT_RSET = 116;
constexpr ub2 SQLT_TIMESTAMP = 187;
constexpr ub2 SQLT_TIMESTAMP_TZ = 188;
constexpr ub2 SQLT_INTERVAL_YM = 189;
constexpr ub2 SQLT_INTERVAL_DS = 190;
constexpr ub2 SQLT_TIMESTAMP_LTZ = 232;

// LOB reads
constexpr ub1 ONE_PIECE = 0;
constexpr ub1 FILE_READONLY = 1;
constexpr ub1 SQLCS_IMPLICIT = 1;
constexpr ub1 SQLCS_NCHAR = 2;
constexpr ub1 TEMP_BLOB = 1;
constexpr ub1 TEMP_CLOB = 2;
constexpr ub2 DURATION_SESSION = 10;

// Character set ids
constexpr ub2 CHARSET_AL32UTF8 = 873;
constexpr ub2 CHARSET_AL16UTF16 = 2000;

// The client library's functions. Every handle is passed as void*; the
// documentation's handle types are all opaque.
extern "C" {
using FnEnvNlsCreate = sword (*)(void** envhpp, ub4 mode, void* ctxp, void* malocfp, void* ralocfp,
                                 void* mfreefp, std::size_t xtramemsz, void** usrmempp, ub2 charset,
                                 ub2 ncharset);
using FnHandleAlloc = sword (*)(const void* parenth, void** hndlpp, ub4 type, std::size_t xtramem_sz,
                                void** usrmempp);
using FnHandleFree = sword (*)(void* hndlp, ub4 type);
using FnDescriptorAlloc = sword (*)(const void* parenth, void** descpp, ub4 type, std::size_t xtramem_sz,
                                    void** usrmempp);
using FnDescriptorFree = sword (*)(void* descp, ub4 type);
using FnAttrGet = sword (*)(const void* trgthndlp, ub4 trghndltyp, void* attributep, ub4* sizep, ub4 attrtype,
                            void* errhp);
using FnAttrSet = sword (*)(void* trgthndlp, ub4 trghndltyp, void* attributep, ub4 size, ub4 attrtype,
                            void* errhp);
using FnErrorGet = sword (*)(void* hndlp, ub4 recordno, OraText* sqlstate, sb4* errcodep, OraText* bufp,
                             ub4 bufsiz, ub4 type);
using FnServerAttach = sword (*)(void* srvhp, void* errhp, const OraText* dblink, sb4 dblink_len, ub4 mode);
using FnServerDetach = sword (*)(void* srvhp, void* errhp, ub4 mode);
using FnSessionBegin = sword (*)(void* svchp, void* errhp, void* usrhp, ub4 credt, ub4 mode);
using FnSessionEnd = sword (*)(void* svchp, void* errhp, void* usrhp, ub4 mode);
using FnPasswordChange = sword (*)(void* svchp, void* errhp, const OraText* user_name, ub4 usernm_len,
                                   const OraText* opasswd, ub4 opasswd_len, const OraText* npasswd,
                                   ub4 npasswd_len, ub4 mode);
using FnStmtPrepare2 = sword (*)(void* svchp, void** stmtp, void* errhp, const OraText* stmt, ub4 stmt_len,
                                 const OraText* key, ub4 keylen, ub4 language, ub4 mode);
using FnStmtRelease = sword (*)(void* stmtp, void* errhp, const OraText* key, ub4 keylen, ub4 mode);
using FnStmtExecute = sword (*)(void* svchp, void* stmtp, void* errhp, ub4 iters, ub4 rowoff,
                                const void* snap_in, void* snap_out, ub4 mode);
using FnStmtFetch2 = sword (*)(void* stmtp, void* errhp, ub4 nrows, ub2 orientation, sb4 fetchOffset,
                               ub4 mode);
using FnParamGet = sword (*)(const void* hndlp, ub4 htype, void* errhp, void** parmdpp, ub4 pos);
using FnDefineByPos = sword (*)(void* stmtp, void** defnpp, void* errhp, ub4 position, void* valuep,
                                sb4 value_sz, ub2 dty, void* indp, ub2* rlenp, ub2* rcodep, ub4 mode);
// Called before each piece of a dynamically defined column: hands out the buffer
// for the piece and where its length, indicator and return code go.
using CallbackDefine = sb4 (*)(void* octxp, void* defnp, ub4 iter, void** bufpp, ub4** alenp, ub1* piecep,
                               void** indpp, ub2** rcodepp);
using FnDefineDynamic = sword (*)(void* defnp, void* errhp, void* octxp, CallbackDefine ocbfp);
using FnBindByName = sword (*)(void* stmtp, void** bindpp, void* errhp, const OraText* placeholder,
                               sb4 placeh_len, void* valuep, sb4 value_sz, ub2 dty, void* indp, ub2* alenp,
                               ub2* rcodep, ub4 maxarr_len, ub4* curelep, ub4 mode);
using FnTransCommit = sword (*)(void* svchp, void* errhp, ub4 flags);
using FnTransRollback = sword (*)(void* svchp, void* errhp, ub4 flags);
using FnBreak = sword (*)(void* hndlp, void* errhp);
using FnReset = sword (*)(void* hndlp, void* errhp);
using FnClientVersion = void (*)(sword* major_version, sword* minor_version, sword* update_num,
                                 sword* patch_num, sword* port_update_num);
using FnLobLocatorAssign = sword (*)(void* svchp, void* errhp, const void* src_locp, void** dst_locpp);
using FnLobGetLength2 = sword (*)(void* svchp, void* errhp, void* locp, oraub8* lenp);
using FnLobRead2 = sword (*)(void* svchp, void* errhp, void* locp, oraub8* byte_amtp, oraub8* char_amtp,
                             oraub8 offset, void* bufp, oraub8 bufl, ub1 piece, void* ctxp, void* cbfp,
                             ub2 csid, ub1 csfrm);
using FnLobCreateTemporary = sword (*)(void* svchp, void* errhp, void* locp, ub2 csid, ub1 csfrm, ub1 lobtype,
                                       boolean cache, ub2 duration);
using FnLobFreeTemporary = sword (*)(void* svchp, void* errhp, void* locp);
using FnLobWrite2 = sword (*)(void* svchp, void* errhp, void* locp, oraub8* byte_amtp, oraub8* char_amtp,
                              oraub8 offset, void* bufp, oraub8 buflen, ub1 piece, void* ctxp, void* cbfp,
                              ub2 csid, ub1 csfrm);
using FnLobFileOpen = sword (*)(void* svchp, void* errhp, void* filep, ub1 mode);
using FnLobFileClose = sword (*)(void* svchp, void* errhp, void* filep);
using FnDateTimeGetDate = sword (*)(void* hndl, void* err, const void* datetime, sb2* year, ub1* month,
                                    ub1* day);
using FnDateTimeGetTime = sword (*)(void* hndl, void* err, void* datetime, ub1* hour, ub1* min, ub1* sec,
                                    ub4* fsec);
using FnDateTimeGetTimeZoneOffset = sword (*)(void* hndl, void* err, const void* datetime, sb1* hour,
                                              sb1* min);
using FnDateTimeConstruct = sword (*)(void* hndl, void* err, void* datetime, sb2 year, ub1 month, ub1 day,
                                      ub1 hour, ub1 min, ub1 sec, ub4 fsec, OraText* timezone,
                                      std::size_t timezone_length);
}

}  // namespace qzo::db::oci
