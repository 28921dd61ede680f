#pragma once
// Server releases as the connection window numbers them. DBVer is
// major*10000 + minor*100 + third (19.3.0 is 190300); DBVerEx is
// major*1000000 + minor*10000 + third*100 + fourth (12.1.0.2 is 12010002).
// Compare a connection's version through these names, never through bare numbers.

namespace qzo::app::release {

// DBVer values.
inline constexpr int kOracle7_2 = 70200;    // 7.2
inline constexpr int kOracle8 = 80000;      // 8.0
inline constexpr int kOracle8_1 = 80100;    // 8.1 (Java in the database)
inline constexpr int kOracle8_1_7 = 80107;  // 8.1.7 (STATSPACK)
inline constexpr int kOracle9 = 90000;      // 9.0 (character length semantics)
// Written as 92000 where 9.2.0 was meant. As a DBVer it reads 9.20.0, so the
// gates that use it (subpartitions, composite range partitions) open from 10g on;
// the lists and queries behind them were fixed with that value.
inline constexpr int kOracle9_20 = 92000;
inline constexpr int kOracle10 = 100000;    // 10g (recycle bin, Data Pump)
inline constexpr int kOracle11 = 110000;    // 11g
inline constexpr int kOracle12 = 120000;    // 12c (container databases)
inline constexpr int kOracle12_1 = 120100;  // 12.1
inline constexpr int kOracle19 = 190000;    // 19c (real-time SQL monitor)
inline constexpr int kOracle21 = 210000;    // 21c (JSON type, blockchain tables)

// DBVerEx values.
inline constexpr int kOracle9_2_0_3Ex = 9020003;    // 9.2.0.3 (table compression)
inline constexpr int kOracle12_1_0_2Ex = 12010002;  // 12.1.0.2 (In-Memory)
inline constexpr int kOracle19Ex = 19000000;        // 19c

// True when a DBVer is at least the given release.
constexpr bool AtLeast(int dbVer, int release) {
    return dbVer >= release;
}

}  // namespace qzo::app::release
