#pragma once

#include <QString>

namespace pulpora::bench {

// A file in the shape of the Grand Comics Database's SQLite dump (the tables and columns
// of tests/fixtures/gcd/make_gcd_fixture.py) with `issues` issues, one series for every
// 13.3 of them and 2.5 stories an issue, their texts as long as the GCD's run: made once
// and kept in the build tree. 2,000,000 issues is the GCD's size.
QString gcdFile(int issues);

} // namespace pulpora::bench
