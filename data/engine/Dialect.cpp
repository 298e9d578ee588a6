#include "data/engine/Dialect.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <sqlite3.h>

#include <optional>
#include <vector>

namespace pulpora {

namespace {
// The messages of this file, translatable like the windows'.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Dialect)
};

char32_t fold(char32_t c) {
    if (c < 0x80) // most text is ASCII: no table look-up
        return (c >= U'A' && c <= U'Z') ? c + (U'a' - U'A') : c;
    return QChar::toCaseFolded(c);
}

// One pattern item matches exactly one character, except a run.
struct Item {
    enum Kind { Literal, Any, Digit, List, Run } kind = Literal;
    char32_t ch = 0;
    bool negated = false;
    std::vector<std::pair<char32_t, char32_t>> ranges;

    bool matches(char32_t c) const {
        switch (kind) {
        case Literal:
            return fold(c) == ch;
        case Any:
            return true;
        case Digit:
            return c >= U'0' && c <= U'9';
        case List: {
            const char32_t f = fold(c);
            bool in = false;
            for (const auto& [lo, hi] : ranges)
                in = in || (f >= lo && f <= hi) || (c >= lo && c <= hi);
            return in != negated;
        }
        case Run:
            break;
        }
        return false;
    }
};

// A pattern ready to match, or why it cannot be; positions count code points.
struct Compiled {
    std::vector<Item> items;
    bool valid = true;
    size_t start = 0;
    size_t length = 0;
    QString message;
};

QString characters(const std::vector<char32_t>& p, size_t from, size_t count) {
    return QString::fromUcs4(p.data() + from, qsizetype(count));
}

Compiled invalid(const std::vector<char32_t>& p, size_t start, size_t length, const QString& why) {
    Compiled c;
    c.valid = false;
    c.start = start;
    c.length = length;
    c.message = Tr::tr("The pattern \"%1\" is not valid: %2").arg(characters(p, 0, p.size()), why);
    return c;
}

Compiled compile(const std::vector<char32_t>& p) {
    Compiled out;
    for (size_t i = 0; i < p.size(); ++i) {
        Item item;
        switch (p[i]) {
        case U'*':
            item.kind = Item::Run;
            break;
        case U'?':
            item.kind = Item::Any;
            break;
        case U'#':
            item.kind = Item::Digit;
            break;
        case U'[': {
            size_t j = i + 1;
            if (j < p.size() && p[j] == U'!') {
                item.negated = true;
                ++j;
            }
            size_t close = j;
            while (close < p.size() && p[close] != U']')
                ++close;
            if (close >= p.size())
                return invalid(p, i, p.size() - i,
                               Tr::tr("the \"[\" at character %1 has no \"]\" to close its "
                                      "list. To look for a \"[\" itself, write \"[[]\".")
                                   .arg(i + 1));
            if (close == j) { // "[]" is nothing at all; "[!]" is any one character
                i = close;
                if (!item.negated)
                    continue;
                item.kind = Item::Any;
                break;
            }
            item.kind = Item::List;
            for (; j < close; ++j) {
                if (j + 2 < close && p[j + 1] == U'-') {
                    // Compared without regard to case, as the list matches.
                    if (fold(p[j]) > fold(p[j + 2]))
                        return invalid(p, j, 3,
                                       Tr::tr("the range \"%1\" runs backwards. Write it as "
                                              "\"%2\".")
                                           .arg(characters(p, j, 3), characters(p, j + 2, 1) +
                                                                         QLatin1Char('-') +
                                                                         characters(p, j, 1)));
                    item.ranges.emplace_back(fold(p[j]), fold(p[j + 2]));
                    j += 2;
                } else {
                    item.ranges.emplace_back(fold(p[j]), fold(p[j]));
                }
            }
            i = close;
            break;
        }
        default:
            item.ch = fold(p[i]);
            break;
        }
        out.items.push_back(std::move(item));
    }
    return out;
}

std::vector<char32_t> codePoints(QStringView s) {
    std::vector<char32_t> out;
    out.reserve(static_cast<size_t>(s.size()));
    for (char32_t c : s.toUcs4())
        out.push_back(c);
    return out;
}

bool matchItems(const std::vector<Item>& items, const std::vector<char32_t>& v) {
    size_t pi = 0, vi = 0;
    std::optional<size_t> runAt;
    size_t runFrom = 0;
    while (vi < v.size()) {
        if (pi < items.size() && items[pi].kind == Item::Run) {
            runAt = pi++;
            runFrom = vi;
        } else if (pi < items.size() && items[pi].matches(v[vi])) {
            ++pi;
            ++vi;
        } else if (runAt) { // let the last run take one more character
            pi = *runAt + 1;
            vi = ++runFrom;
        } else {
            return false;
        }
    }
    while (pi < items.size() && items[pi].kind == Item::Run)
        ++pi;
    return pi == items.size();
}

// The engine's UTF-8 decoded into `out`, which is reused from row to row; a malformed
// sequence stands for U+FFFD.
void decodeUtf8(const unsigned char* s, int n, std::vector<char32_t>& out) {
    out.clear();
    for (int i = 0; i < n;) {
        const unsigned char lead = s[i];
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        const int extra = (lead >> 5) == 0x6    ? 1
                          : (lead >> 4) == 0xE  ? 2
                          : (lead >> 3) == 0x1E ? 3
                                                : 0;
        char32_t c = lead & (0x3F >> extra);
        bool ok = extra > 0 && i + extra < n;
        for (int k = 1; ok && k <= extra; ++k) {
            ok = (s[i + k] >> 6) == 0x2;
            c = (c << 6) | (s[i + k] & 0x3F);
        }
        out.push_back(ok ? c : char32_t(0xFFFD));
        i += ok ? extra + 1 : 1;
    }
}

QString textArg(sqlite3_value* v) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                             sqlite3_value_bytes(v));
}

// The compiled pattern is kept for the statement, since LIKE passes the same one each row.
void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argc < 2 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* compiled = static_cast<const Compiled*>(sqlite3_get_auxdata(ctx, 0));
    Compiled local;
    if (compiled == nullptr) {
        local = compile(codePoints(textArg(argv[0])));
        compiled = &local;
        sqlite3_set_auxdata(ctx, 0, new Compiled(local),
                            [](void* p) { delete static_cast<Compiled*>(p); });
    }
    // An invalid pattern fails the statement even on an empty value.
    if (!compiled->valid) {
        sqlite3_result_error(ctx, compiled->message.toUtf8().constData(), -1);
        return;
    }
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    thread_local std::vector<char32_t> value;
    decodeUtf8(sqlite3_value_text(argv[1]), sqlite3_value_bytes(argv[1]), value);
    sqlite3_result_int(ctx, matchItems(compiled->items, value) ? 1 : 0);
}

// The UTF-16 offset of a code point.
qsizetype utf16Offset(QStringView s, size_t codePoint) {
    qsizetype at = 0;
    for (size_t n = 0; n < codePoint && at < s.size(); ++n)
        at += (s[at].isHighSurrogate() && at + 1 < s.size() && s[at + 1].isLowSurrogate()) ? 2 : 1;
    return at;
}

} // namespace

std::optional<PatternProblem> patternProblem(QStringView pattern) {
    const Compiled compiled = compile(codePoints(pattern));
    if (compiled.valid)
        return std::nullopt;
    const qsizetype start = utf16Offset(pattern, compiled.start);
    return PatternProblem{start, utf16Offset(pattern, compiled.start + compiled.length) - start,
                          compiled.message};
}

std::optional<bool> likeMatch(QStringView pattern, QStringView value) {
    const Compiled compiled = compile(codePoints(pattern));
    if (!compiled.valid)
        return std::nullopt;
    return matchItems(compiled.items, codePoints(value));
}

void registerDialect(sqlite3* db) {
    for (int args : {2, 3})
        sqlite3_create_function(db, "like", args,
                                SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                likeFunction, nullptr, nullptr);
}

} // namespace pulpora
