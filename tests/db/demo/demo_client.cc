// A stand-in Oracle client library with a small server inside, for trying the
// whole program by hand where no Oracle server is: the fake client library with
// a backend that installs itself when the library is loaded. Point the program
// at it with ORACLE_HOME=<build>/demo-home.
//
// What the server does:
// - Any user logs on with any password except "wrong" (ORA-01017) and
//   "expired" (ORA-28001, the password has expired). A logon that changes the
//   password logs on unless the new one is "reused" (ORA-28007) or "weak"
//   (ORA-28003); the old one is checked as a logon checks it.
// - A query naming DEMO_ROWS answers ID, NAME, NOTE, CREATED: 2,000 rows, or N
//   rows for DEMO_ROWS_N (up to ten million, made as they are fetched).
// - A query naming DEMO_FAIL fails with ORA-00942 at that name.
// - DBMS_SESSION.SLEEP(n) or DBMS_LOCK.SLEEP(n) takes n seconds; a cancel ends
//   it at once with ORA-01013.
// - A statement matching the regular expression QZO_DEMO_SLOW (any case) first
//   waits QZO_DEMO_SLOW_SECONDS (30 by default), as a sleep does: a window's
//   longest call can be made long enough to press Esc during it.
// - Any other query answers no rows; any other statement affects one row when
//   it is DML, none otherwise.
// - Every statement, commit and rollback is written to QZO_DEMO_LOG when set.

#include "db/fake_oci/fake_oci_backend.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

extern "C" void fakeoci_set_backend(fakeoci::Backend* backend);

namespace {

// NUMBER in the server's form (exponent byte, then base-100 digits plus one),
// for the non-negative whole numbers the demo needs.
std::string numberBytes(std::uint64_t n) {
    if (n == 0)
        return std::string(1, char(0x80));
    std::vector<int> digits;
    for (; n > 0; n /= 100)
        digits.insert(digits.begin(), int(n % 100));
    const int exponent = int(digits.size()) - 1;
    while (digits.back() == 0)
        digits.pop_back();
    std::string out(1, char(0xC1 + exponent));
    for (const int d : digits)
        out += char(d + 1);
    return out;
}

std::string dateBytes(int year, int month, int day, int hour, int minute, int second) {
    const char b[7] = {char(year / 100 + 100), char(year % 100 + 100), char(month),     char(day),
                       char(hour + 1),         char(minute + 1),       char(second + 1)};
    return std::string(b, 7);
}

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

bool isQuery(const std::string& sql) {
    const auto start = sql.find_first_not_of(" \t\r\n(");
    if (start == std::string::npos)
        return false;
    const std::string word = upper(sql.substr(start, 6));
    return word.rfind("SELECT", 0) == 0 || word.rfind("WITH", 0) == 0;
}

bool isDml(const std::string& sql) {
    const auto start = sql.find_first_not_of(" \t\r\n");
    if (start == std::string::npos)
        return false;
    const std::string word = upper(sql.substr(start, 6));
    return word == "INSERT" || word == "UPDATE" || word == "DELETE" || word.rfind("MERGE", 0) == 0;
}

struct Cursor {
    std::int64_t rows = 0;
    std::int64_t next = 0;
    bool demo = false;
    std::vector<std::string> values;  // one text column, one row each
};

// The dictionary answers a logon reads: a 19c instance ORCL, the user's own
// schema and a few others.
std::vector<std::string> dictionaryAnswer(const std::string& text, const std::string& user) {
    if (text.find("FROM V$INSTANCE") != std::string::npos)
        return {"ORCL"};
    if (text.find("PRODUCT_COMPONENT_VERSION") != std::string::npos)
        return {"19.0.0.0.0"};
    if (text.find("USERENV', 'SID'") != std::string::npos)
        return {"123"};
    if (text.find("COUNT(*) FROM USER_ROLE_PRIVS") != std::string::npos)
        return {"0"};
    if (text.find("USERNAME FROM USER_USERS") != std::string::npos)
        return {user};
    if (text.find("USERNAME FROM ALL_USERS") != std::string::npos) {
        std::vector<std::string> users{"HR", "PUBLIC", "SYS", "SYSTEM", user};
        std::sort(users.begin(), users.end());
        users.erase(std::unique(users.begin(), users.end()), users.end());
        return users;
    }
    return {};
}

class DemoBackend : public fakeoci::Backend {
public:
    DemoBackend() {
        if (const char* path = std::getenv("QZO_DEMO_LOG"))
            m_log = std::fopen(path, "a");
        if (const char* slow = std::getenv("QZO_DEMO_SLOW"); slow && *slow) {
            m_slow = std::regex(slow, std::regex::ECMAScript | std::regex::icase);
            m_hasSlow = true;
        }
        if (const char* seconds = std::getenv("QZO_DEMO_SLOW_SECONDS"))
            m_slowSeconds = std::max(1, std::atoi(seconds));
    }

    fakeoci::Error logon(int session, const std::string& database, const std::string& user,
                         const std::string& password, bool, std::uint32_t mode) override {
        log("LOGON " + user + "@" + database + " mode " + std::to_string(mode));
        if (password == "wrong")
            return {1017, "ORA-01017: invalid username/password; logon denied"};
        if (password == "expired")
            return {28001, "ORA-28001: the password has expired"};
        return begin(session, user);
    }
    fakeoci::Error changePassword(int session, const std::string& database, const std::string& user,
                                  const std::string& oldPassword, const std::string& newPassword,
                                  std::uint32_t mode) override {
        log("PASSWORD CHANGE " + user + "@" + database + " mode " + std::to_string(mode));
        if (oldPassword == "wrong")
            return {1017, "ORA-01017: invalid username/password; logon denied"};
        if (newPassword == "reused")
            return {28007, "ORA-28007: the password cannot be reused"};
        if (newPassword == "weak")
            return {28003, "ORA-28003: password verification for the specified password failed"};
        return begin(session, user);
    }
    void logoff(int session) override {
        log("LOGOFF");
        std::lock_guard lock(m_mutex);
        m_cancelled.erase(session);
        m_users.erase(session);
    }

    fakeoci::Result execute(int session, int statement, const std::string& sql,
                            std::vector<fakeoci::BindData>&, int iterations) override {
        log(sql);
        fakeoci::Result result;
        const std::string text = upper(sql);
        static const std::regex sleep(R"(DBMS_(SESSION|LOCK)\.SLEEP\s*\(\s*(\d+))");
        std::smatch m;
        if (std::regex_search(text, m, sleep)) {
            result.error = sleepFor(session, std::stoi(m[2].str()));
            return result;
        }
        if (m_hasSlow && std::regex_search(sql, m_slow)) {
            result.error = sleepFor(session, m_slowSeconds);
            if (result.error.code)
                return result;
        }
        if (const auto at = text.find("DEMO_FAIL"); at != std::string::npos) {
            result.error = {942, "ORA-00942: table or view does not exist", int(at)};
            return result;
        }
        if (!isQuery(sql)) {
            result.rowsAffected = isDml(sql) ? iterations : 0;
            return result;
        }
        result.query = true;
        auto cursor = std::make_shared<Cursor>();
        static const std::regex demo(R"(DEMO_ROWS(_(\d{1,8}))?)");
        if (std::regex_search(text, m, demo)) {
            cursor->demo = true;
            cursor->rows = m[2].matched ? std::min<std::int64_t>(std::stoll(m[2].str()), 10000000) : 2000;
            result.columns = {{"ID", 2, 22, 10, 0, false, 1},
                              {"NAME", 1, 40, 0, 0, true, 1},
                              {"NOTE", 1, 200, 0, 0, true, 1},
                              {"CREATED", 12, 7, 0, 0, true, 1}};
        } else {
            std::lock_guard lock(m_mutex);
            cursor->values = dictionaryAnswer(text, m_users[session]);
            result.columns = {{"DUMMY", 1, 30, 0, 0, true, 1}};
        }
        std::lock_guard lock(m_mutex);
        m_cursors[statement] = cursor;
        return result;
    }

    bool fetch(int statement, std::vector<fakeoci::Cell>& row, fakeoci::Error&) override {
        std::shared_ptr<Cursor> cursor;
        {
            std::lock_guard lock(m_mutex);
            const auto it = m_cursors.find(statement);
            if (it == m_cursors.end())
                return false;
            cursor = it->second;
        }
        if (!cursor->demo) {
            if (size_t(cursor->next) >= cursor->values.size())
                return false;
            row.assign(1, {false, cursor->values[size_t(cursor->next++)]});
            return true;
        }
        if (cursor->next >= cursor->rows)
            return false;
        const std::int64_t n = ++cursor->next;
        static const char* const names[] = {"山田 太郎", "佐藤 花子", "Smith", "O'Brien", "鈴木 一郎"};
        row.assign(4, {});
        row[0] = {false, numberBytes(std::uint64_t(n))};
        row[1] = {false, names[n % 5]};
        if (n % 7 != 0)
            row[2] = {false, "備考 " + std::to_string(n)};
        row[3] = {false, dateBytes(2026, int(n % 12) + 1, int(n % 28) + 1, int(n % 24), int(n % 60), 0)};
        return true;
    }

    void release(int statement) override {
        std::lock_guard lock(m_mutex);
        m_cursors.erase(statement);
    }
    fakeoci::Error commit(int) override {
        log("COMMIT");
        return {};
    }
    fakeoci::Error rollback(int) override {
        log("ROLLBACK");
        return {};
    }
    void cancel(int session) override {
        log("CANCEL");
        std::lock_guard lock(m_mutex);
        if (const auto it = m_cancelled.find(session); it != m_cancelled.end())
            it->second->store(true);
    }

private:
    // The session of a logon that was let in.
    fakeoci::Error begin(int session, const std::string& user) {
        std::lock_guard lock(m_mutex);
        m_cancelled[session] = std::make_shared<std::atomic<bool>>(false);
        m_users[session] = upper(user);
        return {};
    }
    fakeoci::Error sleepFor(int session, int seconds) {
        std::shared_ptr<std::atomic<bool>> cancelled;
        {
            std::lock_guard lock(m_mutex);
            if (const auto it = m_cancelled.find(session); it != m_cancelled.end())
                cancelled = it->second;
        }
        if (cancelled)
            cancelled->store(false);  // a cancel between calls stops nothing
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (cancelled && cancelled->exchange(false))
                return {1013, "ORA-01013: user requested cancel of current operation"};
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return {};
    }
    void log(const std::string& line) {
        if (!m_log)
            return;
        std::lock_guard lock(m_logMutex);
        std::fprintf(m_log, "%s\n", line.c_str());
        std::fflush(m_log);
    }

    std::mutex m_mutex;
    std::map<int, std::shared_ptr<Cursor>> m_cursors;
    std::map<int, std::shared_ptr<std::atomic<bool>>> m_cancelled;
    std::map<int, std::string> m_users;
    std::mutex m_logMutex;
    std::FILE* m_log = nullptr;
    std::regex m_slow;
    bool m_hasSlow = false;
    int m_slowSeconds = 30;
};

// Installed as the library loads; lives as long as the process.
const bool g_installed = [] {
    fakeoci_set_backend(new DemoBackend);
    return true;
}();

}  // namespace
