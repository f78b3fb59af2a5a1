#include "flashcards/compound_file.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/number_form.h"
#include "console/text.h"

namespace vantorel::flashcards {
namespace {

constexpr int max_compounds = 500;
constexpr int max_cells = 83;

/// All 250 numbers of a card fit on a line of 1,000 characters. A text line may be longer: only
/// its first `card_text_width` characters are kept.
constexpr std::size_t longest_line = 4096;

/// The codes above those of the symbols are spare: they are accepted and draw nothing.
constexpr int highest_spare_code = 20;

/// Reads numbers, however they are spread over lines, and whole lines of text.
class Scanner {
public:
    explicit Scanner(InputFile& file) : file_{file} {}

    /// Whether anything but delimiters and empty lines is left.
    bool more_fields() {
        while (rest_.find_first_not_of(delimiters) == std::string_view::npos) {
            const auto line = next_line();
            if (!line) return false;
            if (line->is_cut) {
                fail("numbers on a line of at most " + std::to_string(longest_line) +
                     " characters");
            }
            rest_ = line->text;
        }
        return true;
    }

    /// Nothing if the next field is not a number, or if there is none.
    std::optional<float> next_number() {
        if (!more_fields()) return std::nullopt;
        rest_.remove_prefix(rest_.find_first_not_of(delimiters));
        const std::string_view field = rest_.substr(0, rest_.find_first_of(delimiters));
        rest_.remove_prefix(field.size());
        return parse_number(field);
    }

    /// Passes over what is left of the present line.
    std::optional<FileLine> next_line() {
        rest_ = {};
        const auto line = file_.read_line(longest_line);
        ended_ = !line;
        return line;
    }

    [[noreturn]] void fail(const std::string& expected) const {
        if (file_.line_number() == 0) {
            throw std::runtime_error{file_.name() + " is empty; expected " + expected};
        }
        const std::string line = std::to_string(file_.line_number());
        throw std::runtime_error{file_.name() + ", line " + line + ": expected " + expected +
                                 (ended_ ? ", but the file ends" : "")};
    }

private:
    static constexpr std::string_view delimiters = ", \t";

    InputFile& file_;
    std::string_view rest_;
    bool ended_ = false;
};

/// `value`, just read, rounded to a whole number that must lie from 0 to `highest`.
int checked(const Scanner& in, std::optional<float> value, const char* what, int highest) {
    const auto whole = value ? whole_number_in(std::round(*value), 0, highest) : std::nullopt;
    if (!whole) in.fail(std::string{what} + " from 0 to " + std::to_string(highest));
    return *whole;
}

CompoundCell read_cell(Scanner& in) {
    const int row = checked(in, in.next_number(), "a row", grid_rows);
    const int column = checked(in, in.next_number(), "a column", grid_columns);
    const int code = checked(in, in.next_number(), "a symbol code", highest_spare_code);
    return {
        row, column,
        code <= highest_symbol_code ? static_cast<StructureSymbol>(code) : StructureSymbol::blank};
}

CompoundCard read_card(Scanner& in, int symbol_count) {
    CompoundCard card;
    card.compound_cells.resize(symbol_count);
    for (CompoundCell& cell : card.compound_cells) cell = read_cell(in);
    for (std::string& text : card.text_lines) {
        const auto line = in.next_line();
        if (!line) in.fail("the card's three lines of text");
        text = padded(line->text, card_text_width);
    }
    return card;
}

}  // namespace

Deck read_compound_file(InputFile& compound_file, const std::function<void(int)>& on_card) {
    Scanner in{compound_file};
    Deck deck;
    int group = 1;
    while (in.more_fields()) {
        const std::optional<float> lead = in.next_number();
        if (lead && *lead < 0) {
            if (group == group_count) in.fail("at most " + std::to_string(group_count) + " groups");
            deck.group_ends.at(group++) = deck.size();
            continue;
        }
        const int symbol_count = checked(in, lead, "a number of cells", max_cells);
        if (deck.size() == max_compounds) {
            in.fail("at most " + std::to_string(max_compounds) + " cards");
        }
        if (on_card) on_card(deck.size() + 1);
        deck.compound_cards.push_back(read_card(in, symbol_count));
    }
    if (deck.compound_cards.empty()) in.fail("at least one card");

    // The end of the file closes the open group and leaves any later ones empty.
    std::fill(deck.group_ends.begin() + group, deck.group_ends.end(), deck.size());
    return deck;
}

}  // namespace vantorel::flashcards
