/*
 * Grows broken parser inputs out of good ones. Next copies an entry of the pool, damages it at
 * random places one or more times and cuts it to a bound; the caller hands back through Keep
 * whatever deserves further damage. The pool is the state they share: the samples stand in front
 * and are not overwritten, the kept inputs follow. All choices draw on one generator, so in one
 * build the same samples, seed and order of calls give the same inputs.
 */
#include "tests/soak/Mutator.h"

using namespace std::literals;

namespace soak {
namespace {

constexpr std::size_t kMostKept = 200;
// More than a frame holds.
constexpr std::size_t kLongestInput = 40'000;
constexpr std::size_t kLongestKept = 20'000;

// clang-format off
constexpr std::string_view kValues[] = {
    "0", "1", "2", "5", "6", "37", "-1", "255", "2147483647", "-2147483648", "2147483648", "9223372036854775808",
    "0.5", "-0", "1e38", "1e39", "1e-60", "nan", "inf", "+", " 1 ", "", "null", "true", "[]", "[null]", "[0]", "[[]]",
    "{}", "[{}]", R"("")", R"("\u0000")", R"("\ud800")", R"("{0}%s")", R"({"$values":[1]})", R"({"$type":1})",
    R"("0001-01-01 00:00:00")", R"("9999-12-31 23:59:59")"};
constexpr std::string_view kMarks[] = {
    ",", ":", "|", "\"", "\\", "[", "]", "{", "}", "=", "\n", "\r\n", "\0"sv, "\xEF\xBB\xBF", "\xFF\xFE", "\xC0\x80",
    "\xF4\x90", "\xFF\x7F", "\xFC\x7F", "\x0C\x00"sv, "\xFF\xFF\xFF\xFF", "\x00\x00\x00\x80"sv};
// clang-format on

}  // namespace

// At least one sample is needed, since Below takes a remainder by the count. The count is read
// from the pool, as the argument has been moved from by then.
Mutator::Mutator(std::vector<std::string> samples, std::uint64_t seed)
    : pool(std::move(samples)), sampleCount(pool.size()), random(seed) {}

std::string Mutator::Next() {
    // Half the draws are among the samples alone, so that a full pool does not crowd them out.
    // With 10 samples and 200 kept inputs, a sample still comes up about 52 times in 100.
    std::string text = pool[Below(Below(2) == 0 ? sampleCount : pool.size())];
    do {
        Damage(text);
    } while (Below(2) == 0);
    return text.substr(0, kLongestInput);
}

void Mutator::Keep(std::string input) {
    if (input.size() > kLongestKept) return;
    if (pool.size() < sampleCount + kMostKept) return pool.push_back(std::move(input));
    // Once 200 are kept, a new one takes the place of a random kept one, at sampleCount + 0 to
    // 199, past the samples.
    pool[sampleCount + Below(kMostKept)] = std::move(input);
}

void Mutator::Damage(std::string& text) {
    // It may equal the length, which insert, replace and erase accept as the end of the text.
    const std::size_t at = Below(text.size() + 1);
    const std::string_view mark = kMarks[Below(std::size(kMarks))];
    switch (Below(16)) {
        case 0: text.replace(at, 1, 1, static_cast<char>(random.Next())); break;
        case 1: text.replace(at, mark.size(), mark); break;
        case 2: text.insert(at, mark); break;
        case 3: text.erase(at, 1 + Below(32)); break;
        case 4: text.resize(at); break;
        case 5: text.insert(at, Stretch()); break;
        // The bound is itself random, a power of two from 2 to 32,768, so short runs are common
        // and long ones still occur.
        case 6: text.insert(at, Below(std::size_t{2} << Below(15)), mark.front()); break;
        case 7:
        case 8:
            // A list's element or a record's member goes.
            if (const std::size_t comma = text.find(',', at); comma != text.npos) {
                // From 0 in "[1,2,3]" the comma at 2 goes with all before the one at 4, leaving
                // "[1,3]". With no separator after it, the rest of the text goes.
                text.erase(comma, text.find_first_of(",]}\n", comma + 1) - comma);
            }
            break;
        default: ReplaceValue(text, at, kValues[Below(std::size(kValues))]);
    }
}

void Mutator::ReplaceValue(std::string& text, std::size_t from, std::string_view with) {
    const std::size_t before = text.find_first_of(":,[|", from);
    if (before == text.npos) return;
    const std::size_t start = before + 1;
    const char opening = text[start];
    // A list goes up to its first closing bracket. Without one, npos + 1 is 0 and the length below
    // wraps to a huge number, which replace cuts at the end of the text.
    const std::size_t end = opening == '[' ? text.find(']', start) + 1 : text.find_first_of(",]}|\n", start);
    text.replace(start, end - start, with);
}

std::string Mutator::Stretch() {
    const std::string& other = pool[Below(pool.size())];
    return other.substr(Below(other.size() + 1), Below(200));
}

std::size_t Mutator::Below(std::size_t count) {
    return random.Next() % count;
}

}  // namespace soak
