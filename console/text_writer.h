// Text with print positions: what the screen, the printer and a file have in common.
#pragma once

#include <concepts>
#include <limits>
#include <string>
#include <string_view>

#include "console/number_form.h"

namespace vantorel {

inline constexpr char form_feed = '\f';

/// '\n' ends a line, and numbers are written in the standard form. Columns count from 1.
class TextWriter {
public:
    virtual ~TextWriter() = default;

    TextWriter& operator<<(std::string_view text);
    TextWriter& operator<<(char character) { return *this << std::string_view{&character, 1}; }
    TextWriter& operator<<(float value) { return *this << standard_form(value); }
    TextWriter& operator<<(std::integral auto value) { return *this << static_cast<float>(value); }

    /// Blanks up to `target_column`, on the next line if this one has passed it.
    TextWriter& tab(int target_column);

    /// Blanks up to the next print zone: columns 1, 15, 29, 43, 57 and 71.
    TextWriter& zone();

    TextWriter& spaces(int count);

    /// `text` in the room that is left before `end_column`, or else before the end of the line.
    /// A screen shows as much as fits; a page goes on in the same column on the lines below,
    /// broken at a blank where one is at hand.
    TextWriter& fitted(std::string_view text, int end_column = unlimited);

    /// Where the next character goes.
    virtual int column() const = 0;

protected:
    static constexpr int unlimited = std::numeric_limits<int>::max();

    /// `text` holds no line end.
    virtual void put(std::string_view text) = 0;
    virtual void end_line() = 0;

    /// The column after the last that a line holds.
    virtual int line_end() const { return unlimited; }

    /// Whether text too long for its room goes on below, as on paper, rather than being cut.
    virtual bool folds() const { return false; }
};

/// Collects text as a file holds it, with CR LF line ends.
class StringWriter : public TextWriter {
public:
    const std::string& text() const { return text_; }
    int column() const override { return column_; }

protected:
    void put(std::string_view text) override;
    void end_line() override;

    /// Forgets the text but not the column.
    void drop_text() { text_.clear(); }

private:
    std::string text_;
    int column_ = 1;
};

}  // namespace vantorel
