#pragma once
// The server behind the fake Oracle client library (libfakeclntsh.so). The fake
// plays the client's part of the Call Interface (handles, attributes, binds,
// defines, array fetch, error records, break and reset); what a server would
// answer it asks of a Backend that the test installs through the exported
// fakeoci_set_backend(). Only standard types cross the boundary.
//
// National text (NCHAR, NVARCHAR2) reaches the client intact only when the
// client asks for the national form; otherwise it passes through a database
// character set that holds only Latin-1, and other characters become '?'.
//
// Values travel in the server's own forms:
//   NUMBER (2)                 its bytes, exponent byte first, without length byte
//   DATE (12)                  seven bytes
//   TIMESTAMP (180, 181, 231)  the seven DATE bytes, the nanoseconds as four bytes
//                              (most significant first) and, with a zone, the
//                              offset's hours and minutes as two signed bytes
//   BINARY_FLOAT/DOUBLE        a native double (8 bytes)
//   RAW, LONG RAW, BLOB        the bytes
//   REF CURSOR (116)           OUT only: the text of the query the server opens
//                              the cursor for (the fake then runs that query
//                              through execute() as the cursor's statement)
//   everything else            UTF-8 text

#include <cstdint>
#include <string>
#include <vector>

namespace fakeoci {

struct Error {
    int code = 0;  // 0: no error
    std::string message;
    int offset = -1;
    // logon: the session begins, with this as its warning; execute: the
    // statement succeeds with this information (OCI_SUCCESS_WITH_INFO)
    bool warning = false;
};

struct Cell {
    bool null = true;
    std::string bytes;
};

struct Column {
    std::string name;
    std::uint16_t dty = 1;
    std::uint16_t size = 0;
    std::int16_t precision = 0;
    std::int8_t scale = 0;
    bool nullable = true;
    std::uint8_t charsetForm = 1;  // 2: national character set
};

// One bind of an execution: its name (upper case, without colon), the server
// type of its values (2, 12, 180, 181, 101, 23, 116 or 1) and one value per
// iteration. The backend may replace the values (OUT binds); the fake writes
// them back into the caller's buffers.
struct BindData {
    std::string name;
    std::uint16_t dty = 1;
    bool national = false;  // bound with the national character set form
    std::vector<Cell> values;
};

struct Result {
    Error error;
    bool query = false;
    std::vector<Column> columns;
    std::int64_t rowsAffected = 0;
};

class Backend {
public:
    virtual ~Backend() = default;
    // mode: the privilege bits of the logon; external: OS authentication.
    virtual Error logon(int session, const std::string& database, const std::string& user,
                        const std::string& password, bool external, std::uint32_t mode) = 0;
    // A logon that changes the password as it begins the session
    // (OCIPasswordChange): user and passwords as the call gave them, mode its
    // mode bits. Unless told otherwise the server has no such account.
    virtual Error changePassword(int session, const std::string& database, const std::string& user,
                                 const std::string& oldPassword, const std::string& newPassword,
                                 std::uint32_t mode) {
        (void)session, (void)database, (void)user, (void)oldPassword, (void)newPassword, (void)mode;
        return {1017, "ORA-01017: invalid username/password; logon denied", -1, false};
    }
    virtual void logoff(int session) = 0;
    virtual Result execute(int session, int statement, const std::string& sql, std::vector<BindData>& binds,
                           int iterations) = 0;
    // The next row of the statement's result into `row` (which holds the cells
    // of the previous row, to be overwritten); false at the end. A failed fetch
    // sets `error`.
    virtual bool fetch(int statement, std::vector<Cell>& row, Error& error) = 0;
    virtual void release(int statement) = 0;
    virtual Error commit(int session) = 0;
    virtual Error rollback(int session) = 0;
    // From another thread, while a call of the session runs.
    virtual void cancel(int session) = 0;
    // Whether the session holds an open transaction, asked at the end of each
    // round trip of the session (the client keeps the answer on the session
    // handle, as it keeps what each reply says): 1 open, 0 not, -1 the server
    // does not say (the attribute is then refused with ORA-24315).
    virtual int transactionInProgress(int session) {
        (void)session;
        return -1;
    }
};

}  // namespace fakeoci

extern "C" {
// Installs the backend (nullptr: none; every logon then fails with ORA-12541).
void fakeoci_set_backend(fakeoci::Backend* backend);
// Makes OCIAttrGet answer the attribute (0: none) as one the library does not
// know, with ORA-24315.
void fakeoci_refuse_attribute(std::uint32_t attribute);
// The version OCIClientVersion gives (19.3 unless told).
void fakeoci_set_client_version(int major, int minor);
// Round trips made to the server since the library was loaded.
long fakeoci_round_trips();
}
