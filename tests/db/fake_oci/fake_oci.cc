// A fake Oracle client library: the entry points the client driver uses, with
// the documented behaviour of the Call Interface on the client side, answering
// through the Backend the test installs (see fake_oci_backend.h). Built as
// libfakeclntsh.so; built once more without OCIBreak to show a library that
// lacks an entry point.

#include "fake_oci_backend.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using ub1 = std::uint8_t;
using sb1 = std::int8_t;
using ub2 = std::uint16_t;
using sb2 = std::int16_t;
using ub4 = std::uint32_t;
using sb4 = std::int32_t;
using sword = int;

// NO_DATA does not mean that nothing came: OCIStmtFetch2 returns it together with the rows of a
// last, short batch, so a caller reads the row count first.
constexpr sword SUCCESS = 0, SUCCESS_WITH_INFO = 1, NO_DATA = 100, ERROR = -1, INVALID_HANDLE = -2;

// Callers pass these numbers as the type argument, and the attribute calls compare them with
// Handle::type, so they cannot be renumbered on this side alone.
enum : ub4 {
    HENV = 1,
    HERROR = 2,
    HSVCCTX = 3,
    HSTMT = 4,
    HBIND = 5,
    HDEFINE = 6,
    HSERVER = 8,
    HSESSION = 9,
    DLOB = 50,
    DPARAM = 53,
    DFILE = 56,
    DTS = 68,
    DTSTZ = 69,
    DTSLTZ = 70
};

// Borrowed from the test, not owned. While it is null there is no server: attaching fails with
// ORA-12541 and logging on with ORA-03114.
std::atomic<fakeoci::Backend*> g_backend{nullptr};
// Sessions and statements draw their ids from this one counter, so the backend does not see one
// number used for both. It starts at 1, which leaves 0 for a session that has not tried to log on.
std::atomic<int> g_nextId{1};
std::atomic<int> g_environments{0};  // environments created and not yet freed
// An attribute a client library does not know (an older release): asked for,
// it fails as every unknown attribute does.
std::atomic<ub4> g_refusedAttribute{0};

std::atomic<int> g_handles{0};  // handles and descriptors not yet freed
// Handles cross the C interface as void pointers and are cast back to Handle to read their type.
// That works because each type below has Handle as its single base. The destructor must stay
// virtual, since OCIHandleFree and OCIDescriptorFree delete through this base.
struct Handle {
    ub4 type;
    explicit Handle(ub4 t) : type(t) { ++g_handles; }
    virtual ~Handle() { --g_handles; }
};

// Holds the last error until another replaces it. A successful call does not clear the code, so a
// caller asks OCIErrorGet right after a call whose result says there is something to read.
struct Err : Handle {
    Err() : Handle(HERROR) {}
    int code = 0;
    std::string message;
    bool truncated = false;  // a fetch cut a value to its define's buffer
    void set(const fakeoci::Error& e) {
        code = e.code;
        message = e.message;
    }
};

struct Server : Handle {
    Server() : Handle(HSERVER) {}
    bool attached = false;
    std::string database;
};

// The attribute calls fill in user and password, OCISessionBegin or OCIPasswordChange assigns the
// id, and begun turns true once the backend accepts the logon. The other calls test begun, not the
// id, because the id is assigned before the outcome is known.
struct Session : Handle {
    Session() : Handle(HSESSION) {}
    std::string user, password;
    int id = 0;
    bool begun = false;
    // What the server said of the session's transaction with its last reply
    // (-1: it did not say).
    std::atomic<int> transaction{-1};
};

struct Svc : Handle {
    // The server and session are borrowed: the caller frees them through their own handles. The
    // counters and flags are atomic because OCIBreak is meant to arrive from another thread while
    // a call is running.
    Svc() : Handle(HSVCCTX) {}
    Server* server = nullptr;
    Session* session = nullptr;
    // Breaks as the server sees them: one during a round trip ends it and leaves
    // the connection to be reset before the next call; one sent while nothing
    // runs stays pending and ends the next call with ORA-01013.
    std::atomic<int> running{0};
    // Set by a break during a round trip and cleared by OCIReset. Until then gate() refuses new
    // operations with ORA-03127.
    std::atomic<bool> needsReset{false};
    std::atomic<bool> pendingBreak{false};
    std::atomic<int> breaks{0};
    std::atomic<int> resets{0};
};

// One structure serves the three timestamp descriptor types; the inherited type tells them apart.
// The zone fields stay 0 unless a 13-byte server value or a zone text fills them.
struct DateTime : Handle {
    explicit DateTime(ub4 t) : Handle(t) {}
    sb2 year = 1;
    ub1 month = 1, day = 1, hour = 0, minute = 0, second = 0;
    ub4 fsec = 0;
    sb1 tzh = 0, tzm = 0;
};

// The locator carries the value itself, not a reference to one kept by the server, so reading and
// measuring it need no backend call. The opened flag matters to reads of a DFILE locator.
struct Lob : Handle {
    explicit Lob(ub4 t) : Handle(t) {}
    std::string bytes;  // UTF-8 text, or the bytes of a BLOB or BFILE
    bool binary = false;
    bool opened = false;
    bool temporary = false;
};

// Characters of UTF-8 text as UTF-16 counts them.
std::uint64_t utf16Length(const std::string& s) {
    // Continuation bytes (binary 10xxxxxx) are skipped, so each character counts once at its lead
    // byte. A four-byte lead adds one more for the surrogate pair: one ASCII letter, one two-byte
    // and one four-byte character are 7 bytes and give 1 + 1 + 2 = 4.
    std::uint64_t n = 0;
    for (unsigned char c : s) {
        if ((c & 0xc0) != 0x80)
            ++n;
        if ((c & 0xf8) == 0xf0)
            ++n;  // a character beyond the basic plane counts twice
    }
    return n;
}

// Keeps its own copy of the column, because OCIAttrGet hands out a pointer into the name. That
// pointer is good for as long as this descriptor lives.
struct Param : Handle {
    Param() : Handle(DPARAM) {}
    fakeoci::Column column;
};

// Stores the addresses of the caller's buffers, not their contents. OCIStmtExecute reads them and
// writes results back through them, so they must stay valid until it returns. The name is kept in
// upper case without its colon.
struct BindSlot : Handle {
    BindSlot() : Handle(HBIND) {}
    std::string name;
    ub1 form = 1;
    char* data = nullptr;
    sb4 size = 0;
    ub2 dty = 0;
    sb2* ind = nullptr;
    ub2* alen = nullptr;
};

// Describes one column's arrays: the value of row n starts n * size bytes into data, with its
// indicator, length and return code at index n. Each of those three arrays may be null and is then
// skipped.
struct DefineSlot : Handle {
    DefineSlot() : Handle(HDEFINE) {}
    ub1 form = 1;
    char* data = nullptr;
    sb4 size = 0;
    ub2 dty = 0;
    sb2* ind = nullptr;
    ub2* rlen = nullptr;
    ub2* rcode = nullptr;
    // A dynamically defined column: each value goes out in pieces, the buffer of
    // each piece asked of the callback.
    bool dynamic = false;
    void* ctx = nullptr;
    sb4 (*callback)(void*, void*, ub4, void**, ub4**, ub1*, void**, ub2**) = nullptr;
};

// Owns its bind and define slots, so their handles die with the statement. The backend knows the
// statement by id, which stays the same when it is executed again.
struct Stmt : Handle {
    Stmt() : Handle(HSTMT) {}
    int id = 0;
    Svc* svc = nullptr;
    std::string sql;
    ub2 kind = 0;
    std::vector<BindSlot*> binds;
    // Indexed by column position minus one. An entry stays null until its column is defined, and a
    // fetch that meets a null entry fails.
    std::vector<DefineSlot*> defines;
    std::vector<fakeoci::Column> columns;
    // Turns true as soon as an execution is handed to the backend, even one that then fails. It
    // decides whether freeing the statement also releases it in the backend.
    bool executed = false;
    bool done = false;
    ub4 rowCount = 0;
    // Rows delivered by the latest OCIStmtFetch2 call alone, not a running total.
    ub4 rowsFetched = 0;
    ub4 prefetch = 0;  // the rows the caller asked the client to fetch ahead
    ub2 errorOffset = 0;
    ~Stmt() override {
        for (auto* b : binds)
            delete b;
        for (auto* d : defines)
            delete d;
    }
};

fakeoci::Backend* backend() {
    return g_backend.load();
}

sword fail(void* errhp, int code, const std::string& message) {
    // The error handle may be null, and the code is then all the caller learns. The result is
    // ERROR in either case, so callers can return this call directly.
    if (auto* e = static_cast<Err*>(errhp))
        e->set({code, message, -1});
    return ERROR;
}

// What the client answers for a describe or fetch of a statement handle that
// was never executed.
sword notExecuted(void* errhp) {
    return fail(errhp, 24338, "ORA-24338: statement handle not executed");
}

// A round trip of the service context: refused while a break is not reset,
// ended by a pending break.
sword gate(Svc* svc, void* errhp) {
    // A statement made by OCIHandleAlloc has no service context until its cursor is opened, so
    // null is let through here and in RoundTrip.
    if (!svc)
        return SUCCESS;
    // Tested before the pending break, so a break that waits is not used up by a call that is
    // refused anyway. OCIReset clears both flags.
    if (svc->needsReset.load())
        return fail(errhp, 3127, "ORA-03127: no new operations allowed until the active operation ends");
    // The exchange reads and clears the flag in one step. One break therefore ends one call, and a
    // break set by another thread in between is not lost.
    if (svc->pendingBreak.exchange(false))
        return fail(errhp, 1013, "ORA-01013: user requested cancel of current operation");
    return SUCCESS;
}

// A running total that is never set back; a test compares the values before and after the work it
// measures.
std::atomic<long> g_roundTrips{0};
std::atomic<int> g_clientMajor{19};
std::atomic<int> g_clientMinor{3};

// Marks the time in which OCIBreak counts as interrupting a call. It is built after gate(), so a
// call refused there costs no round trip. As a scope object it also ends the trip on the error
// returns.
struct RoundTrip {
    Svc* svc;
    explicit RoundTrip(Svc* s) : svc(s) {
        ++g_roundTrips;
        if (svc)
            ++svc->running;
    }
    ~RoundTrip() {
        if (!svc)
            return;
        // Each reply carries the session's transaction state to the client.
        if (svc->session && backend())
            svc->session->transaction = backend()->transactionInProgress(svc->session->id);
        // Lowered after the transaction state is stored, so a break that arrives during that query
        // still finds the trip running.
        --svc->running;
    }
};

std::string upper(std::string s) {
    // The cast matters for bytes from 0x80 up: where char is signed they would be negative, and
    // toupper is undefined for such values.
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Sorts a statement by its first word, after blanks and opening parentheses: "(select 1 from
// dual)" gives SELECT and so 1. An unknown word, or a text with no word there, gives 0. Execute
// and fetch treat 1 as a query and the other values alike.
ub2 statementKind(const std::string& sql) {
    size_t i = 0;
    while (i < sql.size() && (std::isspace(static_cast<unsigned char>(sql[i])) || sql[i] == '('))
        ++i;
    size_t j = i;
    while (j < sql.size() && std::isalpha(static_cast<unsigned char>(sql[j])))
        ++j;
    const std::string word = upper(sql.substr(i, j - i));
    if (word == "SELECT" || word == "WITH")
        return 1;
    if (word == "UPDATE")
        return 2;
    if (word == "DELETE")
        return 3;
    if (word == "INSERT")
        return 4;
    if (word == "CREATE")
        return 5;
    if (word == "DROP")
        return 6;
    if (word == "ALTER")
        return 7;
    if (word == "BEGIN")
        return 8;
    if (word == "DECLARE")
        return 9;
    return 0;
}

// Timestamp descriptor <-> server form.
std::string timestampBytes(const DateTime& d, bool zone) {
    // The layout is seven date and time bytes, four bytes of fraction and, with a zone, two more.
    // For 2024-03-05 14:07:09 the first seven are 120, 124, 3, 5, 15, 8, 10: century and year are
    // raised by 100, and hour, minute and second by 1.
    std::string s(zone ? 13 : 11, '\0');
    s[0] = char(d.year / 100 + 100);
    s[1] = char(d.year % 100 + 100);
    s[2] = char(d.month);
    s[3] = char(d.day);
    s[4] = char(d.hour + 1);
    s[5] = char(d.minute + 1);
    s[6] = char(d.second + 1);
    // The fraction goes out with its high byte first whatever the machine's own order: 500000000
    // is 0x1DCD6500 and becomes 1D, CD, 65, 00.
    for (int i = 0; i < 4; ++i)
        s[size_t(7 + i)] = char((d.fsec >> (24 - 8 * i)) & 0xff);
    if (zone) {
        s[11] = char(d.tzh);
        s[12] = char(d.tzm);
    }
    return s;
}

void fillTimestamp(DateTime& d, const std::string& s) {
    // Bytes past the end read as 0. This lets a seven-byte DATE pass through the same code as a
    // timestamp: its fraction and zone then come out as 0.
    auto b = [&](size_t i) { return i < s.size() ? int(static_cast<ub1>(s[i])) : 0; };
    // The reverse of timestampBytes: 120 and 124 give 20 * 100 + 24 = 2024.
    d.year = sb2((b(0) - 100) * 100 + (b(1) - 100));
    d.month = ub1(b(2));
    d.day = ub1(b(3));
    d.hour = ub1(b(4) - 1);
    d.minute = ub1(b(5) - 1);
    d.second = ub1(b(6) - 1);
    d.fsec = s.size() >= 11 ? (ub4(b(7)) << 24 | ub4(b(8)) << 16 | ub4(b(9)) << 8 | ub4(b(10))) : 0;
    d.tzh = s.size() >= 13 ? sb1(s[11]) : 0;
    d.tzm = s.size() >= 13 ? sb1(s[12]) : 0;
}

// The server type a bind's external type travels as.
ub2 serverTypeOfBind(ub2 dty) {
    // Must agree with readBind, which lays out the bytes. Type 188 travels as 181 in the 13-byte
    // form with a zone, while 187 and 232 use the 11-byte form.
    switch (dty) {
    case 6: return 2;      // VARNUM -> NUMBER
    case 12: return 12;    // DATE
    case 187: return 180;  // TIMESTAMP
    case 188: return 181;
    case 232: return 231;
    case 22: return 101;   // native double
    case 23: return 23;    // RAW
    case 116: return 116;  // REF CURSOR
    case 112: return 112;  // CLOB locator
    case 113: return 113;  // BLOB locator
    default: return 1;     // text
    }
}

fakeoci::Cell readBind(const BindSlot& b, int i) {
    fakeoci::Cell c;
    // Returns the cell as constructed. A REF CURSOR bind goes this way whatever its indicator
    // says, because it is output: the backend puts the text of the cursor's query into the cell.
    if ((b.ind && b.ind[i] == -1) || b.dty == 116)
        return c;
    c.null = false;
    // The offset is computed in size_t because an int could overflow in a large array: 100000 rows
    // of 32767 bytes are about 3.3 billion bytes.
    const char* p = b.data + size_t(i) * size_t(b.size);
    switch (b.dty) {
    // The first byte holds the length and is not part of the value: a buffer that starts 2, 193, 2
    // yields the two bytes 193, 2.
    case 6: c.bytes.assign(p + 1, size_t(static_cast<ub1>(p[0]))); break;
    case 12: c.bytes.assign(p, 7); break;
    case 187:
    case 188:
    case 232: {
        DateTime* d = nullptr;
        // The buffer holds a pointer to a descriptor, not the date itself. Copying the pointer out
        // with memcpy avoids assuming that the caller's buffer is aligned for one.
        std::memcpy(&d, p, sizeof d);
        c.bytes = timestampBytes(*d, b.dty == 188);
        break;
    }
    case 22: c.bytes.assign(p, 8); break;
    case 112:
    case 113: {
        Lob* lob = nullptr;
        std::memcpy(&lob, p, sizeof lob);
        c.bytes = lob->bytes;
        break;
    }
    // Without a length array the whole buffer is the value. With one, the entry for this row says
    // how many bytes count.
    default: c.bytes.assign(p, b.alen ? b.alen[i] : size_t(b.size));
    }
    return c;
}

void writeBind(BindSlot& b, int i, const fakeoci::Cell& c) {
    // For a null the indicator is the sole thing written; the buffer and the length keep what they
    // held.
    if (c.null) {
        if (b.ind)
            b.ind[i] = -1;
        return;
    }
    if (b.ind)
        b.ind[i] = 0;
    char* p = b.data + size_t(i) * size_t(b.size);
    ub2 len = 0;
    switch (b.dty) {
    case 6:
        p[0] = char(c.bytes.size());
        std::memcpy(p + 1, c.bytes.data(), c.bytes.size());
        len = 22;
        break;
    case 187:
    case 188:
    case 232: {
        DateTime* d = nullptr;
        // The driver's own descriptor is filled in place, so the pointer in the buffer stays as it
        // was and the descriptor must have been allocated before execution.
        std::memcpy(&d, p, sizeof d);
        fillTimestamp(*d, c.bytes);
        len = sizeof(void*);
        break;
    }
    case 112:
    case 113: {
        Lob* lob = nullptr;
        std::memcpy(&lob, p, sizeof lob);
        lob->bytes = c.bytes;
        lob->binary = b.dty == 113;
        // From here on the locator holds what came back from the server, and OCILobFreeTemporary
        // refuses it.
        lob->temporary = false;
        len = sizeof(void*);
        break;
    }
    default: {
        // The copy is held to the bind's buffer, and the length array reports the bytes written,
        // not the full size of the value.
        size_t n = std::min(c.bytes.size(), size_t(b.size));
        std::memcpy(p, c.bytes.data(), n);
        len = ub2(n);
    }
    }
    if (b.alen)
        b.alen[i] = len;
}

// UTF-8 text as a Latin-1 database character set leaves it: other characters
// become '?'.
std::string throughLatin1(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
        // Lead bytes up to 0xC3 cover the two-byte characters through U+00FF, which Latin-1 has.
        // So é (C3 A9) is kept as two bytes, while 表 (E8 A1 A8) becomes a single '?'. The result
        // is still UTF-8.
        if (n == 1 || (n == 2 && c <= 0xc3))
            out.append(s, i, n);
        else
            out.push_back('?');
        i += n;
    }
    return out;
}

// Converts a server value into a define's external type. False with an error
// for a conversion the fake does not know.
// A LONG or LONG RAW value handed out piece by piece, as the client does for a
// dynamically defined column.
bool writeDynamic(DefineSlot& d, ub2 serverType, int row, const fakeoci::Cell& c, Err* err) {
    // Needs the callback that OCIDefineDynamic installs, and serves just the two server types for
    // long values, 8 and 24.
    if (!d.callback || (serverType != 8 && serverType != 24)) {
        err->set({932, "ORA-00932: inconsistent datatypes: the fake client cannot convert this column", -1});
        return false;
    }
    size_t done = 0;
    ub1 piece = 1;  // first piece
    // The body runs at least once, so an empty value still asks for a buffer and reports length 0
    // through it.
    do {
        void* buf = nullptr;
        ub4* alen = nullptr;
        void* ind = nullptr;
        ub2* rcode = nullptr;
        // The callback must return -24200 to go on and must supply a length pointer; a null buffer
        // is refused when its length is not zero. Anything else ends the fetch with ORA-24343.
        if (d.callback(d.ctx, &d, ub4(row), &buf, &alen, &piece, &ind, &rcode) != -24200 || !alen ||
            (!buf && *alen)) {
            err->set({24343, "ORA-24343: user defined callback error", -1});
            return false;
        }
        // A null takes exactly one callback call: indicator -1, length 0, and no further piece.
        if (c.null) {
            if (ind)
                *static_cast<sb2*>(ind) = -1;
            *alen = 0;
            return true;
        }
        // The length works both ways: it comes in as the room in the buffer and goes out as the
        // bytes stored. Ten bytes with four-byte buffers go out as 4, 4 and 2.
        const size_t n = std::min<size_t>(*alen, c.bytes.size() - done);
        // Without this test a buffer with no room would make the loop ask forever, as done would
        // never advance.
        if (n == 0 && done < c.bytes.size()) {
            err->set({24343, "ORA-24343: user defined callback error", -1});
            return false;
        }
        std::memcpy(buf, c.bytes.data() + done, n);
        *alen = ub4(n);
        if (ind)
            *static_cast<sb2*>(ind) = 0;
        if (rcode)
            *rcode = 0;
        done += n;
        piece = 2;  // next piece
    } while (done < c.bytes.size());
    return true;
}

// Stores one fetched value in the row's place of a column's arrays. In the switch, a break means
// that the two types do not fit and leads to ORA-00932 below, while goto done records the length
// and succeeds. A new conversion must leave by the right one of the two.
bool writeDefine(DefineSlot& d, ub2 serverType, int row, const fakeoci::Cell& c, Err* err) {
    if (d.dynamic)
        return writeDynamic(d, serverType, row, c, err);
    if (c.null) {
        if (d.ind)
            d.ind[row] = -1;
        if (d.rlen)
            d.rlen[row] = 0;
        return true;
    }
    if (d.ind)
        d.ind[row] = 0;
    char* p = d.data + size_t(row) * size_t(d.size);
    ub2 len = 0;
    const bool timestampType = serverType == 180 || serverType == 181 || serverType == 231;
    switch (d.dty) {
    case 6:
        if (serverType != 2)
            break;
        p[0] = char(c.bytes.size());
        std::memcpy(p + 1, c.bytes.data(), c.bytes.size());
        // Unlike the length byte in the buffer, the reported length counts that byte too: a
        // two-byte number reports 3.
        len = ub2(c.bytes.size() + 1);
        goto done;
    case 12:
        if (serverType != 12 && !timestampType)
            break;
        // The first seven bytes are the same in DATE and in the timestamps, so a timestamp read as
        // DATE loses its fraction and zone.
        std::memcpy(p, c.bytes.data(), 7);
        len = 7;
        goto done;
    case 187:
    case 188:
    case 232: {
        if (serverType != 12 && !timestampType)
            break;
        DateTime* dt = nullptr;
        std::memcpy(&dt, p, sizeof dt);
        fillTimestamp(*dt, c.bytes);
        len = sizeof(void*);
        goto done;
    }
    case 112:
    case 113:
    case 114: {
        if (serverType != 112 && serverType != 113 && serverType != 114)
            break;
        Lob* lob = nullptr;
        std::memcpy(&lob, p, sizeof lob);
        lob->bytes = c.bytes;
        // The column's type decides this, not the define's. It settles whether lengths and offsets
        // count bytes or characters later on.
        lob->binary = serverType != 112;
        len = sizeof(void*);
        goto done;
    }
    case 22:
        if (serverType != 100 && serverType != 101)
            break;
        std::memcpy(p, c.bytes.data(), 8);
        len = 8;
        goto done;
    case 1:
    case 5:
    case 23:
        // A text or RAW define does not get numbers, dates or native doubles converted to text:
        // the fetch fails, so the driver must define such columns in a matching native type.
        if (serverType == 2 || serverType == 12 || timestampType || serverType == 100 || serverType == 101 ||
            serverType == 112 || serverType == 113 || serverType == 114)
            break;  // LOBs reach the fake's defines only as locators
        {
            size_t n = std::min(c.bytes.size(), size_t(d.size));
            std::memcpy(p, c.bytes.data(), n);
            len = ub2(n);
            // A cut value does not stop the fetch. Ten bytes into a four-byte buffer leave length
            // 4, indicator 10 and return code 1406. The return code is not written for values that
            // fit, so the caller clears that array itself.
            if (n < c.bytes.size()) {
                err->set({24345, "ORA-24345: A Truncation or null fetch error occurred", -1});
                err->truncated = true;
                if (d.rcode)
                    d.rcode[row] = 1406;
                // The indicator is a signed 16-bit number, so a full length above 32767 is
                // reported as 32767.
                if (d.ind)
                    d.ind[row] = sb2(std::min<size_t>(c.bytes.size(), 32767));
            }
        }
        goto done;
    default: break;
    }
    err->set({932, "ORA-00932: inconsistent datatypes: the fake client cannot convert this column", -1});
    return false;
done:
    if (d.rlen)
        d.rlen[row] = len;
    return true;
}

}  // namespace

extern "C" {

// The test keeps ownership and must keep the backend alive while calls can reach it. Passing null
// takes the server away again.
__attribute__((visibility("default"))) void fakeoci_set_backend(fakeoci::Backend* b) {
    g_backend.store(b);
}

__attribute__((visibility("default"))) void fakeoci_refuse_attribute(std::uint32_t attribute) {
    // One attribute number is refused at a time, and a later call replaces the earlier one. It
    // affects OCIAttrGet and not OCIAttrSet, whatever type of handle is asked.
    g_refusedAttribute.store(attribute);
}

__attribute__((visibility("default"))) void fakeoci_set_client_version(int major, int minor) {
    g_clientMajor.store(major);
    g_clientMinor.store(minor);
}

__attribute__((visibility("default"))) long fakeoci_round_trips() {
    return g_roundTrips.load();
}

// While on, a LOB read waits in its round trip (a large value over a slow
// network) until it is turned off or a break ends the read with ORA-01013.
std::atomic<bool> g_holdLobReads{false};
// Lets a test wait until a read is truly held before it sends a break, instead of guessing with a
// delay.
std::atomic<int> g_heldLobReads{0};

__attribute__((visibility("default"))) void fakeoci_hold_lob_reads(int on) {
    g_holdLobReads.store(on != 0);
}

// How many LOB reads wait right now.
__attribute__((visibility("default"))) int fakeoci_held_lob_reads() {
    return g_heldLobReads.load();
}

__attribute__((visibility("default"))) sword OCIEnvNlsCreate(void** envhpp, ub4, void*, void*, void*, void*,
                                                             size_t, void**, ub2, ub2) {
    *envhpp = new Handle(HENV);
    ++g_environments;
    return SUCCESS;
}

// How many environments the process holds: a test checks that the driver frees
// the one it made.
__attribute__((visibility("default"))) int fakeoci_live_environments() {
    return g_environments.load();
}

// How many handles and descriptors of any kind the process holds: a test checks
// that the driver frees what it allocates on every path.
__attribute__((visibility("default"))) int fakeoci_live_handles() {
    return g_handles.load();
}

// How the driver fetches: each OCIStmtFetch2 call with the rows it asked for,
// the rows it got and the prefetch rows of its statement at the time.
std::mutex g_fetchMutex;
std::vector<std::array<std::uint32_t, 3>> g_fetchCalls;

// Called by fetches that end normally, the short ones included. A fetch that stops with an error
// returns earlier and leaves no entry.
void noteFetch(std::uint32_t asked, std::uint32_t given, std::uint32_t prefetch) {
    std::lock_guard lock(g_fetchMutex);
    g_fetchCalls.push_back({asked, given, prefetch});
}

// Copies up to `max` calls as (asked, given, prefetch) triples into `out`, gives
// their count, and forgets them.
__attribute__((visibility("default"))) std::size_t fakeoci_take_fetch_calls(std::uint32_t* out,
                                                                            std::size_t max) {
    std::lock_guard lock(g_fetchMutex);
    // The output needs room for 3 * max numbers. Calls beyond max are forgotten with the rest:
    // with five recorded and max 3, nine numbers are written, 3 is returned and the list is empty.
    const std::size_t n = std::min(max, g_fetchCalls.size());
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = 0; k < 3; ++k)
            out[3 * i + k] = g_fetchCalls[i][k];
    g_fetchCalls.clear();
    return n;
}

// Makes the handles a caller allocates itself. Environments, binds and defines come from their own
// calls and are refused here.
__attribute__((visibility("default"))) sword OCIHandleAlloc(const void* parent, void** h, ub4 type, size_t,
                                                            void**) {
    if (!parent)
        return INVALID_HANDLE;
    switch (type) {
    case HERROR: *h = new Err; break;
    case HSERVER: *h = new Server; break;
    case HSESSION: *h = new Session; break;
    case HSVCCTX: *h = new Svc; break;
    case HSTMT: {
        auto* s = new Stmt;  // a REF CURSOR for an OUT bind
        s->id = g_nextId++;
        // Marked as a query at once, since there is no SQL text yet to judge by. It cannot be
        // described or fetched until OCIStmtExecute has opened it.
        s->kind = 1;
        *h = s;
        break;
    }
    default: return INVALID_HANDLE;
    }
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCIHandleFree(void* h, ub4) {
    auto* handle = static_cast<Handle*>(h);
    // The backend is told before the delete, while the id can still be read, and just for
    // statements that ran. Null passes through all the steps harmlessly.
    if (handle && handle->type == HSTMT && static_cast<Stmt*>(handle)->executed && backend())
        backend()->release(static_cast<Stmt*>(handle)->id);
    if (handle && handle->type == HENV)
        --g_environments;
    delete handle;
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCIDescriptorAlloc(const void*, void** d, ub4 type, size_t,
                                                                void**) {
    if (type == DLOB || type == DFILE) {
        *d = new Lob(type);
        return SUCCESS;
    }
    if (type != DTS && type != DTSTZ && type != DTSLTZ)
        return INVALID_HANDLE;
    *d = new DateTime(type);
    return SUCCESS;
}

// Frees timestamps and LOB locators, and also the column descriptors that OCIParamGet hands out.
__attribute__((visibility("default"))) sword OCIDescriptorFree(void* d, ub4) {
    delete static_cast<Handle*>(d);
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCIErrorGet(void* h, ub4 record, unsigned char*, sb4* code,
                                                         unsigned char* buf, ub4 size, ub4) {
    auto* e = static_cast<Err*>(h);
    // There is a single record, so a caller that loops over record numbers gets NO_DATA at the
    // second and stops.
    if (!e || e->type != HERROR || record != 1 || e->code == 0)
        return NO_DATA;
    *code = e->code;
    if (size) {
        // One byte is reserved for the closing NUL: with a size of 10 at most nine bytes of text
        // arrive. With size 0 the code alone is returned.
        size_t n = std::min<size_t>(e->message.size(), size - 1);
        std::memcpy(buf, e->message.data(), n);
        buf[n] = 0;
    }
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCIAttrSet(void* h, ub4 type, void* value, ub4 size, ub4 attr,
                                                        void* errhp) {
    auto* handle = static_cast<Handle*>(h);
    // The type the caller names must be the one the handle was made with; this check keeps the
    // casts below from reading a wrong structure.
    if (!handle || handle->type != type)
        return INVALID_HANDLE;
    if (type == HSVCCTX && attr == 6)
        static_cast<Svc*>(h)->server = static_cast<Server*>(value);
    else if (type == HSVCCTX && attr == 7)
        static_cast<Svc*>(h)->session = static_cast<Session*>(value);
    else if (type == HSESSION && attr == 22)
        static_cast<Session*>(h)->user.assign(static_cast<char*>(value), size);
    else if (type == HSESSION && attr == 23)
        static_cast<Session*>(h)->password.assign(static_cast<char*>(value), size);
    else if (type == HSTMT && attr == 11)  // the fake answers row by row anyway, but notes it
        static_cast<Stmt*>(h)->prefetch = *static_cast<ub4*>(value);
    else if (type == HBIND && attr == 32)
        static_cast<BindSlot*>(h)->form = *static_cast<ub1*>(value);
    else if (type == HDEFINE && attr == 32)
        static_cast<DefineSlot*>(h)->form = *static_cast<ub1*>(value);
    else
        return fail(errhp, 24315, "ORA-24315: illegal attribute type");
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCIAttrGet(const void* h, ub4 type, void* value, ub4* size,
                                                        ub4 attr, void* errhp) {
    auto* handle = static_cast<const Handle*>(h);
    if (!handle || handle->type != type)
        return INVALID_HANDLE;
    // Comes before the branches, so a refused attribute fails in the same way as one that no
    // branch knows.
    if (attr == g_refusedAttribute.load())
        return fail(errhp, 24315, "ORA-24315: illegal attribute type");
    if (type == HSTMT) {
        auto* s = static_cast<const Stmt*>(h);
        switch (attr) {
        // Each attribute is written in its own width (ub2 here, ub4 for the row counts), so the
        // caller's variable must have exactly that type.
        case 24: *static_cast<ub2*>(value) = s->kind; return SUCCESS;
        case 9: *static_cast<ub4*>(value) = s->rowCount; return SUCCESS;
        case 197: *static_cast<ub4*>(value) = s->rowsFetched; return SUCCESS;
        case 18:
            // The select list is known only once the statement ran: a REF
            // CURSOR the program left unopened was never executed.
            if (!s->executed)
                return notExecuted(errhp);
            *static_cast<ub4*>(value) = ub4(s->columns.size());
            return SUCCESS;
        case 129: *static_cast<ub2*>(value) = s->errorOffset; return SUCCESS;
        }
    } else if (type == HSESSION && attr == 484) {
        // Known from 12.1 on; a boolean the client reads off the handle. What
        // an older client does with it is not written down: here the worst,
        // success without an answer.
        if (g_clientMajor.load() < 12 || (g_clientMajor.load() == 12 && g_clientMinor.load() < 1))
            return SUCCESS;
        // Read from what the last round trip stored, with no call to the backend. Before the first
        // reply the value is -1, which is reported as an error and not as "no transaction".
        const int open = static_cast<const Session*>(h)->transaction.load();
        if (open < 0)
            return fail(errhp, 24315, "ORA-24315: illegal attribute type");
        *static_cast<int*>(value) = open;
        return SUCCESS;
    } else if (type == DPARAM) {
        const fakeoci::Column& c = static_cast<const Param*>(h)->column;
        switch (attr) {
        case 2: *static_cast<ub2*>(value) = c.dty; return SUCCESS;
        case 4:
            *static_cast<const char**>(value) = c.name.c_str();
            if (size)
                *size = ub4(c.name.size());
            return SUCCESS;
        case 1: *static_cast<ub2*>(value) = c.size; return SUCCESS;
        // A length in characters exists for types 1 and 96; other columns answer 0.
        case 286: *static_cast<ub2*>(value) = (c.dty == 1 || c.dty == 96) ? c.size : 0; return SUCCESS;
        case 5: *static_cast<sb2*>(value) = c.precision; return SUCCESS;
        case 6: *static_cast<sb1*>(value) = c.scale; return SUCCESS;
        case 7: *static_cast<ub1*>(value) = c.nullable ? 1 : 0; return SUCCESS;
        case 32: *static_cast<ub1*>(value) = c.charsetForm; return SUCCESS;
        }
    }
    return fail(errhp, 24315, "ORA-24315: illegal attribute type");
}

__attribute__((visibility("default"))) sword OCIServerAttach(void* srvhp, void* errhp,
                                                             const unsigned char* db, sb4 len, ub4) {
    auto* s = static_cast<Server*>(srvhp);
    s->database.assign(reinterpret_cast<const char*>(db), size_t(len));
    // A name with parentheses is taken for a full connect descriptor and must have as many closing
    // as opening ones: "(DESCRIPTION=(HOST=x)" has two against one and is not resolved. A plain
    // name passes, and the backend judges it at logon.
    if (s->database.find_first_of("()") != std::string::npos &&
        std::count(s->database.begin(), s->database.end(), '(') !=
            std::count(s->database.begin(), s->database.end(), ')'))
        return fail(errhp, 12154, "ORA-12154: TNS:could not resolve the connect identifier specified");
    if (!backend())
        return fail(errhp, 12541, "ORA-12541: TNS:no listener");
    s->attached = true;
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCIServerDetach(void* srvhp, void*, ub4) {
    static_cast<Server*>(srvhp)->attached = false;
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCISessionBegin(void* svchp, void* errhp, void* usrhp, ub4 credt,
                                                             ub4 mode) {
    auto* svc = static_cast<Svc*>(svchp);
    auto* u = static_cast<Session*>(usrhp);
    if (!svc->server || !svc->server->attached)
        return fail(errhp, 3114, "ORA-03114: not connected to ORACLE");
    fakeoci::Backend* b = backend();
    if (!b)
        return fail(errhp, 3114, "ORA-03114: not connected to ORACLE");
    // Each attempt gets a fresh id, and a failed one leaves begun as it was.
    u->id = g_nextId++;
    fakeoci::Error e = b->logon(u->id, svc->server->database, u->user, u->password, credt == 2, mode);
    // Overwritten once the backend has answered, whether or not it accepted the logon, so another
    // attempt must set the password attribute again.
    u->password.assign(u->password.size(), '\0');
    // An error marked as a warning still logs on: the session begins, and its text waits in the
    // error handle behind SUCCESS_WITH_INFO.
    if (e.code && !e.warning)
        return fail(errhp, e.code, e.message);
    u->begun = true;
    svc->session = u;
    if (e.warning) {
        static_cast<Err*>(errhp)->set(e);
        return SUCCESS_WITH_INFO;
    }
    return SUCCESS;
}

#ifndef FAKEOCI_WITHOUT_PASSWORD_CHANGE
// Only the authenticating form: the session handle on the service context is
// begun by the change. Without one the client has nothing to begin.
__attribute__((visibility("default"))) sword OCIPasswordChange(void* svchp, void* errhp, const unsigned char* user,
                                                               ub4 userLen, const unsigned char* oldPassword,
                                                               ub4 oldLen, const unsigned char* newPassword,
                                                               ub4 newLen, ub4 mode) {
    auto* svc = static_cast<Svc*>(svchp);
    // The session must already be set on the service context through OCIAttrSet. This differs from
    // OCISessionBegin, which receives the session as an argument and sets it there itself.
    if (!svc || svc->type != HSVCCTX || !svc->session || !(mode & 0x8))
        return INVALID_HANDLE;
    if (!svc->server || !svc->server->attached)
        return fail(errhp, 3114, "ORA-03114: not connected to ORACLE");
    fakeoci::Backend* b = backend();
    if (!b)
        return fail(errhp, 3114, "ORA-03114: not connected to ORACLE");
    // A NUL counted in a length would reach the server as part of the text.
    auto text = [](const unsigned char* p, ub4 n) { return std::string(reinterpret_cast<const char*>(p), n); };
    Session* u = svc->session;
    u->id = g_nextId++;
    std::string oldText = text(oldPassword, oldLen), newText = text(newPassword, newLen);
    fakeoci::Error e = b->changePassword(u->id, svc->server->database, text(user, userLen), oldText, newText, mode);
    // Both local copies are overwritten before the result is examined, so the error return below
    // leaves none behind.
    oldText.assign(oldText.size(), '\0');
    newText.assign(newText.size(), '\0');
    if (e.code && !e.warning)
        return fail(errhp, e.code, e.message);
    u->begun = true;
    if (e.warning) {
        static_cast<Err*>(errhp)->set(e);
        return SUCCESS_WITH_INFO;
    }
    return SUCCESS;
}
#endif

__attribute__((visibility("default"))) sword OCISessionEnd(void* svchp, void*, void* usrhp, ub4) {
    // Without a session argument the one on the service context is ended.
    auto* u = static_cast<Session*>(usrhp ? usrhp : static_cast<Svc*>(svchp)->session);
    if (u && u->begun && backend())
        backend()->logoff(u->id);
    // Clearing the flag keeps a second call from logging the same session off twice, and makes
    // later prepares and executions fail with ORA-03114.
    if (u)
        u->begun = false;
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCIStmtPrepare2(void* svchp, void** stmtp, void* errhp,
                                                             const unsigned char* text, ub4 len,
                                                             const unsigned char*, ub4, ub4, ub4) {
    auto* svc = static_cast<Svc*>(svchp);
    // Preparing needs a session that has begun but does not ask the backend, so a faulty statement
    // is reported by OCIStmtExecute and not here.
    if (!svc->session || !svc->session->begun)
        return fail(errhp, 3114, "ORA-03114: not connected to ORACLE");
    auto* s = new Stmt;
    s->id = g_nextId++;
    s->svc = svc;
    // The text is copied by its byte length, so the caller may free it after this call and no
    // closing NUL is needed.
    s->sql.assign(reinterpret_cast<const char*>(text), len);
    s->kind = statementKind(s->sql);
    *stmtp = s;
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCIStmtRelease(void* stmtp, void*, const unsigned char*, ub4,
                                                            ub4) {
    auto* s = static_cast<Stmt*>(stmtp);
    // The same order as in OCIHandleFree: the backend lets go of the cursor first, then the
    // statement goes with its bind and define slots.
    if (s->executed && backend())
        backend()->release(s->id);
    delete s;
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCIBindByName(void* stmtp, void** bindpp, void* errhp,
                                                           const unsigned char* name, sb4 nameLen,
                                                           void* value, sb4 size, ub2 dty, void* ind,
                                                           ub2* alen, ub2*, ub4, ub4*, ub4) {
    auto* s = static_cast<Stmt*>(stmtp);
    std::string n(reinterpret_cast<const char*>(name), size_t(nameLen));
    if (n.empty() || n[0] != ':')
        return fail(errhp, 1036, "ORA-01036: illegal variable name/number");
    // Both the name and the statement are compared in upper case, so :id binds a placeholder
    // written :ID.
    n = upper(n.substr(1));
    if (upper(s->sql).find(":" + n) == std::string::npos)
        return fail(errhp, 1036, "ORA-01036: illegal variable name/number");
    // A placeholder bound again takes the new buffers in place of the old.
    auto same = std::find_if(s->binds.begin(), s->binds.end(), [&](BindSlot* b) { return b->name == n; });
    if (same != s->binds.end()) {
        // The earlier bind handle is invalid from here on; the caller must use the one returned by
        // this call.
        delete *same;
        s->binds.erase(same);
    }
    auto* b = new BindSlot;
    b->name = n;
    b->data = static_cast<char*>(value);
    b->size = size;
    b->dty = dty;
    b->ind = static_cast<sb2*>(ind);
    b->alen = alen;
    s->binds.push_back(b);
    *bindpp = b;
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCIDefineByPos(void* stmtp, void** defnpp, void* errhp, ub4 pos,
                                                            void* value, sb4 size, ub2 dty, void* ind,
                                                            ub2* rlen, ub2* rcode, ub4 mode) {
    auto* s = static_cast<Stmt*>(stmtp);
    // The columns become known by executing, so defines come after OCIStmtExecute; before it any
    // position fails. Positions count from 1.
    if (pos < 1 || pos > s->columns.size())
        return fail(errhp, 1007, "ORA-01007: variable not in select list");
    if (s->defines.size() < s->columns.size())
        s->defines.resize(s->columns.size(), nullptr);
    // Defining a column again frees its old slot, along with the handle the caller was given for
    // it.
    delete s->defines[pos - 1];
    auto* d = new DefineSlot;
    d->data = static_cast<char*>(value);
    d->size = size;
    d->dty = dty;
    d->ind = static_cast<sb2*>(ind);
    d->rlen = rlen;
    d->rcode = rcode;
    // Such a column has no fixed buffer: OCIDefineDynamic must install a callback before the first
    // fetch, or that fetch fails.
    d->dynamic = (mode & 0x02) != 0;
    s->defines[pos - 1] = d;
    *defnpp = d;
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCIDefineDynamic(void* defnp, void* errhp, void* ctx,
                                                              sb4 (*callback)(void*, void*, ub4, void**,
                                                                              ub4**, ub1*, void**, ub2**)) {
    auto* d = static_cast<DefineSlot*>(defnp);
    if (!d || d->type != HDEFINE || !d->dynamic)
        return fail(errhp, 24343, "ORA-24343: user defined callback error");
    d->ctx = ctx;
    d->callback = callback;
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCIStmtExecute(void* svchp, void* stmtp, void* errhp, ub4 iters,
                                                            ub4, const void*, void*, ub4 mode) {
    auto* svc = static_cast<Svc*>(svchp);
    auto* s = static_cast<Stmt*>(stmtp);
    auto* err = static_cast<Err*>(errhp);
    fakeoci::Backend* b = backend();
    if (!b || !svc->session || !svc->session->begun)
        return fail(errhp, 3114, "ORA-03114: not connected to ORACLE");
    // Checked before the trip starts, so a refused call reaches neither the backend nor the
    // round-trip count.
    if (sword rc = gate(svc, errhp); rc != SUCCESS)
        return rc;
    RoundTrip trip(svc);
    // A query may pass 0, because execution delivers no rows and OCIStmtFetch2 brings them. For
    // other statements the number is how many sets of bind values to process.
    if (s->kind != 1 && iters == 0)
        return fail(errhp, 24333, "ORA-24333: zero iteration count");
    const int count = s->kind == 1 ? 1 : int(iters);
    std::vector<fakeoci::BindData> binds;
    // The caller's buffers are copied into cells, one for each iteration: with iters 3, each bind
    // contributes three. The list keeps the order of s->binds, which the write-back below depends
    // on.
    for (BindSlot* slot : s->binds) {
        fakeoci::BindData d;
        d.name = slot->name;
        d.dty = serverTypeOfBind(slot->dty);
        d.national = slot->form == 2;
        for (int i = 0; i < count; ++i)
            d.values.push_back(readBind(*slot, i));
        binds.push_back(std::move(d));
    }
    // The id is used again, so the result of the earlier execution must be released before the
    // backend opens a new one under it.
    if (s->executed)
        b->release(s->id);
    s->executed = true;
    s->done = false;
    s->rowsFetched = 0;
    s->errorOffset = 0;
    fakeoci::Result r = b->execute(svc->session->id, s->id, s->sql, binds, count);
    if (r.error.code && !r.error.warning) {
        // An unknown position is given as -1 and stored as 0, since the field is unsigned.
        s->errorOffset = ub2(r.error.offset < 0 ? 0 : r.error.offset);
        // As the client does: an array DML stopped by an error counts the rows
        // processed before it.
        s->rowCount = ub4(r.rowsAffected);
        err->set(r.error);
        return ERROR;
    }
    (void)mode;
    s->columns = r.columns;
    s->rowCount = ub4(r.rowsAffected);
    // The backend received the list by reference and puts output values into its cells. The loop
    // bounds hold even if it returns fewer binds or values than it was given.
    for (size_t k = 0; k < binds.size() && k < s->binds.size(); ++k) {
        BindSlot& slot = *s->binds[k];
        if (slot.dty == 116) {
            // The server opened the cursor for the query its value names.
            const fakeoci::Cell& c = binds[k].values.at(0);
            // The program left the cursor unopened. Its statement stays unexecuted, and describing
            // it gives ORA-24338.
            if (c.null)
                continue;
            Stmt* cursor = nullptr;
            // The bind buffer holds the statement handle that the driver got from OCIHandleAlloc.
            std::memcpy(&cursor, slot.data, sizeof cursor);
            if (!cursor || cursor->type != HSTMT)
                return fail(errhp, 1001, "ORA-01001: invalid cursor");
            // With the service context set, fetches from the cursor pass the same break checks and
            // count as round trips like those of a prepared query.
            cursor->svc = svc;
            cursor->sql = c.bytes;
            std::vector<fakeoci::BindData> none;
            fakeoci::Result opened = b->execute(svc->session->id, cursor->id, cursor->sql, none, 1);
            if (opened.error.code) {
                err->set(opened.error);
                return ERROR;
            }
            cursor->columns = opened.columns;
            cursor->executed = true;
            cursor->done = false;
            continue;
        }
        for (int i = 0; i < count && size_t(i) < binds[k].values.size(); ++i)
            writeBind(slot, i, binds[k].values[size_t(i)]);
    }
    // Reported after the write-back, so the caller has its output values along with the warning.
    if (r.error.warning) {
        err->set(r.error);
        return SUCCESS_WITH_INFO;
    }
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCIParamGet(const void* h, ub4, void* errhp, void** param,
                                                         ub4 pos) {
    auto* s = static_cast<const Stmt*>(h);
    if (!s->executed)
        return notExecuted(errhp);
    if (pos < 1 || pos > s->columns.size())
        return fail(errhp, 24334, "ORA-24334: no descriptor for this position");
    // Each call makes a new descriptor that belongs to the caller, who frees it with
    // OCIDescriptorFree.
    auto* p = new Param;
    p->column = s->columns[pos - 1];
    *param = p;
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCIStmtFetch2(void* stmtp, void* errhp, ub4 nrows, ub2, sb4,
                                                           ub4) {
    auto* s = static_cast<Stmt*>(stmtp);
    auto* err = static_cast<Err*>(errhp);
    // Set to 0 before the checks, so a refused fetch does not show the count of the one before.
    s->rowsFetched = 0;
    if (!s->executed)
        return notExecuted(errhp);
    if (s->kind != 1)
        return fail(errhp, 24374, "ORA-24374: define not done before fetch or execute and fetch");
    if (sword rc = gate(s->svc, errhp); rc != SUCCESS)
        return rc;
    RoundTrip trip(s->svc);
    // The error handle serves many calls, so a cut value noted by an earlier fetch must not colour
    // this one.
    err->truncated = false;
    fakeoci::Backend* b = backend();
    std::vector<fakeoci::Cell> row;
    // With 7 rows and nrows 10 the result is NO_DATA with 7 rows. With exactly 10 rows the first
    // call succeeds, and the end shows at the next one, which returns NO_DATA with none.
    while (s->rowsFetched < nrows && !s->done) {
        fakeoci::Error e;
        // False has two meanings: with a code it is an error, without one the end of the rows. On
        // an error rowsFetched still counts the rows stored before it.
        if (!b->fetch(s->id, row, e)) {
            if (e.code) {
                err->set(e);
                return ERROR;
            }
            s->done = true;
            break;
        }
        for (size_t c = 0; c < s->columns.size(); ++c) {
            DefineSlot* d = c < s->defines.size() ? s->defines[c] : nullptr;
            if (!d)
                return fail(errhp, 24374, "ORA-24374: define not done before fetch or execute and fetch");
            static const fakeoci::Cell null;
            // A row with fewer cells than there are columns reads as null in the rest.
            const fakeoci::Cell& value = c < row.size() ? row[c] : null;
            // National text keeps its characters just when the define was set to form 2 through
            // attribute 32. Otherwise it passes through the Latin-1 step, and 表 arrives as '?'.
            if (s->columns[c].charsetForm == 2 && d->form != 2 && !value.null) {
                fakeoci::Cell narrowed = value;
                narrowed.bytes = throughLatin1(value.bytes);
                if (!writeDefine(*d, s->columns[c].dty, int(s->rowsFetched), narrowed, err))
                    return ERROR;
            } else if (!writeDefine(*d, s->columns[c].dty, int(s->rowsFetched), value, err)) {
                return ERROR;
            }
        }
        ++s->rowsFetched;
    }
    noteFetch(nrows, s->rowsFetched, s->prefetch);
    // Tested before truncation, so a short batch with a cut value returns NO_DATA; the column's
    // return code still shows the cut.
    if (s->rowsFetched < nrows)
        return NO_DATA;
    return err->truncated ? SUCCESS_WITH_INFO : SUCCESS;
}

__attribute__((visibility("default"))) sword OCITransCommit(void* svchp, void* errhp, ub4) {
    auto* svc = static_cast<Svc*>(svchp);
    if (!backend() || !svc->session)
        return fail(errhp, 3114, "ORA-03114: not connected to ORACLE");
    if (sword rc = gate(svc, errhp); rc != SUCCESS)
        return rc;
    // The trip ends after the backend has committed, so the transaction state it stores is the one
    // that follows the commit. OCITransRollback works the same way.
    RoundTrip trip(svc);
    fakeoci::Error e = backend()->commit(svc->session->id);
    return e.code ? fail(errhp, e.code, e.message) : SUCCESS;
}

__attribute__((visibility("default"))) sword OCITransRollback(void* svchp, void* errhp, ub4) {
    auto* svc = static_cast<Svc*>(svchp);
    if (!backend() || !svc->session)
        return fail(errhp, 3114, "ORA-03114: not connected to ORACLE");
    if (sword rc = gate(svc, errhp); rc != SUCCESS)
        return rc;
    RoundTrip trip(svc);
    fakeoci::Error e = backend()->rollback(svc->session->id);
    return e.code ? fail(errhp, e.code, e.message) : SUCCESS;
}

#ifndef FAKEOCI_WITHOUT_BREAK
__attribute__((visibility("default"))) sword OCIBreak(void* h, void*) {
    auto* svc = static_cast<Svc*>(h);
    if (!svc || svc->type != HSVCCTX)
        return INVALID_HANDLE;
    ++svc->breaks;
    // The running count decides what the break does: with a call under way it cancels that call,
    // otherwise it waits for the next one that passes gate().
    if (svc->running.load() == 0) {
        svc->pendingBreak = true;
        return SUCCESS;
    }
    // Raised before the backend is told to cancel, so the connection already needs its reset when
    // the cancelled call returns. A held LOB read watches this same flag.
    svc->needsReset = true;
    if (backend() && svc->session)
        backend()->cancel(svc->session->id);
    return SUCCESS;
}
#endif

__attribute__((visibility("default"))) sword OCIReset(void* h, void*) {
    auto* svc = static_cast<Svc*>(h);
    if (!svc || svc->type != HSVCCTX)
        return INVALID_HANDLE;
    // After a break during a fetch, the next execution gets ORA-03127 until this call is made. It
    // also drops a break that was still waiting, so that one no longer ends a later call.
    ++svc->resets;
    svc->needsReset = false;
    svc->pendingBreak = false;
    return SUCCESS;
}

__attribute__((visibility("default"))) void OCIClientVersion(sword* major, sword* minor, sword* update,
                                                             sword* patch, sword* port) {
    *major = g_clientMajor.load();
    *minor = g_clientMinor.load();
    *update = 0;
    *patch = 0;
    *port = 0;
}

__attribute__((visibility("default"))) sword OCILobLocatorAssign(void*, void* errhp, const void* src,
                                                                 void** dst) {
    auto* from = static_cast<const Lob*>(src);
    // The target must already be an allocated locator; this call does not make one.
    if (!from || !dst || !*dst)
        return fail(errhp, 22275, "ORA-22275: invalid LOB locator specified");
    auto* to = static_cast<Lob*>(*dst);
    // The value is copied, so a later write to one locator does not show in the other. The copy
    // starts unopened, and a DFILE must be opened again before it is read.
    to->bytes = from->bytes;
    to->binary = from->binary;
    to->opened = false;
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCILobGetLength2(void* svchp, void* errhp, void* locp,
                                                              std::uint64_t* lenp) {
    auto* svc = static_cast<Svc*>(svchp);
    if (!svc->session || !svc->session->begun)
        return fail(errhp, 3114, "ORA-03114: not connected to ORACLE");
    auto* lob = static_cast<Lob*>(locp);
    *lenp = lob->binary ? lob->bytes.size() : utf16Length(lob->bytes);
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCILobRead2(void* svchp, void* errhp, void* locp,
                                                         std::uint64_t* byteAmt, std::uint64_t* charAmt,
                                                         std::uint64_t offset, void* buf, std::uint64_t bufl,
                                                         ub1 piece, void*, void*, ub2, ub1) {
    auto* svc = static_cast<Svc*>(svchp);
    if (!svc->session || !svc->session->begun)
        return fail(errhp, 3114, "ORA-03114: not connected to ORACLE");
    auto* lob = static_cast<Lob*>(locp);
    if (lob->type == DFILE && !lob->opened)
        return fail(errhp, 22289, "ORA-22289: cannot perform FILEREAD operation on an unopened file or LOB");
    // Offsets count from 1, and a read is made in one piece.
    if (piece != 0 || offset < 1)
        return fail(errhp, 24801, "ORA-24801: illegal parameter value in OCI lob function");
    RoundTrip trip(svc);
    if (g_holdLobReads.load()) {
        ++g_heldLobReads;
        // Ends in one of two ways: the test turns holding off and the read goes on, or a break
        // raises needsReset and the read fails. The short sleep keeps the wait from using a whole
        // processor.
        while (g_holdLobReads.load() && !svc->needsReset.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        --g_heldLobReads;
        if (svc->needsReset.load())
            return fail(errhp, 1013, "ORA-01013: user requested cancel of current operation");
    }
    size_t from = 0, to = 0;
    if (lob->binary) {
        // Offset 3 and amount 4 in a ten-byte value give the range from 2 up to but not including
        // 6. An offset past the end gives an empty range and a successful read of 0 bytes.
        from = std::min<size_t>(lob->bytes.size(), offset - 1);
        to = std::min<size_t>(lob->bytes.size(), from + *byteAmt);
    } else {
        // Walk characters from the offset; the amount counts characters.
        std::uint64_t ch = 0;
        size_t i = 0;
        // Steps from one character to the next by its lead byte. In "a表b", offset 2 and amount 1
        // give bytes 1 to 4, so three bytes are returned and the character amount is 1.
        auto next = [&](size_t k) {
            unsigned char c = static_cast<unsigned char>(lob->bytes[k]);
            return k + (c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4);
        };
        while (i < lob->bytes.size() && ch < offset - 1)
            i = next(i), ++ch;
        from = i;
        ch = 0;
        while (i < lob->bytes.size() && ch < *charAmt)
            i = next(i), ++ch;
        // A last character that is cut short would carry the index past the end of the value, so
        // it is pulled back.
        to = std::min(i, lob->bytes.size());
        *charAmt = ch;
    }
    if (to - from > bufl)
        return fail(errhp, 22165, "ORA-22165: the buffer is too small for the amount read");
    std::memcpy(buf, lob->bytes.data() + from, to - from);
    *byteAmt = to - from;
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCILobCreateTemporary(void* svchp, void* errhp, void* locp, ub2,
                                                                   ub1, ub1 lobtype, int, ub2) {
    auto* svc = static_cast<Svc*>(svchp);
    if (!svc->session || !svc->session->begun)
        return fail(errhp, 3114, "ORA-03114: not connected to ORACLE");
    auto* lob = static_cast<Lob*>(locp);
    if (!lob || lob->type != DLOB || (lobtype != 1 && lobtype != 2))
        return fail(errhp, 22275, "ORA-22275: invalid LOB locator specified");
    // The locator is used again in place: its earlier value goes, and the type asked for decides
    // whether it holds bytes (1) or text (2).
    lob->bytes.clear();
    lob->binary = lobtype == 1;
    lob->temporary = true;
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCILobFreeTemporary(void*, void* errhp, void* locp) {
    auto* lob = static_cast<Lob*>(locp);
    if (!lob->temporary)
        return fail(errhp, 22275, "ORA-22275: invalid LOB locator specified");
    lob->temporary = false;
    // Frees the value and not the locator, which remains allocated until OCIDescriptorFree.
    lob->bytes.clear();
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCILobWrite2(void* svchp, void* errhp, void* locp,
                                                          std::uint64_t* byteAmt, std::uint64_t*,
                                                          std::uint64_t offset, void* buf, std::uint64_t bufl,
                                                          ub1 piece, void*, void*, ub2, ub1) {
    auto* svc = static_cast<Svc*>(svchp);
    if (!svc->session || !svc->session->begun)
        return fail(errhp, 3114, "ORA-03114: not connected to ORACLE");
    auto* lob = static_cast<Lob*>(locp);
    // Only whole writes from the start, as the driver makes them.
    if (piece != 0 || offset != 1 || *byteAmt != bufl)
        return fail(errhp, 24801, "ORA-24801: illegal parameter value in OCI lob function");
    // Replaces the whole value instead of adding to it. The bytes are stored as given, so text
    // must already be UTF-8, as the length and read calls assume.
    lob->bytes.assign(static_cast<const char*>(buf), bufl);
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCILobFileOpen(void*, void* errhp, void* filep, ub1 mode) {
    auto* lob = static_cast<Lob*>(filep);
    if (lob->type != DFILE || mode != 1)
        return fail(errhp, 22275, "ORA-22275: invalid LOB locator specified");
    // Required before OCILobRead2 accepts a DFILE locator; OCILobFileClose takes the permission
    // away again.
    lob->opened = true;
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCILobFileClose(void*, void*, void* filep) {
    static_cast<Lob*>(filep)->opened = false;
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCIDateTimeGetDate(void*, void*, const void* dt, sb2* y, ub1* m,
                                                                ub1* d) {
    auto* t = static_cast<const DateTime*>(dt);
    *y = t->year;
    *m = t->month;
    *d = t->day;
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCIDateTimeGetTime(void*, void*, void* dt, ub1* h, ub1* mi,
                                                                ub1* s, ub4* f) {
    auto* t = static_cast<const DateTime*>(dt);
    *h = t->hour;
    *mi = t->minute;
    *s = t->second;
    *f = t->fsec;
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCIDateTimeGetTimeZoneOffset(void*, void* errhp, const void* dt,
                                                                          sb1* h, sb1* m) {
    auto* t = static_cast<const DateTime*>(dt);
    // A plain timestamp has no zone, so asking for one is an error and not an offset of 0.
    if (t->type == DTS)
        return fail(errhp, 1891, "ORA-01891: Datetime/Interval internal error");
    *h = t->tzh;
    *m = t->tzm;
    return SUCCESS;
}

__attribute__((visibility("default"))) sword OCIDateTimeConstruct(void*, void* errhp, void* dt, sb2 y, ub1 mo,
                                                                  ub1 d, ub1 h, ub1 mi, ub1 s, ub4 fsec,
                                                                  unsigned char* tz, size_t tzLen) {
    auto* t = static_cast<DateTime*>(dt);
    // The fields are stored without a range check, and before the zone text is examined, so they
    // are already changed when ORA-01857 is returned.
    t->year = y;
    t->month = mo;
    t->day = d;
    t->hour = h;
    t->minute = mi;
    t->second = s;
    t->fsec = fsec;
    t->tzh = t->tzm = 0;
    if (tz && tzLen) {
        // "+hh:mm" or "-hh:mm"
        std::string z(reinterpret_cast<char*>(tz), tzLen);
        if (z.size() != 6 || (z[0] != '+' && z[0] != '-') || z[3] != ':')
            return fail(errhp, 1857, "ORA-01857: not a valid time zone");
        int hh = std::stoi(z.substr(1, 2)), mm = std::stoi(z.substr(4, 2));
        // The sign goes to both parts: "-05:30" gives -5 and -30. For "-00:30" the hours are 0,
        // and the minutes alone carry the sign.
        t->tzh = sb1(z[0] == '-' ? -hh : hh);
        t->tzm = sb1(z[0] == '-' ? -mm : mm);
    }
    return SUCCESS;
}

}  // extern "C"
